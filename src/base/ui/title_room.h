#pragma once
// Room for a window's title: a small dialog is made wide enough that the window manager's title
// bar shows its title whole ("Language Setup", not "Langu... Setup").

class QMessageBox;
class QWidget;

namespace zb::ui {

// The width a title bar needs for the window's title, its icon and its buttons.
int TitleBarWidth(const QWidget& window);

// Keeps the window at least as wide as its title bar needs; call again after the title changes.
void MakeRoomForTitle(QWidget& window);

// The same for a message box, which sizes itself when shown.
void MakeRoomForTitle(QMessageBox& box);

}  // namespace zb::ui
