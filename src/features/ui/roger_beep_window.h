#pragma once
// Opens the roger-beep editor; the main window puts it into its MDI area.

class QWidget;

namespace zb {
class ChannelViews;
struct FeatureWindowContext;
// channelViews: the program's pointer to the channel windows, read whenever a change of a
// sequence is told to an open channel table.
QWidget* CreateRogerBeepWindow(const FeatureWindowContext& ctx, ChannelViews*& channelViews);
}  // namespace zb

using zb::CreateRogerBeepWindow;
