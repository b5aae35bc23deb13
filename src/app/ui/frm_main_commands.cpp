// What the main window's menus, toolbar and tree do.
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>

#include "app/channels_wiring.h"
#include "app/context.h"
#include "app/document_lifecycle.h"
#include "app/link_wiring.h"
#include "app/print_texts.h"
#include "app/system_paper.h"
#include "app/testmode_wiring.h"
#include "app/ui/frm_about.h"
#include "app/ui/frm_main.h"
#include "app/ui/frm_model_info.h"
#include "app/ui/frm_print_preview.h"
#include "app/ui/frm_set_language.h"
#include "app/ui/print_actions.h"
#include "base/trapped.h"
#include "base/ui/ui_text.h"
#include "channels/ui/channel_table_window.h"
#include "channels/ui/csv_import_dialog.h"
#include "channels/ui/frm_print_list.h"
#include "files/templates.h"
#include "link/link_engine.h"
#include "link/radio_commands.h"
#include "link/ui/frm_com_set.h"
#include "link/ui/frm_emg.h"
#include "link/ui/frm_m_progress.h"
#include "link/ui/frm_mul_set.h"
#include "link/ui/frm_progress.h"
#include "link/ui/frm_radio_info_set.h"
#include "testmode/testmode_engine.h"

namespace zb::ui {
namespace {

// The channel table's row command of an Edit menu item.
std::optional<RowCommand> RowCommandOf(Command command) {
    // Maps each row item of the Edit menu onto the channel table's own row command. Any other
    // command yields nullopt, which RunCommandNow reads as "not a row command" before going on to
    // its switch.
    switch (command) {
        case Command::RowCut: return RowCommand::Cut;
        case Command::RowCopy: return RowCommand::Copy;
        case Command::RowPaste: return RowCommand::Paste;
        case Command::RowDelete: return RowCommand::Delete;
        case Command::RowInsert: return RowCommand::InsertRow;
        case Command::RowMoveUp: return RowCommand::MoveUp;
        case Command::RowMoveDown: return RowCommand::MoveDown;
        case Command::RowSort: return RowCommand::SortByRx;
        case Command::RowSetForSelected: return RowCommand::SetForSelected;
        default: return std::nullopt;
    }
}

// The English and Chinese wording of the notice that replaces a radio command when
// RadioAvailable() is false.
constexpr TextTable kNotAvailable{"This command needs the radio link, which is not available.",
                                  "此功能需要通信模块，当前不可用。"};

}  // namespace

// Every dialog here runs through RunTrapped with the prompter and traceName, the same path the
// non-dialog actions in this file take.
void frmMain::ShowModal(const char* traceName, const std::function<void()>& dialog) {
    RunTrapped(*ctx_.prompter, traceName, dialog);
}

// Reached from the Emg command. It checks the link itself, so a missing radio gets the notice
// instead of a call to radio_. The Radio Info command calls the same ReadRmgData with false
// instead of true.
void frmMain::ReadRMGDataFromRadio() {
    if (!RadioAvailable()) {
        ctx_.prompter->Show(Text(ctx_, kNotAvailable), Icon::Information);
        return;
    }
    RunTrapped(*ctx_.prompter, "frmMain_ReadRMGDataFromRadio", [&] { radio_->ReadRmgData(true); });
}

// Each MDI child is first handed to children_ under its zbChildKey property. If it implements
// PendingEditCommitter, it also commits an edit still open in one of its boxes. CSV import and
// export, print preview and writing to the radio call this first, so they work on what was last
// typed.
void frmMain::CommitPendingEdits() {
    for (QMdiSubWindow* sub : mdi_->subWindowList()) {
        QWidget* window = sub->widget();
        if (window == nullptr) continue;
        children_.Commit(sub->property("zbChildKey").toString(), window);
        if (auto* editor = dynamic_cast<PendingEditCommitter*>(window)) editor->CommitPendingEdits();
    }
}

void frmMain::ShowEmbeddedMessage() {
    ShowModal("frmMain_ShowEmbeddedMessage", [&] {
        FrmEMG dialog(ctx_.settings, ctx_.prompter, ctx_.Rmg, ctx_.link, this);
        dialog.exec();
    });
}

// At most one progress window exists at a time, because CloseProgress deletes any single or group
// window before the new one is made. The window deletes itself when closed.
FrmProgress* frmMain::OpenProgress(const std::string& caption) {
    CloseProgress();
    progress_ = new FrmProgress(ctx_.settings, ctx_.prompter, ctx_.link, this);
    progress_->setAttribute(Qt::WA_DeleteOnClose);
    progress_->setWindowModality(Qt::ApplicationModal);
    // The conversation ends the window; the user cannot close it under it.
    progress_->setWindowFlag(Qt::WindowCloseButtonHint, false);
    // An empty caption keeps the window's default title.
    if (!caption.empty()) progress_->setWindowTitle(Qs(caption));
    progress_->show();
    return progress_;
}

FrmProgress* frmMain::Progress() const { return progress_.data(); }

// Sized by the number of radios in the link's group. Unlike the single window it keeps its close
// button; onUserClose ends the group conversation through CloseGroupWindow and then removes the
// window.
frmMProgress* frmMain::OpenGroupProgress(const std::string& caption) {
    CloseProgress();
    groupProgress_ = new frmMProgress(ctx_.settings, ctx_.prompter, ctx_.link.group.radioCount, this);
    groupProgress_->setAttribute(Qt::WA_DeleteOnClose);
    groupProgress_->setWindowModality(Qt::ApplicationModal);
    if (!caption.empty()) groupProgress_->setWindowTitle(Qs(caption));
    groupProgress_->onUserClose = [this] {
        RunTrapped(*ctx_.prompter, "frmMProgress_Form_Unload",
                   [&] { CloseGroupWindow(LinkContextOf(ctx_)); });
        CloseProgress();  // in case no conversation was left to end
    };
    groupProgress_->show();
    return groupProgress_;
}

frmMProgress* frmMain::GroupProgress() const { return groupProgress_.data(); }

// Either pointer may be null when its window is not open; deleting null does nothing.
void frmMain::CloseProgress() {
    // Deleted, not closed: a close event would be taken for the user's.
    delete progress_.data();
    delete groupProgress_.data();
}

// Batch Set first; on OK the write of the group starts with the count just confirmed.
void frmMain::MWriteToRadio() {
    // Stays false if the dialog is cancelled or fails inside the trap, so no group write starts.
    bool confirmed = false;
    ShowModal("frmMain_mnuMWriteToRadio", [&] {
        FrmMulSet dialog(ctx_.settings, ctx_.prompter, ctx_.link, ctx_.groupWrite, this);
        confirmed = dialog.exec() == QDialog::Accepted;
    });
    if (confirmed) RunTrapped(*ctx_.prompter, "frmMain_mnuMWriteToRadio", [&] { radio_->WriteToGroup(); });
}

void frmMain::ToolbarClick(const QString& key) {
    // A key that ToolbarCommandOf does not recognise does nothing.
    if (const auto command = ToolbarCommandOf(Std(key))) RunCommand(*command);
}

void frmMain::TreeNodeClick(const QString& key) {
    if (const auto command = TreeCommandOf(Std(key))) RunCommand(*command);
}

// ToolbarClick and TreeNodeClick both end here, so an action from either is followed by the same
// bookkeeping.
void frmMain::RunCommand(Command command) {
    RunCommandNow(command);
    // Whatever the command changed is one undo step; a file opened or saved heads the list.
    NoteEdits();
    RefreshRecentFiles();
}

void frmMain::RunCommandNow(Command command) {
    // Checked first: a command that needs the link is stopped with the notice before any window
    // opens. Next come commands that only open an MDI child (a non-empty ChildKeyOf), then row
    // commands, then the switch.
    if (NeedsRadioLink(command) && !RadioAvailable()) {
        ctx_.prompter->Show(Text(ctx_, kNotAvailable), Icon::Information);
        return;
    }
    const std::string child = ChildKeyOf(command);
    if (!child.empty()) {
        ShowChild(Qs(child));
        return;
    }
    if (const auto row = RowCommandOf(command)) {
        // Acts on the channel table's rows; a closed table is opened and nothing else done.
        RunTrapped(*ctx_.prompter, "frmMain_mnuRowCommand", [&] {
            // Read before ShowChild, which opens the table. A first click on a closed table only
            // shows it, so a row command never acts on rows the user has not seen. A child that is
            // not a frmCommChInfo is skipped.
            const bool wasOpen = IsChildOpen(kChannelTableKey);
            ShowChild(kChannelTableKey);
            auto* table = dynamic_cast<frmCommChInfo*>(Child(kChannelTableKey));
            if (wasOpen && table != nullptr) table->RunRowCommand(*row);
        });
        return;
    }
    switch (command) {
        case Command::FileNew: RunTrapped(*ctx_.prompter, "frmMain_mnuFileNew", [&] { NewDocument(ctx_); }); break;
        case Command::NewWithoutWarning:
            RunTrapped(*ctx_.prompter, "frmMain_LoadNewDoc", [&] { LoadNewDoc(ctx_); });
            break;
        case Command::FileOpen: RunTrapped(*ctx_.prompter, "frmMain_mnuFileOpen", [&] { OpenDocument(ctx_); }); break;
        case Command::FileSave: RunTrapped(*ctx_.prompter, "frmMain_mnuFileSave", [&] { SaveDocument(ctx_); }); break;
        case Command::FileSaveAs:
            RunTrapped(*ctx_.prompter, "frmMain_mnuFileSaveAs", [&] { SaveDocumentAs(ctx_); });
            break;
        // Pending edits are committed first, so the import and export work on current values and
        // no open box later writes over the imported rows.
        case Command::ImportChannelsCsv:
            RunTrapped(*ctx_.prompter, "frmMain_mnuImportCsv", [&] {
                CommitPendingEdits();
                ImportChannelsCsv(ChannelEditContextOf(ctx_), this);
            });
            break;
        case Command::ExportChannelsCsv:
            RunTrapped(*ctx_.prompter, "frmMain_mnuExportCsv", [&] {
                CommitPendingEdits();
                ExportChannelsCsv(ChannelEditContextOf(ctx_), this);
            });
            break;
        case Command::FilePrint:
            ShowModal("frmMain_mnuFilePrint", [&] {
                FrmPrintList dialog(ctx_.Doc, ctx_.settings, *ctx_.prompter, this);
                // Only with serviceMenus_ does the print list get Print and PDF buttons. They
                // always use the card layout on the detected system paper, with no choice of
                // layout or paper as in the preview.
                if (serviceMenus_) {
                    // The list's channels as the channel card, on the locale's paper.
                    dialog.SetPrintActions(
                        {Tr(ctx_, printtext::PrintButton),
                         [this](QWidget* parent) {
                             PrintDocumentOnPrinter(ctx_, parent, PrintLayout::Card, DetectSystemPaper());
                         }},
                        {Tr(ctx_, printtext::PdfButton), [this](QWidget* parent) {
                             SaveDocumentPdf(ctx_, parent, PrintLayout::Card, DetectSystemPaper());
                         }});
                }
                dialog.exec();
            });
            break;
        case Command::PrintChannels:
            ShowModal("frmMain_mnuPrintChannels", [&] {
                CommitPendingEdits();
                FrmPrintPreview dialog(ctx_, this);
                dialog.exec();
            });
            break;
        case Command::FileExit: close(); break;
        case Command::ModelInfo:
            ShowModal("frmMain_mnuModelInfo", [&] {
                FrmModelInfo dialog(ctx_, this);
                dialog.exec();
            });
            break;
        // Goes through ReadRMGDataFromRadio, which shows the notice itself when the link is
        // missing.
        case Command::Emg: ReadRMGDataFromRadio(); break;
        case Command::ReadFromRadio:
            RunTrapped(*ctx_.prompter, "frmMain_mnuReadFromRadio", [&] { radio_->ReadFromRadio(); });
            break;
        case Command::WriteToRadio:
            RunTrapped(*ctx_.prompter, "frmMain_mnuWriteToRadio", [&] {
                CommitPendingEdits();
                radio_->WriteToRadio();
            });
            break;
        case Command::MWriteToRadio: MWriteToRadio(); break;
        // When radio_->Available() is false, nothing happens and no notice is shown.
        case Command::TestMode:
            RunTrapped(*ctx_.prompter, "frmMain_mnuTest", [&] {
                if (radio_->Available()) EnterTestMode(TestModeContextOf(ctx_));
            });
            break;
        case Command::RadioInfo:
            RunTrapped(*ctx_.prompter, "frmMain_mnuRadioInfo", [&] { radio_->ReadRmgData(false); });
            break;
        case Command::SetRadioInfo:
            ShowModal("frmMain_mnuSetRadioInfo", [&] {
                // The dialog edits the document's ModelInfo in place and gets fixedToday and
                // radio_, so it can send its settings to the radio itself.
                FrmRadioInfoSet dialog(ctx_.settings, ctx_.prompter, ctx_.Doc.Data.ModelInfo,
                                       ctx_.fixedToday, this);
                dialog.SetRadioCommands(radio_);
                dialog.exec();
            });
            break;
        case Command::Comm:
            ShowModal("frmMain_mnuComm", [&] {
                FrmComSet dialog(PortDialogContextOf(ctx_), this);
                dialog.exec();
            });
            // Runs after the dialog even if it failed inside the trap, so the status bar shows
            // whatever port settings are now in force.
            RefreshStatusBar();
            break;
        case Command::Language:
            ShowModal("frmMain_mnuLanguage", [&] {
                FrmSetLanguage dialog(ctx_, this);
                dialog.exec();
            });
            // Runs after the dialog closes and outside the trap, whatever was chosen or cancelled.
            CheckLanguage();
            break;
        case Command::Initial:
            RunTrapped(*ctx_.prompter, "frmMain_MnuInitial", [&] { InitialSetting(ctx_); });
            break;
        case Command::TreeView: {
            // isVisibleTo(this) reads the panel's own visibility, so the toggle is right even
            // while the main window itself is hidden. The splitter is hidden and shown with the
            // panel, and the menu check mirrors the new state.
            const bool on = !leftPanel_->isVisibleTo(this);
            leftPanel_->setVisible(on);
            splitter_->setVisible(on);
            menuActions_.at("mnuTreeView")->setChecked(on);
            break;
        }
        case Command::ViewToolbar: {
            const bool on = !tbToolBar_->isVisibleTo(this);
            tbToolBar_->setVisible(on);
            menuActions_.at("mnuViewToolbar")->setChecked(on);
            break;
        }
        case Command::ViewStatusBar: {
            const bool on = !statusBar()->isVisibleTo(this);
            statusBar()->setVisible(on);
            menuActions_.at("mnuViewStatusBar")->setChecked(on);
            break;
        }
        case Command::WindowCascade: ArrangeCascade(); break;
        // true tiles horizontally and false vertically.
        case Command::WindowTileHorizontal: ArrangeTiles(true); break;
        case Command::WindowTileVertical: ArrangeTiles(false); break;
        case Command::WindowArrangeIcons: ArrangeIcons(); break;
        case Command::CloseAll: CloseAllChildren(); break;
        // Help topic has no action, yet it still passes through RunCommand's NoteEdits and
        // recent-file refresh.
        case Command::HelpTopic: break;
        // false steps back and true steps forward through the edit history.
        case Command::Undo: UndoOrRedo(false); break;
        case Command::Redo: UndoOrRedo(true); break;
        case Command::About:
            ShowModal("frmMain_mnuHelpAbout", [&] {
                FrmAbout dialog(ctx_, this);
                dialog.exec();
            });
            break;
        // Child windows and row commands were handled above, so they and any other command end
        // here.
        default: break;
    }
}

}  // namespace zb::ui
