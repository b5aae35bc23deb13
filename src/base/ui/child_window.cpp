/*
 * Closes an editor window from inside: its MDI frame when one holds it, else the window itself.
 */
#include "base/ui/child_window.h"

#include <QMdiSubWindow>
#include <QWidget>

namespace zb::ui {

void CloseChildWindow(QWidget* window) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
        sub->close();
    } else {
        window->close();
    }
}

}  // namespace zb::ui
