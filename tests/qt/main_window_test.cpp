// The main window: menus, toolbar and tree routing, child windows, language change, splitter,
// document commands and failures inside operations.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QImage>
#include <filesystem>
#include <stdexcept>

#include "app/document_lifecycle.h"
#include "app/files_wiring.h"
#include "app/ui/qt_translations.h"
#include "base/file_util.h"
#include "base/ini_file.h"
#include "files/data_files.h"
#include "link/serial_line.h"
#include "link/ui/frm_progress.h"
#include "main_window_fixture.h"
#include "support/qt_wait.h"

using namespace zb;
using namespace zb::test;
using zb::ui::Qs;

namespace {

using MainWindow = MainWindowFixture;

// Visible item names of a menu, in order.
QStringList VisibleItems(QWidget* root, const char* menuName) {
    // Finds the menu by object name and returns the object names of its visible actions, with
    // separators left out, in menu order.
    QStringList names;
    auto* menu = root->findChild<QMenu*>(menuName);
    for (QAction* a : menu->actions())
        if (a->isVisible() && !a->isSeparator()) names << a->objectName();
    return names;
}

// Lists the first top-level item and then its direct children only, each as the key stored under
// Qt::UserRole or as the text shown in the column.
QStringList TreeNodes(QTreeWidget* tree, int column = 0, bool keys = true) {
    QStringList out;
    QTreeWidgetItem* root = tree->topLevelItem(0);
    out << (keys ? root->data(column, Qt::UserRole).toString() : root->text(column));
    for (int i = 0; i < root->childCount(); ++i)
        out << (keys ? root->child(i)->data(column, Qt::UserRole).toString() : root->child(i)->text(column));
    return out;
}

// Sends a synthetic mouse event at x on the widget's row y = 2. A move reports no changed button
// and a press or release reports the left one, while buttons gives what is held during the event.
void SendMouse(QWidget* w, QEvent::Type type, int x, Qt::MouseButtons buttons) {
    const QPointF pos(x, 2);
    QMouseEvent e(type, pos, w->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

}  // namespace

TEST_F(MainWindow, LoadShowsNewDocumentWithChannelTableStatusAndTree) {
    // Set before Open, so the port panel shows COM4 from the start.
    ctx.settings.ComPort = 4;
    Open();
    EXPECT_EQ(Keys(), QStringList{"frmCommChInfo"});
    EXPECT_EQ(Title(), "ZB_347RX[Data File:new.dat]");
    EXPECT_EQ(main->findChild<QLabel*>("sbStatusBar_Panel2")->text(), "ZB-347RX[28.000000 - 29.700000 MHz]");
    EXPECT_EQ(main->findChild<QLabel*>("sbStatusBar_Panel3")->text(), "COM4");
    auto* tree = main->findChild<QTreeWidget*>("TreeView1");
    EXPECT_EQ(TreeNodes(tree), (QStringList{"N0", "N1", "N2", "N12", "N13", "N8", "N9"}));
    EXPECT_EQ(TreeNodes(tree, 0, false),
              (QStringList{"ZB-347RX", "Channel Information", "Option Features", "Roger Beep",
                           "Reset Initialize", "Local Information", "Embedded Message"}));
    // The root item is expanded when the window loads, so every child node is visible.
    EXPECT_TRUE(tree->topLevelItem(0)->isExpanded());
}

TEST_F(MainWindow, MenusOfferTheBuildsItemsInBothLanguages) {
    Open();
    QStringList bar;
    for (QAction* a : main->findChild<QMenuBar*>()->actions())
        if (a->isVisible()) bar << a->objectName();
    EXPECT_EQ(bar, (QStringList{"mnuFile", "mnuEdit", "mnuProgram", "mnuSet", "mnuView", "mnuWindow", "mnuHelp"}));
    EXPECT_EQ(VisibleItems(main.get(), "mnuFile"),
              (QStringList{"mnuFileNew", "mnuFileOpen", "mnuFileSave", "mnuFileSaveAs", "mnuImportCsv",
                           "mnuExportCsv", "mnuPrintChannels", "mnuFileExit"}));
    EXPECT_EQ(VisibleItems(main.get(), "mnuEdit"),
              (QStringList{"mnuUndo", "mnuRedo", "mnuChannelInfo", "mnuOptFeature", "mnuToneTips", "mnuReset", "mnuEmbeddedMsg", "mnuEMG",
                           "mnuRowCut", "mnuRowCopy", "mnuRowPaste", "mnuRowDelete", "mnuRowInsert", "mnuRowMoveUp",
                           "mnuRowMoveDown", "mnuRowSort", "mnuRowSetForSelected"}));
    EXPECT_EQ(VisibleItems(main.get(), "mnuProgram"), (QStringList{"mnuReadFromRadio", "mnuWriteToRadio"}));
    EXPECT_EQ(VisibleItems(main.get(), "mnuSet"), (QStringList{"mnuComm", "mnuLanguage", "MnuInitial"}));
    EXPECT_EQ(VisibleItems(main.get(), "mnuView"), (QStringList{"mnuTreeView", "mnuViewToolbar", "mnuViewStatusBar"}));
    EXPECT_EQ(VisibleItems(main.get(), "mnuWindow"), (QStringList{"mnuWindowCascade", "mnuCloseAll"}));
    EXPECT_EQ(VisibleItems(main.get(), "mnuHelp"), (QStringList{"mnuHelpAbout"}));
    // All three view toggles start checked, because the tree, toolbar and status bar are shown at
    // load.
    for (const char* toggle : {"mnuTreeView", "mnuViewToolbar", "mnuViewStatusBar"}) EXPECT_TRUE(Action(toggle)->isChecked());
    // The multi-write button stays hidden unless MultiWriteEnabled is set, as the next test shows.
    EXPECT_FALSE(Action("tbToolBar_Button11")->isVisible());

    // Each action name with its English and its Chinese caption; & marks the access letter and a
    // tab separates the shortcut text.
    const std::pair<const char*, std::pair<const char*, const char*>> captions[] = {
        {"mnuFile", {"&File", "文件&F"}},
        {"mnuFileSaveAs", {"Save &As", "另存为(&A)"}},
        {"mnuImportCsv", {"Import Channels (CSV)...", "导入信道 (CSV)..."}},
        {"mnuExportCsv", {"Export Channels (CSV)...", "导出信道 (CSV)..."}},
        {"mnuPrintChannels", {"Print Channels...", "打印信道..."}},
        {"mnuUndo", {"&Undo", "撤销(&U)"}},
        {"mnuRedo", {"&Redo", "重做(&R)"}},
        {"mnuToneTips", {"&Roger Beep", "RB音(&R)"}},
        {"mnuEMG", {"Embedded &Message", "嵌入信息(&M)"}},
        {"mnuRowCopy", {"&Copy\tCtrl+C", "复制(&C)\tCtrl+C"}},
        {"mnuRowSort", {"&Sort by RX Frequency", "按接收频率排序(&S)"}},
        {"mnuReadFromRadio", {"&Read from Radio", "从对讲机读取数据(&R)"}},
        {"MnuInitial", {"&Initial Setting", "初始化设置(&I)"}},
        {"mnuCloseAll", {"Close All &Windows", "关闭所有窗口(&W)"}},
        {"mnuHelpAbout", {"&About ZB_347RX", "关于 ZB_347RX(&A)"}},
    };
    for (const auto& [name, texts] : captions) EXPECT_EQ(Action(name)->text(), Qs(texts.first)) << name;
    EXPECT_EQ(Action("tbToolBar_Button7")->toolTip(), "Read from Radio");

    ctx.settings.LanguageIndex = kChinese;
    // CheckLanguage applies the new index to captions, tooltips, tree nodes, the status bar and
    // the title in one call.
    main->CheckLanguage();
    for (const auto& [name, texts] : captions) EXPECT_EQ(Action(name)->text(), Qs(texts.second)) << name;
    EXPECT_EQ(Action("tbToolBar_Button1")->toolTip(), Qs("新建"));
    EXPECT_EQ(TreeNodes(main->findChild<QTreeWidget*>("TreeView1"), 0, false)[1], Qs("信道信息"));
    EXPECT_EQ(TreeNodes(main->findChild<QTreeWidget*>("TreeView1"), 0, false)[3], Qs("RB音"));
    EXPECT_EQ(main->findChild<QLabel*>("sbStatusBar_Panel3")->text(), Qs("通信口1"));
    EXPECT_EQ(Title(), "ZB_347RX[数据文件:new.dat]");
}

TEST_F(MainWindow, MultiWriteSwitchShowsItsItemAndButton) {
    ctx.settings.MultiWriteEnabled = 1;
    Open();
    EXPECT_TRUE(Action("mnuMWriteToRadio")->isVisible());
    EXPECT_TRUE(Action("tbToolBar_Button11")->isVisible());
}

TEST_F(MainWindow, KeysNotListedDoNothing) {
    Open();
    const CodeplugData before = ctx.Doc.Data;
    // Toolbar keys are matched as exact text, so unknown words, a lowercase variant and empty text
    // each do nothing.
    for (const char* key : {"Nope", "删除", "readradio", ""}) main->ToolbarClick(Qs(key));
    // Tree keys are case-sensitive, so n1 differs from N1; the root N0 and N10 and N11 have no
    // action either.
    for (const char* key : {"N0", "N10", "N11", "n1", ""}) main->TreeNodeClick(Qs(key));
    EXPECT_EQ(Keys(), QStringList{"frmCommChInfo"});
    // Only the table made at load exists; no unknown key built another one.
    EXPECT_EQ(tableMade, 1);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_TRUE(chooserCalls.empty());
    // The document data compares equal to the copy taken before the clicks.
    EXPECT_TRUE(ctx.Doc.Data == before);
    // Listed keys do act.
    main->TreeNodeClick("N2");
    // A listed toolbar key reaches the file chooser as an open request.
    main->ToolbarClick(Qs("打开"));
    EXPECT_EQ(featuresMade, 1);
    EXPECT_EQ(chooserCalls, std::vector<std::string>{"open"});
}

TEST_F(MainWindow, ShowChildOfAnOpenChildOnlyFocusesIt) {
    Open();
    main->ShowChild(kOptFeaturesKey);
    auto* area = main->findChild<QMdiArea*>("mdiArea");
    auto* tableFrame = main->findChild<QMdiSubWindow*>("frmCommChInfo_Frame");
    auto* featuresFrame = main->findChild<QMdiSubWindow*>("FrmOptFeatures_Frame");
    ASSERT_TRUE(tableFrame && featuresFrame);
    // Both frames are moved to known spots, so a cascade run again would show up as a changed
    // position.
    tableFrame->move(120, 90);
    featuresFrame->move(30, 10);
    // N1 is the Channel Information node; its frame already exists, so it is only activated.
    main->TreeNodeClick("N1");
    EXPECT_EQ(tableMade, 1);
    EXPECT_EQ(area->activeSubWindow(), tableFrame);
    EXPECT_EQ(tableFrame->pos(), QPoint(120, 90));  // not cascaded again
    EXPECT_EQ(featuresFrame->pos(), QPoint(30, 10));
    // A child that is not registered opens nothing.
    main->ShowChild("FrmNoSuchWindow");
    // Still the two children opened above.
    EXPECT_EQ(Keys().size(), 2);
}

TEST_F(MainWindow, LanguageChangeClosesChildrenAndReopensOnlyTheChannelTable) {
    Open();
    main->ShowChild(kOptFeaturesKey);
    main->ShowChild(kResetModeKey);
    main->ShowChild(kEmbMsgKey);
    ASSERT_EQ(Keys().size(), 4);
    main->CheckLanguage();  // same language: nothing happens
    EXPECT_EQ(Keys().size(), 4);

    ctx.settings.LanguageIndex = kChinese;
    main->CheckLanguage();
    EXPECT_EQ(Keys(), QStringList{"frmCommChInfo"});
    // The table is built again, so its factory has now run a second time.
    EXPECT_EQ(tableMade, 2);
    EXPECT_EQ(Action("mnuFile")->text(), Qs("文件&F"));
}

// Qt's own texts (the file dialog's labels and buttons) follow the interface's language; a
// "translations" folder (as beside a Windows executable) is found as well as Qt's own.
TEST_F(MainWindow, QtsOwnDialogsSpeakTheInterfacesLanguage) {
    // translate returns Qt's Chinese text only while a Qt translator for that language is
    // installed.
    const auto lookIn = [] { return QCoreApplication::translate("QFileDialog", "Look in:"); };
    // Before Open no Qt translation is installed, so the text is English.
    ASSERT_EQ(lookIn(), "Look in:");
    ctx.settings.LanguageIndex = kChinese;
    Open();
    // The message names the package that supplies Qt's Chinese translations.
    EXPECT_NE(lookIn(), "Look in:") << "Chinese translations of Qt not found (qt6-translations-l10n)";
    QFileDialog dialog(main.get());
    // Qt's own widget-based dialog takes its labels from the installed translations; a native
    // dialog has no such child label.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    EXPECT_EQ(dialog.findChild<QLabel*>("lookInLabel")->text(), lookIn());

    ctx.settings.LanguageIndex = kEnglish;
    main->CheckLanguage();
    EXPECT_EQ(lookIn(), "Look in:");

    const QString beside = Qs(dir / "translations");
    QDir().mkpath(beside);
    // The folder is empty, so loading reports false and Qt's texts stay English.
    EXPECT_FALSE(ui::ApplyQtTranslations(kChinese, {beside}));
    EXPECT_EQ(lookIn(), "Look in:");
    // Qt's own Chinese catalogue is copied into the folder, so loading from that folder then
    // succeeds.
    const QString shipped = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_zh_CN.qm";
    ASSERT_TRUE(QFile::copy(shipped, beside + "/qtbase_zh_CN.qm"));
    EXPECT_TRUE(ui::ApplyQtTranslations(kChinese, {beside}));
    EXPECT_NE(lookIn(), "Look in:");
    // Switching back to English also reports true and removes the Chinese texts.
    EXPECT_TRUE(ui::ApplyQtTranslations(kEnglish, {beside}));
    EXPECT_EQ(lookIn(), "Look in:");
}

TEST_F(MainWindow, LanguageDialogThroughTheMenu) {
    ctx.settings.SystemLanguage = kChinese;
    Open();
    main->ShowChild(kOptFeaturesKey);
    // The dialog is modal and trigger does not return while it is open, so the answer is queued on
    // a zero-delay timer that fires inside the dialog's event loop.
    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(dialog->objectName(), "FrmSetLanguage");
        dialog->findChild<QComboBox*>("Combo1")->setCurrentText("Chinese");
        dialog->findChild<QPushButton*>("Command1")->click();
    });
    Action("mnuLanguage")->trigger();
    EXPECT_EQ(ctx.settings.LanguageIndex, kChinese);
    // The choice is also written to the settings file, as "2" under the language section.
    EXPECT_EQ(IniFile::Load(ctx.settings.settingsPath).Get("language", "CurrentLanguage"), "2");
    // The language change closes every child and reopens only the channel table.
    EXPECT_EQ(Keys(), QStringList{"frmCommChInfo"});
    EXPECT_EQ(Action("mnuLanguage")->text(), Qs("语言设置(&L)"));
}

