#pragma once
// Calls back once each user action has been handled: after a key, mouse, wheel or close event
// anywhere in the program (once the event and what it started are done) and whenever the
// event loop runs out of work. The main window records document changes this way, whichever
// window or timer made them.
//
// Also lets the undo and redo keys reach the main window's Edit menu while a text box of the
// main window has the focus: there they are the document's undo, not the box's own.

#include <QObject>
#include <functional>

class QWidget;

namespace zb::ui {

class UserInputWatcher : public QObject {
public:
    // window: the keys are the document's in this window (not in dialogs over it).
    UserInputWatcher(QWidget* window, std::function<void()> afterAction);
    ~UserInputWatcher() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Schedule();

    QWidget* window_;
    std::function<void()> afterAction_;
    bool pending_ = false;
};

}  // namespace zb::ui
