#include "base/ui/keep_on_screen.h"

#include <QGuiApplication>
#include <algorithm>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include "base/screen_fit.h"

namespace zb::ui {
namespace {

ScreenRect ToRect(const QRect& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

// The frame around the window's inner rectangle: measured once the window has one, else a
// title bar and borders of the style's size.
FrameMargins FrameOf(const QWidget& w) {
    const QRect frame = w.frameGeometry();
    const QRect inner = w.geometry();
    if (frame != inner)
        return {inner.left() - frame.left(), inner.top() - frame.top(),
                frame.right() - inner.right(), frame.bottom() - inner.bottom()};
    const int border = w.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &w);
    const int title = w.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &w);
    return {border, title + border, border, border};
}

void Apply(QWidget& w, const ScreenRect& fit) {
    const QRect wanted(fit.x, fit.y, fit.width, fit.height);
    if (wanted != w.geometry()) w.setGeometry(wanted);
}

}  // namespace

void KeepOnScreen(QWidget& window) {
    const QRect frame = window.frameGeometry();
    QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (screen == nullptr) screen = window.screen();
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    Apply(window, FitInArea(ToRect(window.geometry()), ToRect(screen->availableGeometry()),
                            FrameOf(window)));
}

void KeepInParent(QWidget& child) {
    const QWidget* parent = child.parentWidget();
    if (parent == nullptr) return;
    const QRect inside(QPoint(0, 0), parent->size());
    // A child's geometry includes its own frame; the parent draws no further frame around it.
    ScreenRect fit = FitInArea(ToRect(child.geometry()), ToRect(inside));
    // Never below what the child's layout needs: Qt would restore that size at the next layout
    // pass anyway, and in between the contents would be cut. Such a child keeps its top left
    // corner in the area.
    const QSize least = child.minimumSizeHint().expandedTo(child.minimumSize());
    fit.width = std::max(fit.width, least.width());
    fit.height = std::max(fit.height, least.height());
    Apply(child, fit);
}

void ShowCentredOver(QWidget& window, const QWidget* over) {
    window.adjustSize();
    if (over != nullptr) {
        QRect placed = window.frameGeometry();
        placed.moveCenter(over->frameGeometry().center());
        window.move(placed.topLeft());
    }
    window.show();
    KeepOnScreen(window);
}

}  // namespace zb::ui