TEST_F(MainWindow, CloseAllLeavesTheFrameAndViewTogglesWork) {
    Open();
    main->ShowChild(kOptFeaturesKey);
    Action("mnuCloseAll")->trigger();
    // Close All also closes the channel table, so no child is left.
    EXPECT_TRUE(Keys().isEmpty());
    auto* panel = main->findChild<QWidget*>("FrameLeft");
    auto* toolbar = main->findChild<QToolBar*>("tbToolBar");
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(toolbar->isVisible());
    EXPECT_TRUE(main->statusBar()->isVisible());
    EXPECT_EQ(Title(), "ZB_347RX[Data File:new.dat]");

    Action("Toolbar1_Button1")->trigger();  // the panel's own close button
    EXPECT_FALSE(panel->isVisible());
    // Hiding the panel by its own button unchecks the menu toggle as well.
    EXPECT_FALSE(Action("mnuTreeView")->isChecked());
    Action("mnuTreeView")->trigger();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(Action("mnuTreeView")->isChecked());
    Action("mnuViewToolbar")->trigger();
    EXPECT_FALSE(toolbar->isVisible());
    EXPECT_FALSE(Action("mnuViewToolbar")->isChecked());
    Action("mnuViewStatusBar")->trigger();
    EXPECT_FALSE(main->statusBar()->isVisible());
}

