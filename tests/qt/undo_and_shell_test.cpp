// Undo and redo through the real windows and keys, the unsaved mark in the caption, Ctrl+S,
// the File menu's recent files, the dialogs' start folder and the port list's descriptions.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "app/document_lifecycle.h"
#include "app/edit_history.h"
#include "app/files_wiring.h"
#include "app/link_wiring.h"
#include "app/recent_files.h"
#include "channels/channel_edit.h"
#include "channels/ui/channel_table_window.h"
#include "channels/ui/csv_import_dialog.h"
#include "files/data_files.h"
#include "link/qt/qt_port_directory.h"
#include "link/serial_line.h"
#include "link/ui/frm_com_set.h"
#include "main_window_fixture.h"
#include "support/qt_find.h"
#include "support/qt_wait.h"

using namespace zb;
using namespace zb::test;
using zb::ui::Qs;

namespace {

// The main window with its real editors.
struct UndoWindows : MainWindowFixture {
    // Builds the main window with its real editors. The file chooser is replaced by a lambda that
    // records "open" or "save:<preset>" in chooserCalls and returns nextFile, so no dialog
    // appears; waiting for activation and for Text1's focus makes later keys reach the table.
    void OpenReal() {
        main = std::make_unique<ui::frmMain>(ctx);
        main->SetFileChooser([this](bool save, const std::string& preset) {
            chooserCalls.push_back(save ? "save:" + preset : "open");
            return nextFile;
        });
        main->Form_Load();
        main->show();
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
        ZB_WAIT_VERIFY(Text1() != nullptr && Text1()->hasFocus());
    }
    // Table returns null until the channel table child exists, and Text1 tolerates that, so
    // ZB_WAIT_VERIFY can poll before the window is built.
    frmCommChInfo* Table() const { return qobject_cast<frmCommChInfo*>(main->Child(kChannelTableKey)); }
    QLineEdit* Text1() const { return Table() ? Table()->findChild<QLineEdit*>("Text1") : nullptr; }
    QTableWidget* Grid() const { return Table()->findChild<QTableWidget*>("MSFlexGrid1"); }

    // row counts channel rows from 1, so the model row is row - 1: ClickCell(7, 1) clicks model
    // row 6, column 1. scrollTo first keeps the cell's visualRect inside the viewport.
    void ClickCell(int row, int col) {
        const QModelIndex index = Grid()->model()->index(row - 1, col);
        Grid()->scrollTo(index);
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, Qt::NoModifier, Grid()->visualRect(index).center());
    }
    // Types a frequency into a cell and commits it with Enter, as the user does.
    void TypeInto(int row, int col, const char* text) {
        // Select all and Backspace empty the box, so the typed text replaces any old value.
        ClickCell(row, col);
        ZB_WAIT_VERIFY(Text1()->hasFocus());
        Text1()->selectAll();
        QTest::keyClick(Text1(), Qt::Key_Backspace);
        QTest::keyClicks(Text1(), text);
        QTest::keyClick(Text1(), Qt::Key_Return);
        QApplication::processEvents();  // the step is taken once the key is handled
    }
    // Sends the key to the focused widget, falling back to the main window, so shortcuts reach
    // whatever a user's keypress would.
    void Keys(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : main.get(), key, modifiers);
        QApplication::processEvents();
    }
    // Scans group g's first ChannelCount records for channel number chNo; null means that number
    // is free.
    const ChannelRecord* Channel(int g, int chNo) const {
        for (int i = 0; i < ctx.Doc.Data.Groups[g].ChannelCount; ++i)
            if (ctx.Doc.Channels[i][g].ChNo == chNo) return &ctx.Doc.Channels[i][g];
        return nullptr;
    }
    std::string UndoText() const { return ui::Std(Action("mnuUndo")->text()); }
    std::string RedoText() const { return ui::Std(Action("mnuRedo")->text()); }
};

