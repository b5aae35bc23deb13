// Undo and redo, the unsaved mark in the caption and the File menu's recent files.
#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTableWidget>
#include <vector>

#include "app/context.h"
#include "app/document_lifecycle.h"
#include "app/edit_history.h"
#include "app/recent_files.h"
#include "app/ui/frm_main.h"
#include "app/ui/frm_main_parts.h"
#include "base/trapped.h"
#include "base/ui/ui_text.h"
#include "link/link_engine.h"

namespace zb::ui {

using namespace main_window;

void frmMain::NoteEdits() {
    // A dialog or menu still open belongs to an action that is not over yet.
    if (QApplication::activeModalWidget() != nullptr || QApplication::activePopupWidget() != nullptr) return;
    if (historyGeneration_ != ctx_.document.generation) {
        history_->Reset(ctx_.Doc);
        historyGeneration_ = ctx_.document.generation;
        RefreshUndoActions();
    } else if (history_->Record(ctx_.Doc)) {
        RefreshUndoActions();
    }
    RefreshTitle();
}

void frmMain::UndoOrRedo(bool redo) {
    // The radio link reads and writes the document while it talks to the radio.
    if (ConversationRunning(ctx_.link)) return;
    RunTrapped(*ctx_.prompter, redo ? "frmMain_mnuRedo" : "frmMain_mnuUndo", [&] {
        // An edit still open in an editor becomes a step of its own first, so that no box
        // writes its text over the restored document afterwards.
        CommitPendingEdits();
        NoteEdits();
        const StepLabel* next = redo ? history_->RedoStep() : history_->UndoStep();
        if (next == nullptr) return;
        const StepLabel step = *next;
        ReopenChildrenAround(step, [&] {
            if (redo) {
                history_->Redo(ctx_.Doc);
            } else {
                history_->Undo(ctx_.Doc);
            }
            // The channel table opens on the group where the step was.
            if (step.group >= 0 && step.group <= kVfoBGroup) ctx_.Doc.Data.CurrentGroup = static_cast<int16_t>(step.group);
        });
        if (step.area == EditArea::Channel && step.column > 0) {
            if (QWidget* table = Child(kChannelTableKey))
                if (auto* grid = table->findChild<QTableWidget*>("MSFlexGrid1")) grid->setCurrentCell(step.channel - 1, step.column);
        }
        RefreshUndoActions();
        RefreshTitle();
    });
}

// Every open editor that may show what the step changed is closed (nothing is left in it to
// commit) and opened again where it was, on the restored document.
void frmMain::ReopenChildrenAround(const StepLabel& step, const std::function<void()>& change) {
    struct OpenChild {
        QString key;
        QRect geometry;
        Qt::WindowStates state;
        bool reopen;
    };
    std::vector<OpenChild> open;
    QString active;
    for (QMdiSubWindow* sub : mdi_->subWindowList()) {
        if (sub->widget() == nullptr) continue;
        const QString key = sub->property("zbChildKey").toString();
        if (sub == mdi_->activeSubWindow()) active = key;
        open.push_back({key, sub->geometry(), sub->windowState(), WindowShowsStep(Std(key), step)});
    }
    for (const OpenChild& child : open) {
        if (!child.reopen) continue;
        QPointer<QMdiSubWindow> sub = SubWindowOf(child.key);
        sub->close();
        delete sub.data();
    }
    change();
    for (const OpenChild& child : open)
        if (child.reopen) ShowChild(child.key);
    // Opening cascades the windows: every one goes back where it was.
    for (const OpenChild& child : open) {
        QMdiSubWindow* sub = SubWindowOf(child.key);
        if (sub == nullptr) continue;
        sub->setGeometry(child.geometry);
        sub->setWindowState(child.state);
    }
    if (QMdiSubWindow* sub = SubWindowOf(active)) {
        mdi_->setActiveSubWindow(sub);
        sub->widget()->setFocus();  // the keys go on where they went before
    }
}

void frmMain::RefreshUndoActions() {
    const int language = ctx_.settings.LanguageIndex;
    const std::pair<const char*, int> items[] = {{"mnuUndo", 14}, {"mnuRedo", 15}};
    for (const auto& [name, button] : items) {
        const bool redo = button == 15;
        const StepLabel* step = redo ? history_->RedoStep() : history_->UndoStep();
        QAction* action = menuActions_.at(name);
        action->setText(Qs(UndoCaption(step, redo, language)));
        action->setEnabled(step != nullptr);
        toolButtons_.at(button)->setToolTip(Plain(action->text()));
        toolButtons_.at(button)->setEnabled(step != nullptr);
    }
}

void frmMain::RefreshTitle() {
    const QString title = Qs((IsSaved(ctx_) ? "" : "*") + caption_);
    if (windowTitle() != title) setWindowTitle(title);
}

void frmMain::RefreshRecentFiles() {
    QMenu* menu = menus_.at("mnuFile");
    for (QAction* a : recentFileActions_) {
        menu->removeAction(a);
        a->setObjectName(QString());  // it may be the one being triggered: deleted later
        a->deleteLater();
    }
    recentFileActions_.clear();
    const std::vector<std::string> files = LoadRecentFiles(ctx_.settings);
    if (files.empty()) return;
    QAction* exit = menuActions_.at("mnuFileExit");
    for (int i = 0; i < static_cast<int>(files.size()); ++i) {
        auto* a = new QAction(Qs(RecentFileCaption(i, files[static_cast<size_t>(i)])), menu);
        a->setObjectName(QStringLiteral("mnuRecentFile%1").arg(i + 1));
        const std::string path = files[static_cast<size_t>(i)];
        connect(a, &QAction::triggered, this, [this, path] { OpenRecentFile(path); });
        menu->insertAction(exit, a);
        recentFileActions_ << a;
    }
    QAction* separator = menu->insertSeparator(exit);
    separator->setObjectName("mnuRecentFiles_Separator");
    recentFileActions_ << separator;
}

void frmMain::OpenRecentFile(const std::string& path) {
    RunTrapped(*ctx_.prompter, "frmMain_mnuRecentFile", [&] { OpenRecentDocument(ctx_, path); });
    RefreshRecentFiles();
    NoteEdits();
}

}  // namespace zb::ui