TEST_F(MainWindow, SplitterKeepsThePanelWithinItsLimits) {
    Open();
    auto* panel = main->findChild<QWidget*>("FrameLeft");
    auto* splitter = main->findChild<QPushButton*>("CommandMove");
    const int start = panel->width();
    const int client = main->centralWidget()->width();
    // The smallest panel width allowed, converted from twips at the window's DPI.
    const int minimum = TwipsToPixels(kMinPanelTwips, main->logicalDpiX());

    SendMouse(splitter, QEvent::MouseMove, 30, Qt::NoButton);  // no button held: no move
    EXPECT_EQ(panel->width(), start);
    SendMouse(splitter, QEvent::MouseButtonPress, 0, Qt::LeftButton);
    // A move that would leave the panel one pixel under the minimum is refused completely, not
    // clamped to the limit.
    SendMouse(splitter, QEvent::MouseMove, minimum - start - 1, Qt::LeftButton);  // too narrow
    EXPECT_EQ(panel->width(), start);
    // Likewise, a move that would make the panel wider than the client area leaves it as it was.
    SendMouse(splitter, QEvent::MouseMove, client - start + 1, Qt::LeftButton);  // wider than the client
    EXPECT_EQ(panel->width(), start);
    // Each accepted move changes the width by its x: 30 gives start + 30, and then minimum -
    // (start + 30) lands exactly on the minimum.
    SendMouse(splitter, QEvent::MouseMove, 30, Qt::LeftButton);
    EXPECT_EQ(panel->width(), start + 30);
    SendMouse(splitter, QEvent::MouseMove, minimum - (start + 30), Qt::LeftButton);  // exactly the minimum
    EXPECT_EQ(panel->width(), minimum);
    SendMouse(splitter, QEvent::MouseButtonRelease, 0, Qt::NoButton);
    // After the release, moves no longer resize anything.
    SendMouse(splitter, QEvent::MouseMove, 40, Qt::NoButton);
    EXPECT_EQ(panel->width(), minimum);
}

