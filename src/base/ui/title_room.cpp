#include "base/ui/title_room.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStyle>
#include <algorithm>

namespace zb::ui {

int TitleBarWidth(const QWidget& window) {
    // Window managers draw titles in a bold face of about the application's size: allow a fifth
    // more than the plain text, and a title bar's height each for the icon and three buttons.
    QFont bold = QApplication::font("QMdiSubWindowTitleBar");
    bold.setBold(true);
    const int text = QFontMetrics(bold).horizontalAdvance(window.windowTitle());
    const int bar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return text + text / 5 + 4 * std::max(bar, 20);
}

void MakeRoomForTitle(QWidget& window) {
    window.setMinimumWidth(std::max(window.minimumWidth(), TitleBarWidth(window)));
}

void MakeRoomForTitle(QMessageBox& box) {
    // A message box ignores a minimum width; a spacer across its grid widens it.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr) return;
    grid->addItem(
        new QSpacerItem(TitleBarWidth(box), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
        grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace zb::ui