// Before any edit Undo is disabled and the caption has no "*". The first commit creates channel 7
// and names it in the Undo caption; the second names the TX field of the same channel.
TEST_F(UndoWindows, KeysMenuAndToolbarUndoAndRedoACellCommitAndTheTableShowsIt) {
    OpenReal();
    EXPECT_FALSE(Action("mnuUndo")->isEnabled());
    EXPECT_FALSE(Action("tbToolBar_Button14")->isEnabled());
    EXPECT_EQ(Title(), "ZB_347RX[Data File:new.dat]");
    ASSERT_EQ(Channel(0, 7), nullptr);

    TypeInto(7, 1, "28.6");
    ASSERT_NE(Channel(0, 7), nullptr);
    EXPECT_EQ(UndoText(), "&Undo group 1 CH 7");
    EXPECT_EQ(Action("tbToolBar_Button14")->toolTip(), "Undo group 1 CH 7");
    EXPECT_EQ(Title(), "*ZB_347RX[Data File:new.dat]");
    TypeInto(7, 2, "28.65");
    EXPECT_EQ(UndoText(), "&Undo TX FreQuency, group 1 CH 7");

    // Ctrl+Z with the frequency box focused is the document's undo, not the box's.
    ClickCell(7, 1);
    ZB_WAIT_VERIFY(Text1()->hasFocus());
    Keys(Qt::Key_Z, Qt::ControlModifier);
    // The first undo puts TX back to the first commit's value, raw "28600000", shown as
    // "28.600000"; the second removes channel 7 and the "*", since the document is back at its
    // saved state.
    EXPECT_EQ(Channel(0, 7)->TxFreq.Raw(), "28600000");
    EXPECT_EQ(Table()->CellText(7, 2), "28.600000");
    EXPECT_EQ(RedoText(), "&Redo TX FreQuency, group 1 CH 7");
    Keys(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Channel(0, 7), nullptr);
    EXPECT_EQ(Table()->CellText(7, 1), "");
    EXPECT_EQ(Title(), "ZB_347RX[Data File:new.dat]");  // back where it was saved
    EXPECT_FALSE(Action("mnuUndo")->isEnabled());

    // Ctrl+Y and Ctrl+Shift+Z both redo; after the two redos nothing is left to redo.
    Keys(Qt::Key_Y, Qt::ControlModifier);
    ASSERT_NE(Channel(0, 7), nullptr);
    EXPECT_EQ(Table()->CellText(7, 1), "28.600000");
    Keys(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Channel(0, 7)->TxFreq.Raw(), "28650000");
    EXPECT_FALSE(Action("mnuRedo")->isEnabled());

    // The toolbar's Undo, the tbToolBar_Button15 action and the menu items all act on the same
    // history.
    main->ToolbarClick("Undo");
    EXPECT_EQ(Channel(0, 7)->TxFreq.Raw(), "28600000");
    Action("tbToolBar_Button15")->trigger();
    EXPECT_EQ(Channel(0, 7)->TxFreq.Raw(), "28650000");
    Action("mnuUndo")->trigger();
    Action("mnuUndo")->trigger();
    EXPECT_EQ(Channel(0, 7), nullptr);
    Action("mnuRedo")->trigger();
    EXPECT_NE(Channel(0, 7), nullptr);
}