TEST_F(MainWindow, DocumentCommandsThroughTheMenus) {
    Open();
    const std::string path = dir / "radio.dat";

    // With no file chosen, Save As asks the chooser once with "new.dat" as the preset and writes
    // nothing.
    nextFile.reset();
    Action("mnuFileSaveAs")->trigger();  // cancelled dialog: nothing
    EXPECT_EQ(chooserCalls, std::vector<std::string>{"save:new.dat"});
    EXPECT_FALSE(std::filesystem::exists(path));

    nextFile = path;
    Action("mnuFileSaveAs")->trigger();
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(Title(), "ZB_347RX[Data File:radio.dat]");

    ctx.Doc.Data.OptionSettings.ResetSelect[1] = 17;  // an unsaved change
    // Cancel to the overwrite question leaves the document unsaved.
    prompts.answers = {Answer::Cancel};
    Action("mnuFileSave")->trigger();
    EXPECT_EQ(Shown().back(), "\"radio.dat\"file will be Overwrite,Continue?");
    EXPECT_FALSE(IsSaved(ctx));
    Action("mnuFileSave")->trigger();  // OK this time
    EXPECT_TRUE(IsSaved(ctx));

    ctx.Doc.Data.OptionSettings.ResetSelect[1] = 18;
    prompts.answers = {Answer::Cancel};
    chooserCalls.clear();
    Action("mnuFileOpen")->trigger();  // asks to save first; Cancel stops before the dialog
    EXPECT_EQ(Shown().back(), "File has been modify,save it now?");
    EXPECT_TRUE(chooserCalls.empty());

    // No to the save question drops the edit, and the open loads radio.dat again, which holds the
    // 17 saved above.
    prompts.answers = {Answer::No};
    main->ShowChild(kOptFeaturesKey);
    Action("mnuFileOpen")->trigger();
    EXPECT_EQ(ctx.Doc.Data.OptionSettings.ResetSelect[1], 17);  // the saved file again
    // Opening a file closes the other children and reopens the channel table.
    EXPECT_EQ(Keys(), QStringList{"frmCommChInfo"});

    prompts.answers = {Answer::Cancel};
    ctx.Doc.Data.OptionSettings.ResetSelect[1] = 19;
    // Cancel to New's warning keeps the document, edit included.
    Action("mnuFileNew")->trigger();
    EXPECT_EQ(Shown().back(), "All data will be cleared.");
    EXPECT_EQ(ctx.Doc.Data.OptionSettings.ResetSelect[1], 19);

    const size_t asked = prompts.messages.size();
    const int tables = tableMade;
    main->ToolbarClick(Qs("新建"));  // the toolbar's New does not ask
    EXPECT_EQ(prompts.messages.size(), asked);
    EXPECT_EQ(tableMade, tables + 1);
    EXPECT_EQ(Title(), "ZB_347RX[Data File:radio.dat]");  // New keeps the path
}

// An Open that fails (no such file, a file of no known version) leaves the document and its
// windows as they were.
TEST_F(MainWindow, FailedOpenLeavesTheWindowsAsTheyWere) {
    Open();
    main->ShowChild(kOptFeaturesKey);
    const QStringList before = Keys();
    ASSERT_EQ(before.size(), 2);
    const int tables = tableMade;
    const std::string garbage = dir / "garbage.dat";
    ASSERT_TRUE(WriteFileAtomically(garbage, std::string(1653, 'x')));
    // Each failing path gets the same checks: a single message giving the reason, the same
    // children, no table rebuilt and the old title.
    for (const std::string& path : {dir / "missing.dat", garbage}) {
        SCOPED_TRACE(path);
        nextFile = path;
        prompts.messages.clear();
        Action("mnuFileOpen")->trigger();
        ASSERT_EQ(prompts.messages.size(), 1u);  // the reason, nothing else
        EXPECT_EQ(Keys(), before);
        EXPECT_EQ(tableMade, tables);
        EXPECT_EQ(Title(), "ZB_347RX[Data File:new.dat]");
    }
}

