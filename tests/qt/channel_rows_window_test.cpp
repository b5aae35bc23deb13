// Row selection and row commands of the channel table, driven by real clicks and keys: the
// channel-number column, Shift+Up/Down, Ctrl+C/X/V and Delete with and without an open cell
// box, the context menu, and the Edit menu items of the main window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest/QTest>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/channels_wiring.h"
#include "app/context.h"
#include "app/ui/editor_windows.h"
#include "channels/channel_edit.h"
#include "channels/freq_rules.h"
#include "channels/ui/channel_table_window.h"
#include "channels/ui/set_for_selected_dialog.h"
#include "codeplug/text_util.h"
#include "main_window_fixture.h"
#include "support/qt_find.h"
#include "support/qt_wait.h"

using namespace zb;

namespace {

// Channel number -> receive frequency (stored form) of a group.
using Layout = std::map<int, std::string>;

// Maps each channel number of group g to its cleaned receive-frequency text, reading the first
// UsedChannels slots of column g, so expectations compare contents whatever the slot order; after
// Make({{2, "28.1"}}) it yields {2: "28100000"}.
Layout ChannelsOf(const AppContext& ctx, int g) {
    Layout out;
    for (int j = 0; j < UsedChannels(ctx.Doc.Data, g); ++j)
        out[ctx.Doc.Channels[j][g].ChNo] = CleanText(ctx.Doc.Channels[j][g].RxFreq);
    return out;
}

// Waits for the popup menu or modal dialog that the next step opens and acts on it.
void WhenOpen(std::function<void(QWidget*)> act) {
    // A zero-timeout shot runs from the event loop, so it fires once the next step has opened its
    // menu or dialog and is blocking inside that widget's own loop; run at once it would find
    // nothing open.
    QTimer::singleShot(0, [act] {
        QWidget* w = QApplication::activePopupWidget();
        if (w == nullptr) w = QApplication::activeModalWidget();
        // An ASSERT inside the lambda returns only from the lambda: the failure is recorded, but
        // the step that opened the widget goes on waiting.
        ASSERT_NE(w, nullptr);
        act(w);
    });
}

// Triggers a menu entry the way the keyboard does: the named action is made active and Return is
// pressed on the menu, which also ends the blocking popup so the caller's step returns.
void ChooseMenuAction(QWidget* popup, const char* name) {
    auto* menu = qobject_cast<QMenu*>(popup);
    ASSERT_NE(menu, nullptr);
    QAction* action = menu->findChild<QAction*>(name);
    ASSERT_NE(action, nullptr) << name;
    menu->setActiveAction(action);
    QTest::keyClick(menu, Qt::Key_Return);
}

// Marks groups 1 and 11 valid, sets the reset selection, gives roger-beep sequence 1 a repeat
// count and a tone, and clears the system clipboard so no test sees text another left behind.
class ChannelRowsWindow : public ::testing::Test {
protected:
    AppContext ctx;
    std::unique_ptr<frmCommChInfo> window;

    ChannelRowsWindow() {
        ctx.Doc.Data.Groups[0].Valid = 1;
        ctx.Doc.Data.Groups[10].Valid = 1;
        ctx.Doc.Data.OptionSettings.ResetSelect = {1, 1, 11, 1};
        ctx.Doc.Data.RogerBeepTones[0].RecycleTimes = 1;
        ctx.Doc.Data.RogerBeepTones[0].Tone[0] = {100, 10};
        QApplication::clipboard()->clear();
    }
    // Resetting in the body destroys the window before any member, so ctx, which the window was
    // built from and registered in, is whole during its teardown.
    ~ChannelRowsWindow() override { window.reset(); }