TEST_F(UndoWindows, EveryOpenWindowShowsTheRestoredDocument) {
    OpenReal();
    main->ShowChild(kOptFeaturesKey);
    QWidget* features = main->Child(kOptFeaturesKey);
    QCheckBox* box = nullptr;
    // Picks the first check box visible in the option features window, and keeps its name and
    // state to check it after undo.
    for (QCheckBox* b : features->findChildren<QCheckBox*>())
        if (b->isVisibleTo(features) && !box) box = b;
    ASSERT_NE(box, nullptr);
    const QString boxName = box->objectName();
    const bool was = box->isChecked();
    const OptionFeaturesRecord before = ctx.Doc.Data.OptionSettings.OptionFeatures;
    QTest::mouseClick(box, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(ctx.Doc.Data.OptionSettings.OptionFeatures == before);
    EXPECT_EQ(UndoText(), "&Undo Option Features");

    // The group name box stores as the user types: the whole name is one step.
    auto* name = Table()->findChild<QLineEdit*>("TextName");
    // Clearing the name and typing "HOME" count as one step: together with the check box there are
    // exactly two steps.
    name->setFocus();
    name->selectAll();
    QTest::keyClick(name, Qt::Key_Backspace);
    QApplication::processEvents();
    QTest::keyClicks(name, "HOME");
    QApplication::processEvents();
    EXPECT_EQ(UndoText(), "&Undo Name, group 1");
    EXPECT_EQ(main->History().UndoCount(), 2u);

    main->ShowChild(kOptFeaturesKey);  // the active window stays active through undo
    const QRect place = features->parentWidget()->geometry();
    // The QPointer tells whether the option window survives undo; undoing the name leaves it as
    // the same object in the same place.
    const QPointer<QWidget> kept = features;
    Action("mnuUndo")->trigger();
    EXPECT_EQ(ctx.Doc.Data.Groups[0].Name.Raw().substr(0, 4), "BAND");
    EXPECT_EQ(Table()->findChild<QLineEdit*>("TextName")->text().left(4), "BAND");
    // The option features show nothing of a group name: that window is left as it is.
    EXPECT_EQ(main->Child(kOptFeaturesKey), kept.data());
    EXPECT_EQ(features->parentWidget()->geometry(), place);
    // Undoing the check box restores the options; the window is fetched again and must sit where
    // it was, show the old state, leave the open windows unchanged and keep focus in the main
    // window.
    Action("mnuUndo")->trigger();
    EXPECT_TRUE(ctx.Doc.Data.OptionSettings.OptionFeatures == before);
    features = main->Child(kOptFeaturesKey);
    ASSERT_NE(features, nullptr);
    EXPECT_EQ(features->parentWidget()->geometry(), place);
    EXPECT_EQ(features->findChild<QCheckBox*>(boxName)->isChecked(), was);
    QStringList keys = main->OpenChildKeys();
    keys.sort();
    EXPECT_EQ(keys, (QStringList{kOptFeaturesKey, kChannelTableKey}));
    EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->window() : nullptr, main.get());
}

// "28.9" is typed but not committed when Undo is chosen. The pending text becomes a step and is
// undone, so the channel matches the first commit, later commit calls write nothing, and Redo
// brings 28.9 back.
TEST_F(UndoWindows, AnEditStillOpenInABoxIsCommittedThenUndoneAndNeverWritesOverTheRestoredDocument) {
    OpenReal();
    TypeInto(3, 1, "28.6");
    const ChannelRecord committed = *Channel(0, 3);
    ClickCell(3, 1);
    ZB_WAIT_VERIFY(Text1()->hasFocus());
    Text1()->selectAll();
    QTest::keyClicks(Text1(), "28.9");  // typed, not committed
    Action("mnuUndo")->trigger();  // the menu, as a mouse would
    EXPECT_TRUE(*Channel(0, 3) == committed);
    Table()->CommitPendingEdit();  // nothing is left in a box to write back
    main->CommitPendingEdits();
    EXPECT_TRUE(*Channel(0, 3) == committed);
    EXPECT_EQ(RedoText(), "&Redo RX Frequency, group 1 CH 3");
    Action("mnuRedo")->trigger();
    EXPECT_EQ(Channel(0, 3)->RxFreq.Raw(), "28900000");
}

// While CommMode is 1 Undo changes nothing; New resets the history, so Undo is disabled and its
// caption is plain again.
TEST_F(UndoWindows, NoUndoDuringARadioConversationAndFreshHistoriesForNewDocuments) {
    OpenReal();
    TypeInto(4, 1, "28.6");
    ctx.link.CommMode = 1;  // a read is running
    Action("mnuUndo")->trigger();
    EXPECT_NE(Channel(0, 4), nullptr);
    ctx.link.CommMode = 0;

    main->ToolbarClick(Qs("新建"));  // New without a question
    QApplication::processEvents();
    EXPECT_FALSE(Action("mnuUndo")->isEnabled());
    EXPECT_EQ(UndoText(), "&Undo");
}