TEST_F(MainWindow, FailureInsideAnOperationShowsItsTraceNameAndGoesOn) {
    Open();
    // A factory that throws stands in for an editor failing while ShowChild runs.
    main->Children().Register(kOptFeaturesKey, [](AppContext&) -> QWidget* {
        throw std::runtime_error("broken editor");
    });
    main->TreeNodeClick("N2");
    ASSERT_FALSE(prompts.messages.empty());
    // The failure is reported under the name of the operation it happened in, with no icon.
    EXPECT_EQ(prompts.messages.back().text, "frmMain_ShowChild");
    EXPECT_EQ(prompts.messages.back().icon, Icon::None);
    // N13 opens the reset mode window, so the main window still works after the failure.
    main->TreeNodeClick("N13");
    EXPECT_TRUE(main->IsChildOpen(kResetModeKey));
}

TEST_F(MainWindow, RadioCommandsAreOfferedOnlyWithTheLink) {
    Open();
    // Without SetRadioCommands there is no link, so every radio menu item and toolbar button is
    // disabled.
    for (const char* name : {"mnuReadFromRadio", "mnuWriteToRadio", "mnuEMG", "tbToolBar_Button7", "tbToolBar_Button9"})
        EXPECT_FALSE(Action(name)->isEnabled()) << name;
    main->TreeNodeClick("N9");  // the tree has no disabled state: it says so
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_NE(prompts.messages[0].text.find("not available"), std::string::npos);

    FakeRadio radio;
    // Commands whose Available() returns true enable all of them.
    main->SetRadioCommands(&radio);
    for (const char* name : {"mnuReadFromRadio", "mnuWriteToRadio", "mnuEMG", "tbToolBar_Button7", "tbToolBar_Button9"})
        EXPECT_TRUE(Action(name)->isEnabled()) << name;
    main->ShowChild(kEmbMsgKey);
    main->Child(kEmbMsgKey)->findChild<QLineEdit*>("Text1_0")->setText("CQ DX");  // not yet stored
    Action("mnuReadFromRadio")->trigger();
    Action("mnuWriteToRadio")->trigger();
    // The Embedded Message node asks for the record with the image cleared, and mnuRadioInfo asks
    // without clearing, as the recorded calls show.
    main->TreeNodeClick("N9");
    Action("mnuRadioInfo")->trigger();
    // Four calls, in the order the commands were given.
    EXPECT_EQ(radio.calls, (std::vector<std::string>{"read", "write", "rmg+clear", "rmg"}));
    // The write made the open editor commit its edit first.
    EXPECT_EQ(ctx.Doc.Data.OptionSettings.EmbeddedMessage.MessageLine1.Raw().substr(0, 6),
              std::string("CQ DX") + '\0');
}

TEST_F(MainWindow, InitialSettingAsksThenLoadsTheFactoryTemplateAndReopensTheTable) {
    std::filesystem::create_directories(dir.path / "prog" / "Init");
    // Saves the new document as the factory template that Initial Setting loads from
    // prog/Init/ZB347.dat.
    ASSERT_TRUE(SaveFiles(DocumentFilesOf(ctx), dir / "prog/Init/ZB347.dat"));  // the factory setting
    Open();
    main->ShowChild(kOptFeaturesKey);
    // A change that Cancel must keep and OK must replace with the template's value of 1.
    ctx.Doc.Data.OptionSettings.ResetSelect[0] = 7;
    prompts.messages.clear();
    prompts.answers = {Answer::Cancel};
    // Cancel to the warning leaves both the document and the open children unchanged.
    Action("MnuInitial")->trigger();
    EXPECT_EQ(Shown(), std::vector<std::string>{"All data will be cleared."});
    EXPECT_EQ(Keys(), (QStringList{"frmCommChInfo", "FrmOptFeatures"}));
    EXPECT_EQ(ctx.Doc.Data.OptionSettings.ResetSelect[0], 7);

    // OK closes the children, builds the table a second time and loads the template.
    Action("MnuInitial")->trigger();  // OK
    EXPECT_EQ(Keys(), QStringList{"frmCommChInfo"});
    EXPECT_EQ(tableMade, 2);
    EXPECT_EQ(ctx.Doc.Data.OptionSettings.ResetSelect[0], 1);
}

// Exit, the close button and Alt+F4 all reach the same question as Open.
TEST_F(MainWindow, ClosingWithUnsavedChangesAsksAndCancelStays) {
    Open();
    nextFile = dir / "radio.dat";
    Action("mnuFileSaveAs")->trigger();
    ctx.Doc.Data.OptionSettings.ResetSelect[1] = 17;
    prompts.messages.clear();
    // Two Cancels: Exit asks once and close() asks again, each with the same question.
    prompts.answers = {Answer::Cancel, Answer::Cancel};
    Action("mnuFileExit")->trigger();
    // close() returns false when the question is cancelled, so the window stays up.
    EXPECT_FALSE(main->close());
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(Keys(), QStringList{"frmCommChInfo"});
    EXPECT_EQ(Shown(), std::vector<std::string>(2, "File has been modify,save it now?"));

    // Yes saves to radio.dat and then lets the window close.
    prompts.answers = {Answer::Yes};
    EXPECT_TRUE(main->close());
    EXPECT_FALSE(main->isVisible());
    // A separate context loads the saved file to check that the value reached the disk; the
    // versions are copied so the version check accepts the file.
    AppContext check;
    check.versions = ctx.versions;
    ASSERT_TRUE(GuardedLoad(DocumentFilesOf(check), VersionCheckOf(check), dir / "radio.dat"));
    EXPECT_EQ(check.Doc.Data.OptionSettings.ResetSelect[1], 17) << "Yes saved before closing";
}

