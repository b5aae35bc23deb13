#pragma once
// Editor windows live in frames of the main window; they close themselves through this.

class QWidget;

namespace zb::ui {

// Closes an editor window from inside: its frame in the main window, or the window itself.
void CloseChildWindow(QWidget* window);

}  // namespace zb::ui