// Prepares the initial setting: the document is copied, channel 33 of group 1 added, the files
// saved under prog/Init, then Doc and Stage are restored from the copy so the window opens without
// channel 33.
TEST_F(UndoWindows, InitialSettingIsOneStep) {
    // A factory setting that holds channel 33 of group 1.
    const auto start = std::make_unique<Codeplug>(ctx.Doc);
    ctx.Doc.Data.CurrentGroup = 0;
    AddChannel(ctx.Doc, ctx.identity, 33, 0, "28.900000");
    std::filesystem::create_directories(dir / "prog/Init");
    ASSERT_TRUE(SaveFiles(DocumentFilesOf(ctx), dir / "prog/Init/ZB347.dat"));
    ctx.Doc = *start;
    ctx.Stage = *start;
    OpenReal();
    ASSERT_EQ(Channel(0, 33), nullptr);

    // Answering Ok loads the initial setting; one undo removes channel 33 and clears its cell, and
    // one redo brings it back.
    prompts.answers = {Answer::Ok};
    Action("MnuInitial")->trigger();
    ASSERT_NE(Channel(0, 33), nullptr);
    EXPECT_TRUE(Action("mnuUndo")->isEnabled());
    Action("mnuUndo")->trigger();
    EXPECT_EQ(Channel(0, 33), nullptr);
    EXPECT_EQ(Table()->CellText(33, 1), "");
    Action("mnuRedo")->trigger();
    EXPECT_NE(Channel(0, 33), nullptr);
}

TEST_F(UndoWindows, ACsvImportIsOneStep) {
    // A CSV with two rows; the chooser is replaced so the import reads it, and reset after the
    // menu item returns.
    const std::string csv = dir / "list.csv";
    std::ofstream(csv) << "Location,Frequency\n3,28.300000\n4,28.400000\n";
    ui::CsvChooser() = [csv](QWidget*, bool, const std::string&) { return std::optional(csv); };
    OpenReal();
    // The import dialog is modal, so its Import button is pressed from a zero-delay timer once it
    // is open.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<ui::FrmCsvImport*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QPushButton*>("cmdImport")->click();
    });
    Action("mnuImportCsv")->trigger();
    ui::CsvChooser() = nullptr;
    ASSERT_NE(Channel(0, 3), nullptr);
    ASSERT_NE(Channel(0, 4), nullptr);
    // Both imported channels are one step named after their group, and one Ctrl+Z removes both.
    EXPECT_EQ(UndoText(), "&Undo channels of group 1");
    main->activateWindow();  // a window manager gives it back after the dialog
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    Keys(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Channel(0, 3), nullptr);
    EXPECT_EQ(Channel(0, 4), nullptr);
}

// The channel table's row commands change many channels at once; each is one step.
TEST_F(UndoWindows, EachRowCommandIsOneStep) {
    // Two channels are entered; 30 holds the lowest frequency, so sorting must move it to number
    // 1.
    OpenReal();
    TypeInto(10, 1, "29.5");
    TypeInto(30, 1, "28.0");  // lower than every channel of the new document
    // Group 1's receive frequencies by channel number ("" for a free number).
    auto rxByNumber = [&] {
        // Index by channel number modulo kChannelsPerGroup + 1, so numbers 0 through
        // kChannelsPerGroup fit; free numbers stay "".
        std::vector<std::string> rx(kChannelsPerGroup + 1);
        for (int i = 0; i < ctx.Doc.Data.Groups[0].ChannelCount; ++i)
            rx[ctx.Doc.Channels[i][0].ChNo % (kChannelsPerGroup + 1)] = ctx.Doc.Channels[i][0].RxFreq.Raw();
        return rx;
    };
    const auto original = rxByNumber();
    ASSERT_EQ(original[30], "28000000");

    Action("mnuRowSort")->trigger();
    QApplication::processEvents();
    const auto sorted = rxByNumber();
    ASSERT_EQ(sorted[1], "28000000");
    // Insert at row 1 shifts every channel down one number: number 1 becomes free and 28.0 moves
    // to number 2.
    ClickCell(1, 0);  // selects row 1 by its channel number
    Action("mnuRowInsert")->trigger();
    QApplication::processEvents();
    ASSERT_EQ(rxByNumber()[1], "");
    ASSERT_EQ(rxByNumber()[2], "28000000");

    // Two undos take back the insert and then the sort; one redo returns to the sorted list.
    Action("mnuUndo")->trigger();
    EXPECT_EQ(rxByNumber(), sorted);
    Action("mnuUndo")->trigger();
    EXPECT_EQ(rxByNumber(), original);
    Action("mnuRedo")->trigger();
    EXPECT_EQ(rxByNumber(), sorted);
}