TEST_F(MainWindow, PlacementIsStoredInTwipsAndRestored) {
    Open();
    main->setGeometry(60, 45, 600, 450);
    main->ShowChild(kOptFeaturesKey);
    Action("mnuFileExit")->trigger();  // nothing unsaved: no question
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(Keys().isEmpty());
    EXPECT_TRUE(prompts.messages.empty());
    // The store the window writes its placement to, which SetUp redirected into the temporary
    // folder.
    QSettings store("ZB_347RX", "ZB_347RX");
    // Placement is stored in twips converted at this DPI, so the expected values convert the same
    // pixel numbers.
    const double dpi = main->logicalDpiX();
    EXPECT_EQ(store.value("Settings/MainLeft").toInt(), PixelsToTwips(60, dpi));
    EXPECT_EQ(store.value("Settings/MainWidth").toInt(), PixelsToTwips(600, dpi));
    main.reset();
    Open();
    // Twips read back are turned into the same pixel rectangle.
    EXPECT_EQ(main->geometry(), QRect(60, 45, 600, 450));

    main.reset();
    store.setValue("Settings/MainWidth", 0);  // damaged: the default size instead
    store.setValue("Settings/MainHeight", "x");
    store.sync();
    Open();
    // The default size, or as much of it as the screen's available area leaves.
    const QSize area = QGuiApplication::primaryScreen()->availableGeometry().size();
    // The default size is 14500 by 10500 twips, converted at the window's DPI.
    const QSize standard(TwipsToPixels(14500, dpi), TwipsToPixels(10500, dpi));
    EXPECT_LE(main->width(), standard.width());
    EXPECT_LE(main->height(), standard.height());
    // At least the default size, or the available area less 40 by 80 pixels, whichever is smaller.
    EXPECT_GE(main->width(), std::min(standard.width(), area.width() - 40));
    EXPECT_GE(main->height(), std::min(standard.height(), area.height() - 80));
}

// A placement stored on a larger screen (at scale 1.5, 2070 x 1440 pixels) is shown within the
// available area of this one, status bar included; the store keeps its values until the user
// moves the window. Cascaded children stay inside the main window's area as well.
TEST_F(MainWindow, RestoredAndCascadedWindowsFitTheAvailableScreenArea) {
    QSettings store("ZB_347RX", "ZB_347RX");
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchX();
    // 1.5 times the available width plus 300 pixels, stored as twips, so it can never fit; a
    // 1380-pixel-wide area, for example, gives 2070 + 300 = 2370 pixels.
    const int storedWidth = PixelsToTwips(screen.width() * 3 / 2 + 300, dpi);
    const int storedHeight = PixelsToTwips(screen.height() * 3 / 2 + 200, dpi);
    store.setValue("Settings/MainLeft", PixelsToTwips(60, dpi));
    store.setValue("Settings/MainTop", PixelsToTwips(3, dpi));  // title bar above the screen
    store.setValue("Settings/MainWidth", storedWidth);
    store.setValue("Settings/MainHeight", storedHeight);
    store.sync();
    Open();
    QTest::qWait(10);  // the fit after the window is shown
    EXPECT_TRUE(screen.contains(main->frameGeometry())) << "frame outside the screen";
    const int titleBar = main->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, main.get());
    EXPECT_GE(main->geometry().top(), screen.top() + titleBar) << "title bar not on screen";
    // The bottom must reach within two title bars of the screen's bottom, so the window is fitted
    // to the area rather than shrunk far below it.
    EXPECT_GE(main->geometry().bottom(), screen.bottom() - 2 * titleBar) << "fitted, not shrunk away";
    // The status bar's rectangle in the main window's own coordinates, which must lie inside the
    // window.
    const QRect statusBar(main->statusBar()->mapTo(main.get(), QPoint(0, 0)), main->statusBar()->size());
    EXPECT_TRUE(main->rect().contains(statusBar));

    // Children larger than the area are cascaded inside it.
    auto* big = new StandInEditor("big");
    // A zero minimum size, so neither the resize nor the cascade is held back by it.
    big->setMinimumSize(0, 0);
    // The factory returns the widget made above, so the test can reach its frame.
    main->Children().Register(kOptFeaturesKey, [&](AppContext&) { return big; });
    main->ShowChild(kOptFeaturesKey);
    // The frame is made twice the main window's size, larger than the area it sits in.
    big->parentWidget()->resize(main->width() * 2, main->height() * 2);
    main->ArrangeCascade();
    const QWidget* area = big->parentWidget()->parentWidget();
    // The big frame and the channel table's frame must both lie within the area, measured from its
    // origin.
    for (QWidget* sub : {big->parentWidget(), main->Child(kChannelTableKey)->parentWidget()})
        EXPECT_TRUE(QRect(QPoint(0, 0), area->size()).contains(sub->geometry())) << sub->geometry().x();

    Action("mnuFileExit")->trigger();
    store.sync();
    EXPECT_EQ(store.value("Settings/MainWidth").toInt(), storedWidth) << "only what is shown is fitted";
    EXPECT_EQ(store.value("Settings/MainHeight").toInt(), storedHeight);

    main.reset();
    Open();
    QTest::qWait(10);
    main->setGeometry(40, 50, 500, 400);  // the user places it: stored as placed
    Action("mnuFileExit")->trigger();
    store.sync();
    EXPECT_EQ(store.value("Settings/MainWidth").toInt(), PixelsToTwips(500, dpi));
    EXPECT_EQ(store.value("Settings/MainTop").toInt(), PixelsToTwips(50, dpi));

    // A first run stores nothing to keep: the placement shown, fitted or not, is stored.
    store.remove("Settings");
    store.sync();
    main.reset();
    Open();
    QTest::qWait(10);
    Action("mnuFileExit")->trigger();
    store.sync();
    EXPECT_TRUE(store.contains("Settings/MainWidth"));
    // normalGeometry is the placement without maximising, converted at the same DPI as the stored
    // value.
    EXPECT_EQ(store.value("Settings/MainWidth").toInt(), PixelsToTwips(main->normalGeometry().width(), dpi));
}