    // Empties group g and adds the channels in the order given; each megahertz text goes through
    // ParseFreq and FormatFreqHz, and the parse result is dereferenced, so every text passed must
    // parse.
    void Make(const std::vector<std::pair<int, const char*>>& channels, int g = 0) {
        ctx.Doc.Data.Groups[g].ChannelCount = 0;
        for (const auto& [ch, mhz] : channels)
            AddChannel(ctx.Doc, ctx.identity, ch, g, FormatFreqHz(ParseFreq(mhz)->wholeHz));
    }
    // Registers the window as ctx.channelViews and waits until row 1's receive box has the focus,
    // the state every test starts from.
    void Open() {
        window = std::make_unique<frmCommChInfo>(ChannelWindowContextOf(ctx));
        ctx.channelViews = window.get();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        ZB_WAIT_VERIFY(Text1()->hasFocus());  // row 1, column 1 opens its box
    }
    QTableWidget* Grid() const { return test::FindControl<QTableWidget>(window.get(), "MSFlexGrid1"); }
    QLineEdit* Text1() const { return test::FindControl<QLineEdit>(window.get(), "Text1"); }
    // Rows are 1-based and turned into model row row-1; columns are taken as they are, with 0 the
    // channel-number column, so CellCenter(20, 0) is model row 19, column 0. Scrolling first keeps
    // the rect inside the viewport, where a click lands.
    QPoint CellCenter(int row, int col) const {
        const QModelIndex index = Grid()->model()->index(row - 1, col);
        Grid()->scrollTo(index);
        return Grid()->visualRect(index).center();
    }
    // Clicks the number cell; Shift extends from the anchor and Ctrl toggles one row, as the
    // selection tests check.
    void ClickNumber(int row, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, mods, CellCenter(row, 0));
    }
    void ClickCell(int row, int col) { QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, CellCenter(row, col)); }
    // Goes to whatever has the focus, so the same key reaches the open box or, with it closed, the
    // table.
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, mods);
    }
    // The right press first lets the table move its cursor or keep its selection; the context-menu
    // event is then delivered directly. The menu blocks, so its action must be queued with
    // WhenOpen before calling this.
    void RightClick(int row, int col) {
        const QPoint pos = CellCenter(row, col);
        QTest::mousePress(Grid()->viewport(), Qt::RightButton, {}, pos);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, pos, Grid()->viewport()->mapToGlobal(pos));
        QApplication::sendEvent(Grid()->viewport(), &menu);
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (const Message& m : ctx.defaultPrompter.messages) out.push_back(m.text);
        return out;
    }
    // Rows are 1-based, in ascending order as the expectations show.
    std::vector<int> Selected() const { return window->SelectedRows(); }
    bool BoxOpen() const { return !Text1()->isHidden(); }
};

}  // namespace

TEST_F(ChannelRowsWindow, NumberCellsAndShiftArrowsSelectRowsWithoutOpeningABox) {
    Make({{2, "28.1"}, {5, "28.2"}});
    Open();
    // Row 3 holds no channel, yet its number selects it without opening a box.
    ClickNumber(3);
    EXPECT_EQ(Selected(), (std::vector<int>{3}));
    EXPECT_FALSE(BoxOpen());
    EXPECT_TRUE(Grid()->hasFocus());
    EXPECT_EQ(window->CurrentRow(), 3);
    ClickNumber(6, Qt::ShiftModifier);
    EXPECT_EQ(Selected(), (std::vector<int>{3, 4, 5, 6}));
    ClickNumber(4, Qt::ControlModifier);
    EXPECT_EQ(Selected(), (std::vector<int>{3, 5, 6}));
    // A plain click starts a new anchor at 8; two Shift+Up grow the range to 6..8 with the cursor
    // at 6, and Shift+Down from there shrinks it toward the anchor, leaving 7 and 8.
    ClickNumber(8);
    Key(Qt::Key_Up, Qt::ShiftModifier);
    Key(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(Selected(), (std::vector<int>{6, 7, 8}));
    EXPECT_EQ(window->CurrentRow(), 6);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Selected(), (std::vector<int>{7, 8}));
    EXPECT_FALSE(BoxOpen());

    // A cell of its own ends the selection and opens the box as before.
    ClickCell(5, 1);
    // Clicking a data cell clears every selected row.
    EXPECT_TRUE(Selected().empty());
    ZB_WAIT_VERIFY(Text1()->hasFocus());
    // Shift+Down in the box selects from its row, committing it first.
    Key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Selected(), (std::vector<int>{5, 6}));
    EXPECT_FALSE(BoxOpen());
    // The box held row 5's value unchanged, so the commit before selecting alters no channel and
    // shows no message.
    EXPECT_EQ(ChannelsOf(ctx, 0), (Layout{{2, "28100000"}, {5, "28200000"}}));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ChannelRowsWindow, ScrollingLeavesSelectedRowsAndTheCursorAlone) {
    Make({{2, "28.1"}});
    Open();
    ClickNumber(3);
    QWidget* viewport = Grid()->viewport();
    const QPoint at = viewport->rect().center();
    // A delta of -120 is one wheel notch downward.
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
    ZB_WAIT_VERIFY(Grid()->rowAt(0) > 0);
    QTest::qWait(20);  // the scroll handling runs one turn later
    EXPECT_EQ(window->CurrentRow(), 3);
    EXPECT_EQ(Selected(), (std::vector<int>{3}));
    EXPECT_FALSE(BoxOpen());
}

