/*
 * Watches every event of the application through an event filter on qApp. For each user action it
 * queues one call of afterAction_ for the next pass of the event loop, and several actions before
 * that pass share the call through pending_. The dispatcher's aboutToBlock signal also calls
 * afterAction_ directly whenever the loop is about to wait. The filter swallows the
 * ShortcutOverride of undo and redo keys in line edits of window_, so the window's own shortcuts
 * receive them.
 */
#include "app/ui/user_input_watcher.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace zb::ui {
namespace {

bool IsUserAction(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::Shortcut:
        case QEvent::Drop:
        case QEvent::Close:
            return true;
        default:
            return false;
    }
}

bool IsUndoKey(const QKeyEvent* key) {
    // Besides the platform's own undo and redo sequences, Ctrl+Y and Ctrl+Shift+Z count on every
    // platform.
    return key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
           key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
           key->keyCombination() == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
}

}  // namespace

UserInputWatcher::UserInputWatcher(QWidget* window, std::function<void()> afterAction)
    : window_(window), afterAction_(std::move(afterAction)) {
    qApp->installEventFilter(this);
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { afterAction_(); });
}

UserInputWatcher::~UserInputWatcher() { qApp->removeEventFilter(this); }

void UserInputWatcher::Schedule() {
    // A call already queued covers this action too; pending_ is cleared only when that call runs.
    if (pending_) return;
    pending_ = true;
    QTimer::singleShot(0, this, [this] {
        pending_ = false;
        afterAction_();
    });
}

bool UserInputWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        // A line edit claims Ctrl+Z and Ctrl+Y for its own undo; in the main window they
        // are the document's. Not overriding lets the Edit menu's shortcut fire.
        auto* widget = qobject_cast<QLineEdit*>(watched);
        if (widget && widget->window() == window_ && IsUndoKey(static_cast<QKeyEvent*>(event))) {
            event->ignore();
            return true;
        }
    }
    if (IsUserAction(event->type())) Schedule();
    return QObject::eventFilter(watched, event);
}

}  // namespace zb::ui