namespace {

// A channel table stand-in that records what the channel rules tell it.
class RecordingTable : public StandInEditor, public ChannelViews {
public:
    // Registered under the channel table's key, it records each row passed to reShowGrid and
    // counts the ShowRB calls.
    RecordingTable() : StandInEditor(kChannelTableKey) {}
    std::vector<int> rows;
    int rb = 0;
    void reShowGrid(int rRow) override { rows.push_back(rRow); }
    void ShowRB() override { ++rb; }
};

}  // namespace

TEST_F(MainWindow, ChannelNotificationsReachTheOpenEditors) {
    Open();
    RecordingTable* table = nullptr;
    main->Children().Register(kChannelTableKey, [&](AppContext&) { return table = new RecordingTable; });
    // Closing everything makes the next table come from the recording factory.
    main->CloseAllChildren();
    // With no window open, the context's channel views report neither editor as open.
    EXPECT_FALSE(ctx.channelViews->IsChannelTableOpen());
    EXPECT_FALSE(ctx.channelViews->IsResetModeOpen());
    ctx.channelViews->reShowGrid(3);  // nobody open: nothing to tell, nothing breaks
    ctx.channelViews->ReshowByCh(true);

    // OpenChannelWindow builds the table through the registered factory, which sets table.
    main->OpenChannelWindow();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(ctx.channelViews->IsChannelTableOpen());
    ctx.channelViews->reShowGrid(5);
    ctx.channelViews->ShowRB();
    // Calls made through ctx.channelViews reach the open table.
    EXPECT_EQ(table->rows, std::vector<int>{5});
    EXPECT_EQ(table->rb, 1);

    // Only groups 0 and 3 are valid, so the reset mode combo lists two entries; once group 3 is
    // made invalid and ReshowByCh runs, it lists one.
    for (auto& g : ctx.Doc.Data.Groups) g.Valid = 0;
    ctx.Doc.Data.Groups[0].Valid = 1;
    ctx.Doc.Data.Groups[3].Valid = 1;
    main->ShowChild(kResetModeKey);
    ASSERT_EQ(main->Child(kResetModeKey)->findChild<QComboBox*>("Combo1_23")->count(), 2);
    EXPECT_TRUE(ctx.channelViews->IsResetModeOpen());
    ctx.Doc.Data.Groups[3].Valid = 0;
    ctx.channelViews->ReshowByCh(true);
    EXPECT_EQ(main->Child(kResetModeKey)->findChild<QComboBox*>("Combo1_23")->count(), 1);

    main.reset();  // the context forgets the closed window
    // Both pointers fall back to the context's defaults once the window is gone.
    EXPECT_EQ(ctx.channelViews, &ctx.defaultChannelViews);
    EXPECT_EQ(ctx.shellViews, &ctx.defaultShellViews);
}

TEST_F(MainWindow, ActivationAfterALanguageChangeReopensTheTable) {
    Open();
    main->ShowChild(kOptFeaturesKey);
    // Another window takes activation, so the main window only sees the language change when it is
    // activated again.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ctx.settings.LanguageIndex = kChinese;
    EXPECT_EQ(Keys().size(), 2);  // nothing happens before the main window is active again
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    // Waited for, because the reopen follows the activation instead of happening inside the call.
    ZB_WAIT_COMPARE(Keys(), QStringList{"frmCommChInfo"});
    EXPECT_EQ(Title(), "ZB_347RX[数据文件:new.dat]");
}

TEST_F(MainWindow, WindowMenuListsTheOpenChildren) {
    Open();
    main->ShowChild(kOptFeaturesKey);
    auto* menu = main->findChild<QMenu*>("mnuWindow");
    // The window menu builds its list when it is about to show, so the signal is emitted by hand.
    emit menu->aboutToShow();
    QStringList listed;
    for (QAction* a : menu->actions())
        if (a->isCheckable()) listed << a->text();
    EXPECT_EQ(listed, (QStringList{"frmCommChInfo", "FrmOptFeatures"}));
    main->CloseAllChildren();
    emit menu->aboutToShow();
    int checkable = 0;
    for (QAction* a : menu->actions()) checkable += a->isCheckable();
    // After all children are closed, no checkable entry is left.
    EXPECT_EQ(checkable, 0);
}