// In Chinese the step's name comes before the accelerator suffix, and group and channel appear in
// the same order.
TEST_F(UndoWindows, ChineseCaptionsNameTheStep) {
    ctx.settings.LanguageIndex = kChinese;
    OpenReal();
    EXPECT_EQ(UndoText(), "撤销(&U)");
    TypeInto(5, 1, "28.6");
    EXPECT_EQ(UndoText(), "撤销 组 1 信道 5(&U)");
    Action("mnuUndo")->trigger();
    EXPECT_EQ(RedoText(), "重做 组 1 信道 5(&R)");
}

// Untitled, Ctrl+S goes to Save As with the preset "new.dat"; after saving the caption shows the
// file without "*". Undo after the save marks it unsaved again, and redo returns to the saved
// state.
TEST_F(UndoWindows, CtrlSSavesAndTheCaptionMarksUnsavedWork) {
    OpenReal();
    const std::string path = dir / "radio.dat";
    nextFile = path;
    TypeInto(6, 1, "28.6");
    EXPECT_EQ(Title(), "*ZB_347RX[Data File:new.dat]");
    Keys(Qt::Key_S, Qt::ControlModifier);  // untitled: Save As
    EXPECT_EQ(chooserCalls, std::vector<std::string>{"save:new.dat"});
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(Title(), "ZB_347RX[Data File:radio.dat]");

    Keys(Qt::Key_Z, Qt::ControlModifier);  // undone after the save: unsaved again
    EXPECT_EQ(Title(), "*ZB_347RX[Data File:radio.dat]");
    Keys(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Title(), "ZB_347RX[Data File:radio.dat]");

    TypeInto(6, 1, "28.7");
    // Titled, Ctrl+S asks the overwrite question; with Ok it saves without calling the chooser
    // again.
    prompts.answers = {Answer::Ok};
    Keys(Qt::Key_S, Qt::ControlModifier);  // titled: the overwrite question, then the save
    EXPECT_EQ(Shown().back(), "\"radio.dat\"file will be Overwrite,Continue?");
    EXPECT_EQ(chooserCalls.size(), 1u);
    EXPECT_EQ(Title(), "ZB_347RX[Data File:radio.dat]");
    EXPECT_TRUE(IsSaved(ctx));
}

TEST_F(UndoWindows, RecentFilesInTheFileMenuAndAVanishedOneIsRemoved) {
    // Two Save As calls put b.dat at the top of the recent list and a.dat second; exactly one menu
    // entry lies between the last recent file and Exit.
    Open();
    const std::string a = dir / "a.dat", b = dir / "b.dat";
    for (const std::string& path : {a, b}) {
        nextFile = path;
        Action("mnuFileSaveAs")->trigger();
    }
    // Newest first, between Export and Exit.
    ASSERT_NE(main->findChild<QAction*>("mnuRecentFile1"), nullptr);
    EXPECT_EQ(Action("mnuRecentFile1")->text(), Qs("&1 b.dat  (" + b + ")"));
    EXPECT_EQ(Action("mnuRecentFile2")->text(), Qs("&2 a.dat  (" + a + ")"));
    QList<QAction*> items = main->findChild<QMenu*>("mnuFile")->actions();
    EXPECT_EQ(items.indexOf(Action("mnuRecentFile2")) + 2, items.indexOf(Action("mnuFileExit")));

    // With an unsaved change, opening a recent file asks first; No discards the change, opens
    // a.dat and moves it to the top.
    ctx.Doc.Data.OptionSettings.ResetSelect[1] = 17;  // unsaved: the question comes first
    prompts.answers = {Answer::No};
    Action("mnuRecentFile2")->trigger();
    EXPECT_EQ(Shown().back(), "File has been modify,save it now?");
    EXPECT_EQ(Title(), "ZB_347RX[Data File:a.dat]");
    EXPECT_EQ(Action("mnuRecentFile1")->text(), Qs("&1 a.dat  (" + a + ")"));

    // b.dat is deleted, then its entry is chosen: a message names it, the entry leaves the menu
    // and the stored list, and the open document stays a.dat.
    std::filesystem::remove(b);
    Action("mnuRecentFile2")->trigger();
    EXPECT_EQ(Shown().back(), "The file no longer exists; it was taken off the list of recent files:\n" + b);
    EXPECT_EQ(main->findChild<QAction*>("mnuRecentFile2"), nullptr);
    EXPECT_EQ(LoadRecentFiles(ctx.settings), std::vector<std::string>{a});
    EXPECT_EQ(Title(), "ZB_347RX[Data File:a.dat]");
}