TEST_F(ChannelRowsWindow, CopyAndPasteByKeyGoThroughTheSystemClipboard) {
    Make({{2, "28.1"}, {5, "28.2"}, {9, "28.3"}});
    ctx.Doc.Channels[1][0].DecTone = 7;
    Open();
    ClickNumber(2);
    ClickNumber(5, Qt::ControlModifier);
    Key(Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith("Location\tName\tFrequency\tDuplex")) << copied.toStdString();
    // A header line plus one line for each of the two rows gives three line ends.
    EXPECT_EQ(copied.count('\n'), 3);

    // Pasting at an empty row inserts the copied rows in order from there: channels 2 and 5 become
    // 20 and 21.
    ClickNumber(20);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ChannelsOf(ctx, 0), (Layout{{2, "28100000"}, {5, "28200000"}, {9, "28300000"},
                                          {20, "28100000"}, {21, "28200000"}}));
    EXPECT_EQ(Selected(), (std::vector<int>{20, 21}));  // the pasted rows
    EXPECT_EQ(window->CellText(21, 1), "28.200000");
    EXPECT_EQ(window->CellText(21, 3), window->CellText(5, 3));
    EXPECT_TRUE(Messages().empty());

    // Text from another program: one frequency a line under a header, pasted over channel 9.
    QApplication::clipboard()->setText("Frequency\r\n29.5\r\n");
    ClickNumber(9);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ChannelsOf(ctx, 0).at(9), "29500000");
    EXPECT_EQ(window->CellText(9, 1), "29.500000");
}

TEST_F(ChannelRowsWindow, WithACellBoxOpenTheClipboardKeysStayDiscarded) {
    Make({{2, "28.1"}, {5, "28.2"}});
    Open();
    QApplication::clipboard()->setText("Frequency\n29.5\n29.6\n");
    ClickCell(2, 1);
    ZB_WAIT_VERIFY(Text1()->hasFocus());
    const QString before = Text1()->text();
    // Each clipboard key is swallowed while the box is open: box text, document and clipboard all
    // stay as they were.
    for (Qt::Key key : {Qt::Key_V, Qt::Key_X, Qt::Key_C}) Key(key, Qt::ControlModifier);
    EXPECT_EQ(Text1()->text(), before);
    EXPECT_EQ(ChannelsOf(ctx, 0), (Layout{{2, "28100000"}, {5, "28200000"}}));
    EXPECT_EQ(QApplication::clipboard()->text(), "Frequency\n29.5\n29.6\n");
    // Delete in the box edits the box, not the rows.
    Text1()->setCursorPosition(0);
    Key(Qt::Key_Delete);
    EXPECT_EQ(Text1()->text(), before.mid(1));
    EXPECT_EQ(ChannelsOf(ctx, 0).size(), 2u);
}

