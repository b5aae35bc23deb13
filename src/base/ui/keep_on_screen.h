#pragma once
// Keeps a window where it can be seen: a top-level window within the available area of its
// screen (taskbars and panels left out), a child window within its parent.

class QWidget;

namespace zb::ui {

// Moves, and where it must shrinks, a top-level window so that it with its frame lies within
// the available area of the screen it is on (the primary screen when it is on none). Before
// the window manager has framed it, the frame is taken as the style draws a title bar.
void KeepOnScreen(QWidget& window);

// The same for a child window (an MDI sub-window) inside its parent's rectangle.
void KeepInParent(QWidget& child);

// Shows a new top-level window at its size hint, centred over the window it belongs to (when
// given), within the screen's available area.
void ShowCentredOver(QWidget& window, const QWidget* over);

}  // namespace zb::ui
