#pragma once
// Opens the option features editor; the main window puts it into its MDI area.

class QWidget;

namespace zb {
struct FeatureWindowContext;
QWidget* CreateOptionFeaturesWindow(const FeatureWindowContext& ctx);
}  // namespace zb

using zb::CreateOptionFeaturesWindow;