// Schedules act on the modal dialog that the next action opens; the zero-delay timer fires inside
// that dialog's event loop.
void OnNextDialog(std::function<void(QWidget*)> act) {
    QTimer::singleShot(0, [act] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        act(dialog);
    });
}

TEST_F(UndoWindows, OpenAndSaveAsStartInTheFolderLastUsed) {
    Open();
    // With no chooser the real QFileDialog appears; the target is selected and accepted so Save As
    // writes into sub.
    main->SetFileChooser(nullptr);  // the real dialogs
    std::filesystem::create_directories(dir / "sub");
    const QString target = Qs(dir / "sub/x.dat");
    OnNextDialog([target](QWidget* d) {
        auto* dialog = qobject_cast<QFileDialog*>(d);
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(target);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    Action("mnuFileSaveAs")->trigger();
    ASSERT_TRUE(std::filesystem::exists(dir / "sub/x.dat"));

    // Both Open and Save As must then start in sub; reject closes each dialog without doing
    // anything.
    for (const char* item : {"mnuFileOpen", "mnuFileSaveAs"}) {
        QString shown;
        OnNextDialog([&shown](QWidget* d) {
            shown = qobject_cast<QFileDialog*>(d)->directory().absolutePath();
            QMetaObject::invokeMethod(d, "reject");
        });
        Action(item)->trigger();
        EXPECT_EQ(ui::Std(shown), dir / "sub") << item;
    }
}

// Ports with words beside them, as a USB cable and the virtual radio have.
struct DescribedPorts : PortDirectory {
    // Ports 3 and 9; only port 3 in English has a description, every other case gives "".
    std::vector<int> ListPorts() override { return {3, 9}; }
    std::string Describe(int port, int language) override {
        return port == 3 && language == kEnglish ? "/dev/ttyUSB0 \u2014 FTDI (FTDI)" : "";
    }
};

// A description is written after the number with spaces between, while an empty one leaves the
// number alone. ComPort 9 selects the second entry, PortID follows the combo, and OK stores 3;
// ctx.ports is cleared because ports is local.
TEST_F(UndoWindows, PortListShowsTheDeviceBesideEachNumber) {
    Open();
    DescribedPorts ports;
    ctx.ports = &ports;
    ctx.settings.ComPort = 9;
    ui::FrmComSet dialog(PortDialogContextOf(ctx), main.get());
    auto* combo = dialog.findChild<QComboBox*>("Combo1");
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(ui::Std(combo->itemText(0)), "COM3    /dev/ttyUSB0 \u2014 FTDI (FTDI)");
    EXPECT_EQ(combo->itemText(1), "COM9");  // nothing known: the number alone
    EXPECT_EQ(combo->currentIndex(), 1);
    combo->setCurrentIndex(0);
    EXPECT_EQ(dialog.PortID, 3);
    dialog.findChild<QPushButton*>("CommandOK")->click();
    EXPECT_EQ(ctx.settings.ComPort, 3);
    ctx.ports = nullptr;
}

}  // namespace

namespace {

// AddDevice returns the number given to each device. A pseudo-terminal path is described by
// itself, a COM name gets "", and an unknown number such as 250 gets "" in any language.
TEST(PortDirectoryWords, TheDeviceForAPortNotOnUsbAndNothingForAComName) {
    PortNumbers numbers;
    QtPortDirectory ports(numbers);
    const int pty = ports.AddDevice("/dev/pts/77");
    const int com = ports.AddDevice("COM5");
    EXPECT_EQ(ports.Describe(pty, kEnglish), "/dev/pts/77");
    EXPECT_EQ(ports.Describe(com, kEnglish), "");
    EXPECT_EQ(ports.Describe(250, kChinese), "");  // no such port
}

}  // namespace