TEST_F(ChannelRowsWindow, DeleteAsksForSeveralRowsAndKeepsChannelsTheRulesKeep) {
    Make({{3, "28.1"}, {4, "28.2"}, {9, "28.3"}, {12, "28.4"}});
    Open();
    // Without a selection Delete on the table deletes nothing (the box of row 3 is closed by
    // clicking its number and then the selection ended by a click on the row's cell).
    ClickNumber(3);
    ClickCell(3, 1);
    ZB_WAIT_VERIFY(Text1()->hasFocus());
    // Shift+Down commits the box and selects rows 3 and 4; the two Ctrl clicks then toggle both
    // off, leaving the table focused with nothing selected.
    Key(Qt::Key_Down, Qt::ShiftModifier);  // closes the box: rows 3 and 4 selected
    ClickNumber(3, Qt::ControlModifier);
    ClickNumber(4, Qt::ControlModifier);
    ASSERT_TRUE(Selected().empty());
    ASSERT_TRUE(Grid()->hasFocus());
    Key(Qt::Key_Delete);
    EXPECT_EQ(ChannelsOf(ctx, 0).size(), 4u);
    EXPECT_TRUE(Messages().empty());

    ClickNumber(3);
    // Rows 3 through 9 are selected, seven rows, but the question counts only the three that hold
    // channels: 3, 4 and 9.
    ClickNumber(9, Qt::ShiftModifier);
    ctx.defaultPrompter.answers = {Answer::No};
    Key(Qt::Key_Delete);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "Delete the 3 selected channels?");
    EXPECT_EQ(ChannelsOf(ctx, 0).size(), 4u);

    // With Yes, channels 3 and 4 go and channel 9 stays under the protection rule, which the last
    // message names.
    ctx.defaultPrompter.answers = {Answer::Yes};
    Key(Qt::Key_Delete);
    EXPECT_EQ(ChannelsOf(ctx, 0), (Layout{{9, "28300000"}, {12, "28400000"}}));
    EXPECT_EQ(Messages().back(),
              "Kept: 9. Channels 9 and 19 and the last channel of a group are never deleted.");
    EXPECT_EQ(window->CellText(3, 1), "");

    // One row: no question.
    const std::size_t shown = Messages().size();
    // A single selected row is deleted without a question, so the message count stays the same;
    // channel 9 is then the only one left.
    ClickNumber(12);
    Key(Qt::Key_Delete);
    EXPECT_EQ(ChannelsOf(ctx, 0), (Layout{{9, "28300000"}}));
    EXPECT_EQ(Messages().size(), shown);
}

TEST_F(ChannelRowsWindow, CutCopiesThenDeletes) {
    Make({{3, "28.1"}, {4, "28.2"}});
    Open();
    ClickNumber(4);
    // Cut copies row 4 to the clipboard first, which the paste at row 30 then proves.
    Key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(ChannelsOf(ctx, 0), (Layout{{3, "28100000"}}));
    ClickNumber(30);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ChannelsOf(ctx, 0), (Layout{{3, "28100000"}, {30, "28200000"}}));
}

TEST_F(ChannelRowsWindow, APasteWithRefusedRowsChangesNothingUnlessAccepted) {
    Make({{3, "28.1"}});
    Open();
    QApplication::clipboard()->setText("Frequency\n27.0\n28.5021\n");
    ClickNumber(10);
    ctx.defaultPrompter.answers = {Answer::No};
    Key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(Messages().size(), 1u);
    const std::string report = Messages()[0];
    EXPECT_NE(report.find("line 2: receive frequency 27.0 MHz is outside the band"), std::string::npos) << report;
    EXPECT_NE(report.find("line 3: receive frequency 28.502100 MHz is taken as 28.500000 MHz"), std::string::npos)
        << report;
    EXPECT_TRUE(report.ends_with("Paste the other rows?")) << report;
    EXPECT_EQ(ChannelsOf(ctx, 0), (Layout{{3, "28100000"}}));

    ctx.defaultPrompter.answers = {Answer::Yes};
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ChannelsOf(ctx, 0), (Layout{{3, "28100000"}, {11, "28500000"}}));

    // Nothing usable: reported, nothing asked.
    QApplication::clipboard()->setText("just words\n");
    Key(Qt::Key_V, Qt::ControlModifier);
    // Nothing usable gives an Ok-only notice rather than a Yes/No question.
    EXPECT_EQ(ctx.defaultPrompter.messages.back().buttons, Buttons::Ok);
    EXPECT_EQ(ChannelsOf(ctx, 0).size(), 2u);
}