TEST_F(MainWindow, BackgroundPictureOfTheLanguageOrPlain) {
    std::filesystem::create_directories(dir.path / "prog" / "PIC");
    QImage picture(12, 10, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    // BK_1.jpg is the picture used for the English interface; no BK_2.jpg is written, so Chinese
    // finds none.
    ASSERT_TRUE(picture.save(Qs(dir / "prog/PIC/BK_1.jpg"), "JPG"));
    Open();
    auto* area = main->findChild<QMdiArea*>("mdiArea");
    EXPECT_EQ(area->background().texture().size(), QSize(10, 8));  // less its one-pixel border
    ctx.settings.LanguageIndex = kChinese;  // no BK_2.jpg: a plain background, no message
    main->CheckLanguage();
    EXPECT_TRUE(area->background().texture().isNull());
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(MainWindow, AnEditorClosedFromInsideCanBeOpenedAgain) {
    Open();
    main->ShowChild(kResetModeKey);
    // The editor's own close button closes it from inside.
    main->Child(kResetModeKey)->findChild<QPushButton*>("CommandClose")->click();
    // The close finishes later, so the test waits until the window no longer counts it as open.
    ZB_WAIT_VERIFY(!main->IsChildOpen(kResetModeKey));
    main->ShowChild(kResetModeKey);
    EXPECT_TRUE(main->IsChildOpen(kResetModeKey));

    // An editor that simply closes itself takes its frame with it.
    main->Child(kChannelTableKey)->close();
    // The frame is removed later as well, so its disappearance is waited for.
    ZB_WAIT_VERIFY(main->findChild<QMdiSubWindow*>("frmCommChInfo_Frame") == nullptr);
    EXPECT_FALSE(main->IsChildOpen(kChannelTableKey));
    main->TreeNodeClick("N1");
    // Opened again through the tree, the table is built a second time.
    EXPECT_EQ(tableMade, 2);
    // The rebuilt table and the reset mode window.
    EXPECT_EQ(Keys().size(), 2);
}

namespace {

// A port directory offering only ports 2 and 6, so the dialog can choose COM6.
struct TwoPorts : PortDirectory {
    std::vector<int> ListPorts() override { return {2, 6}; }
};

// Runs `act` on the modal dialog that opens next.
void OnNextDialog(const char* name, std::function<void(QWidget*)> act) {
    // A zero-delay timer fires once the modal dialog's event loop is running; a failed ASSERT
    // inside returns only from this lambda.
    QTimer::singleShot(0, [name, act] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        // An EXPECT, so act still runs and closes a wrongly named dialog instead of leaving it
        // open.
        EXPECT_EQ(dialog->objectName(), name);
        act(dialog);
    });
}

}  // namespace

TEST_F(MainWindow, ModalDialogsFromTheToolbar) {
    Open();
    TwoPorts ports;
    ctx.ports = &ports;
    OnNextDialog("FrmComSet", [](QWidget* d) {
        d->findChild<QComboBox*>("Combo1")->setCurrentText("COM6");
        d->findChild<QPushButton*>("CommandOK")->click();
    });
    // CommSet opens the port dialog; OK stores the chosen port number.
    main->ToolbarClick("CommSet");
    EXPECT_EQ(ctx.settings.ComPort, 6);
    // The status panel follows the new port.
    EXPECT_EQ(main->findChild<QLabel*>("sbStatusBar_Panel3")->text(), "COM6");

    OnNextDialog("FrmAbout2", [](QWidget* d) { d->findChild<QPushButton*>("cmdOK")->click(); });
    main->ToolbarClick("About");
    // The About dialog leaves the open children as they were.
    EXPECT_EQ(Keys(), QStringList{"frmCommChInfo"});  // the children are left as they were

    ctx.Rmg.Seller = "ZHANG";  // what an RMG read ends with
    OnNextDialog("FrmEMG", [](QWidget* d) {
        EXPECT_EQ(d->findChild<QLineEdit*>("Text1_11")->text(), "ZHANG");
        d->findChild<QPushButton*>("CommandClose")->click();
    });
    main->ShowEmbeddedMessage();
}

TEST_F(MainWindow, SaveDialogAddsTheDataFileSuffix) {
    Open();
    main->SetFileChooser(nullptr);  // the real dialog
    // A path typed with no suffix.
    const QString typed = Qs(dir / "radio");
    OnNextDialog("dlgCommonDialog", [typed](QWidget* d) {
        auto* dialog = qobject_cast<QFileDialog*>(d);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->nameFilters(), QStringList{"Data File (*.dat)"});
        dialog->selectFile(typed);
        // accept is invoked through the meta-object, as if OK had been pressed.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    Action("mnuFileSaveAs")->trigger();
    // The .dat suffix is added, and the .fre channel file is written beside it.
    EXPECT_TRUE(std::filesystem::exists(dir / "radio.dat"));
    EXPECT_TRUE(std::filesystem::exists(dir / "radio.fre"));
    EXPECT_EQ(Title(), "ZB_347RX[Data File:radio.dat]");
}

TEST_F(MainWindow, ProgressWindowOpensWithoutBlockingAndCloses) {
    Open();
    // With CommMode 1, the progress window takes the read title.
    ctx.link.CommMode = 1;
    // OpenProgress returns at once although the window is modal, so the caller keeps running.
    ui::FrmProgress* progress = main->OpenProgress();
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->isVisible());
    EXPECT_TRUE(progress->isModal());
    EXPECT_EQ(progress->windowTitle(), "Read data from radio");
    progress->ShowPercent(12);
    EXPECT_EQ(progress->findChild<QLabel*>("Label2")->text(), "12%");
    // A second open with a title reuses the window already there and retitles it.
    main->OpenProgress("Search for communication setting,please wait for a few minutes...");
    EXPECT_EQ(main->findChildren<ui::FrmProgress*>().size(), 1);  // never two at once
    EXPECT_EQ(main->Progress()->windowTitle(), "Search for communication setting,please wait for a few minutes...");
    main->CloseProgress();
    EXPECT_EQ(main->Progress(), nullptr);
    EXPECT_TRUE(main->findChildren<ui::FrmProgress*>().isEmpty());
    main->CloseProgress();  // nothing open: nothing happens
}