TEST_F(ChannelRowsWindow, TheContextMenuOffersEveryCommandInTheUsersLanguage) {
    Make({{2, "28.3"}, {5, "28.1"}, {6, "28.2"}});
    Open();
    QStringList names, texts;
    WhenOpen([&](QWidget* popup) {
        for (QAction* a : popup->findChildren<QAction*>())
            if (!a->objectName().isEmpty()) names << a->objectName(), texts << a->text();
        ChooseMenuAction(popup, "actRowInsert");
    });
    // Inserting at row 5 shifts channels 5 and 6 down to 6 and 7 and leaves row 5 empty.
    RightClick(5, 1);  // a row outside the selection: the cursor goes there, no box opens
    EXPECT_EQ(names, (QStringList{"actRowCut", "actRowCopy", "actRowPaste", "actRowDelete", "actRowInsert",
                                  "actRowMoveUp", "actRowMoveDown", "actRowSort", "actRowSetForSelected"}));
    EXPECT_EQ(texts[4], "&Insert Row");
    EXPECT_EQ(ChannelsOf(ctx, 0), (Layout{{2, "28300000"}, {6, "28100000"}, {7, "28200000"}}));
    EXPECT_EQ(window->CellText(5, 1), "");
    EXPECT_EQ(window->CellText(6, 1), "28.100000");

    // Move Up on a selection keeps the selection with its rows.
    ClickNumber(6);
    ClickNumber(7, Qt::ShiftModifier);
    WhenOpen([](QWidget* popup) { ChooseMenuAction(popup, "actRowMoveUp"); });
    // Rows 6 and 7 move up to 5 and 6, and the selection follows them.
    RightClick(6, 2);  // inside the selection: it stays
    EXPECT_EQ(ChannelsOf(ctx, 0), (Layout{{2, "28300000"}, {5, "28100000"}, {6, "28200000"}}));
    EXPECT_EQ(Selected(), (std::vector<int>{5, 6}));

    // The language is read when the menu is built, so the next popup shows the Chinese captions.
    ctx.settings.LanguageIndex = kChinese;
    WhenOpen([&](QWidget* popup) {
        texts.clear();
        for (QAction* a : popup->findChildren<QAction*>())
            if (!a->objectName().isEmpty()) texts << a->text();
        ChooseMenuAction(popup, "actRowSort");
    });
    // Sorting renumbers from channel 1 in receive-frequency order: 28.1, 28.2 and 28.3 MHz become
    // channels 1, 2 and 3.
    RightClick(10, 1);
    EXPECT_EQ(texts[7], "按接收频率排序(&S)");
    EXPECT_EQ(ChannelsOf(ctx, 0), (Layout{{1, "28100000"}, {2, "28200000"}, {3, "28300000"}}));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ChannelRowsWindow, SetForSelectedAppliesOneValueToTheSelectedChannels) {
    Make({{2, "28.3"}, {5, "28.1"}, {6, "28.2"}});
    Open();
    ClickNumber(2);
    // Rows 2 to 5 are four rows, as the dialog's count shows, though only channels 2 and 5 exist
    // among them.
    ClickNumber(5, Qt::ShiftModifier);
    WhenOpen([](QWidget* w) {
        auto* dialog = qobject_cast<FrmSetForSelected*>(w);
        ASSERT_NE(dialog, nullptr);
        auto* column = dialog->findChild<QComboBox*>("cboColumn");
        column->setCurrentIndex(column->findText("QT/DQT Enc"));
        auto* value = dialog->findChild<QComboBox*>("cboValue");
        value->setCurrentIndex(value->findText("D023N"));
        EXPECT_EQ(dialog->findChild<QLabel*>("lblRows")->text(), "Rows: 4");
        QTest::mouseClick(dialog->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    });
    // The command blocks in the modal dialog, which is why the dialog's steps are queued with
    // WhenOpen beforehand.
    window->RunRowCommand(RowCommand::SetForSelected);
    EXPECT_EQ(window->CellText(2, 4), "D023N");
    EXPECT_EQ(window->CellText(5, 4), "D023N");
    EXPECT_EQ(window->CellText(6, 4), "OFF");
    EXPECT_EQ(window->CellText(3, 4), "");  // empty rows stay empty

    // A frequency outside the band is refused once, and nothing changes.
    WhenOpen([](QWidget* w) {
        auto* column = w->findChild<QComboBox*>("cboColumn");
        column->setCurrentIndex(column->findText("TX FreQuency"));
        // 31 MHz is outside the band, so one warning is shown and row 2's transmit frequency stays
        // 28.300000.
        QTest::keyClicks(w->findChild<QLineEdit*>("txtValue"), "31");
        QTest::mouseClick(w->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    });
    window->RunRowCommand(RowCommand::SetForSelected);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Frequency is out of range."}));
    EXPECT_EQ(window->CellText(2, 2), "28.300000");
}

TEST_F(ChannelRowsWindow, AVfoHasNoRowCommands) {
    Make({{2, "28.3"}});
    ctx.Doc.Data.CurrentGroup = kVfoAGroup;
    ctx.Doc.Data.VfoA.RxFreq.Set("28500000");
    Open();
    // Opening shows the band-0 tab with the VFO when it is the current group.
    ASSERT_EQ(ctx.Doc.Data.CurrentGroup, kVfoAGroup);
    ClickNumber(1);
    // In the VFO view a number click selects nothing, and any row command answers with a single
    // refusal.
    EXPECT_TRUE(Selected().empty());
    window->RunRowCommand(RowCommand::SortByRx);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Row commands work on the channel groups 1..20, not on a VFO."}));
}

// ---- the Edit menu of the main window ---------------------------------------------------

namespace {

// Builds the main window from the fixture's context, registers the editor windows and runs
// Form_Load, which opens the channel table found by its object name.
struct EditMenuRows : test::MainWindowFixture {
    void OpenWithTable() {
        main = std::make_unique<ui::frmMain>(ctx);
        ui::RegisterEditorWindows(main->Children());
        main->Form_Load();
        main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    }
    frmCommChInfo* Table() const { return main->findChild<frmCommChInfo*>("frmCommChInfo"); }
};

}  // namespace

TEST_F(EditMenuRows, EditMenuItemsActOnTheTablesRows) {
    OpenWithTable();
    frmCommChInfo* table = Table();
    ASSERT_NE(table, nullptr);
    // Group 1 of the new document holds channel 1 on 28.015 MHz (its box is open).
    ASSERT_EQ(ctx.Doc.Data.CurrentGroup, 0);
    ASSERT_EQ(ChannelsOf(ctx, 0), (Layout{{1, "28015000"}}));
    // The frequencies are passed already in megahertz text; the table is not told about these
    // direct edits, so SetGridData redraws it.
    for (auto [ch, mhz] : {std::pair{3, "28.300000"}, std::pair{4, "28.100000"}})
        AddChannel(ctx.Doc, ctx.identity, ch, 0, mhz);
    table->SetGridData();
    auto* grid = table->findChild<QTableWidget*>("MSFlexGrid1");
    // Model row 3 is table row 4, and column 0 is its number cell.
    const QModelIndex number = grid->model()->index(3, 0);  // row 4
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(number).center());
    ASSERT_EQ(table->SelectedRows(), (std::vector<int>{4}));

    // Moving row 4 up swaps channels 3 and 4, so 28.1 MHz becomes channel 3 and stays selected.
    Action("mnuRowMoveUp")->trigger();
    EXPECT_EQ(ChannelsOf(ctx, 0), (Layout{{1, "28015000"}, {3, "28100000"}, {4, "28300000"}}));
    EXPECT_EQ(table->SelectedRows(), (std::vector<int>{3}));
    // Inserting at row 3 pushes channels 3 and 4 down to 4 and 5.
    Action("mnuRowInsert")->trigger();  // at the selected row 3
    EXPECT_EQ(ChannelsOf(ctx, 0), (Layout{{1, "28015000"}, {4, "28100000"}, {5, "28300000"}}));
    Action("mnuRowSort")->trigger();
    EXPECT_EQ(ChannelsOf(ctx, 0), (Layout{{1, "28015000"}, {2, "28100000"}, {3, "28300000"}}));
    Action("mnuRowCopy")->trigger();  // row 3 is still selected
    // The copied line for channel 3 has an empty name field between the number and the frequency.
    EXPECT_TRUE(QApplication::clipboard()->text().contains("\n3\t\t28.300000\t"));
    EXPECT_TRUE(Shown().empty());

    // The items stand at the end of the Edit menu, in both languages.
    QStringList items;
    for (QAction* a : main->findChild<QMenu*>("mnuEdit")->actions())
        if (!a->isSeparator() && a->objectName().startsWith("mnuRow")) items << a->objectName();
    EXPECT_EQ(items.join(' ').toStdString(),
              "mnuRowCut mnuRowCopy mnuRowPaste mnuRowDelete mnuRowInsert mnuRowMoveUp mnuRowMoveDown "
              "mnuRowSort mnuRowSetForSelected");
    EXPECT_EQ(Action("mnuRowPaste")->text(), "&Paste\tCtrl+V");
    EXPECT_TRUE(Action("mnuRowPaste")->shortcut().isEmpty());  // the keys belong to the table

    // A closed table is opened; nothing else happens.
    main->CloseAllChildren();
    const Layout before = ChannelsOf(ctx, 0);
    Action("mnuRowDelete")->trigger();
    EXPECT_NE(Table(), nullptr);
    EXPECT_EQ(ChannelsOf(ctx, 0), before);
}
