// The DTMF window: its lists, the ID and stun code boxes and the autodial memory grid.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QMessageBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/ui/gui_prompter.h"
#include "codeplug/text_util.h"
#include "features/dtmf_rules.h"
#include "features/ui/frm_dtmf.h"
#include "qt/service_windows_fixture.h"

using namespace zb;
using namespace zb::ui;

namespace {

// Fixture over the shared service window fixture; dtmf aliases the DtmfSettings record inside
// settings, so tests set fields through it before Open and read back what the window stored.
struct DtmfWindow : test::ServiceWindowFixture {
    DtmfSettingsRecord& dtmf = settings.DtmfSettings;

    // Zeroes DtmfMemoryCount first, so the memory starts empty, then hands each (row, text) pair
    // to StoreMemoryRow in the listed order.
    void SetMemory(std::vector<std::pair<int, std::string>> rows) {
        settings.DtmfMemoryCount = 0;
        for (const auto& [row, text] : rows) StoreMemoryRow(settings, row, text);
    }
    // Collects the Row of the first DtmfMemoryCount entries in storage order, so tests can check
    // order as well as content, e.g. {1, 5, 2} after row 2 is added last.
    std::vector<int> MemoryRows() const {
        std::vector<int> rows;
        for (int i = 0; i < settings.DtmfMemoryCount; ++i) rows.push_back(settings.DtmfMemory[static_cast<std::size_t>(i)].Row);
        return rows;
    }
    // Switches TabStrip1 to page `tab`; tests do this before focusing a box or clicking a cell on
    // that page.
    void ShowTab(int tab) { test::FindControl<QTabWidget>(window.get(), "TabStrip1")->setCurrentIndex(tab); }
};

}  // namespace

TEST_F(DtmfWindow, ShowsEveryListAndBoxOfTheNewDocumentWithoutChangingIt) {
    // Copy taken before opening, so the final comparison proves that opening, showing and closing
    // changed no setting.
    const OptionSettingsRecord before = settings;
    Open<FrmDTMF>();
    EXPECT_EQ(window->windowTitle(), "DTMF");
    // shown and counts are indexed by list number k, one entry per list; list 4 has 17 items, and
    // its last, at index 16, is checked as "16s" below.
    const char* shown[] = {"6", "0", "100", "0", "D Code", "Off", "10", "Off", "Off", "TX Inhibit"};
    const int counts[] = {4, 4, 19, 4, 17, 7, 16, 3, 3, 2};
    for (int k = 0; k < FrmDTMF::kListCount; ++k) {
        EXPECT_EQ(List(k)->currentText().toStdString(), shown[k]) << k;
        EXPECT_EQ(List(k)->count(), counts[k]) << k;
    }
    EXPECT_EQ(List(4)->itemText(16), "16s");
    EXPECT_TRUE(test::FindControl<QCheckBox>(window.get(), "Check1_0")->isChecked());
    EXPECT_EQ(Box("Text1_0")->text(), "000");
    EXPECT_EQ(Box("Text1_1")->text(), "");
    window->close();
    EXPECT_EQ(settings, before);
}

TEST_F(DtmfWindow, ListsAndCheckBoxesStoreTheirFields) {
    dtmf.DtmfSpeed = 9;  // out of range: the first item shows, the value stays until a pick
    dtmf.GroupCode = '#';
    Open<FrmDTMF>();
    EXPECT_EQ(List(0)->currentText(), "6");
    EXPECT_EQ(dtmf.DtmfSpeed, 9);
    EXPECT_EQ(List(5)->currentText(), "#");

    // One row per list pick: the list, the item text to select, the int16_t field that pick must
    // write and the value expected there, so one loop covers every list; e.g. "150" in list 2
    // stores 15 and "1000" stores 100.
    struct Pick {
        int list;
        const char* text;
        int16_t DtmfSettingsRecord::*field;
        int16_t stored;
    };
    const Pick picks[] = {
        {0, "15", &DtmfSettingsRecord::DtmfSpeed, 3},
        {1, "500", &DtmfSettingsRecord::FirstDigitTime, 2},
        {2, "150", &DtmfSettingsRecord::FirstDigitDelay, 15},
        {2, "1000", &DtmfSettingsRecord::FirstDigitDelay, 100},
        {3, "1000", &DtmfSettingsRecord::StarHashTone, 3},
        {4, "16s", &DtmfSettingsRecord::DCodeAssignment, 16},
        {5, "*", &DtmfSettingsRecord::GroupCode, '*'},
        {5, "Off", &DtmfSettingsRecord::GroupCode, 0},
        {6, "15", &DtmfSettingsRecord::AutoResetTimer, 15},
        {7, "Continuous", &DtmfSettingsRecord::CallAlert, 2},
        {8, "ID Code", &DtmfSettingsRecord::Transpond, 2},
        {9, "TX/RX Inhibit", &DtmfSettingsRecord::StunType, 1},
    };
    // findText gives the item's index and setCurrentIndex fires the window's change handler; the
    // field is read right after each pick, so a handler writing the wrong field fails at that row.
    for (const Pick& p : picks) {
        List(p.list)->setCurrentIndex(List(p.list)->findText(p.text));
        EXPECT_EQ(dtmf.*p.field, p.stored) << p.list << " " << p.text;
    }
    ShowTab(0);
    // Space toggles the check box as a key press would; Check1_0 sits on page 0 and Check1_1 on
    // page 1, hence each ShowTab.
    QTest::keyClick(test::FindControl<QCheckBox>(window.get(), "Check1_0"), Qt::Key_Space);
    EXPECT_EQ(dtmf.DtmfSideTone, 0);
    ShowTab(1);
    QTest::keyClick(test::FindControl<QCheckBox>(window.get(), "Check1_1"), Qt::Key_Space);
    EXPECT_EQ(dtmf.ClearToTranspond, 1);
}

TEST_F(DtmfWindow, IdCodeOfTwoDigitsIsRefusedAndTheBoxResetTo000) {
    dtmf.IdCode.Set("456");
    Open<FrmDTMF>();
    ShowTab(1);
    QLineEdit* id = Box("Text1_0");
    // Typing then moving the focus to the stun box is what commits the ID box; a two-digit code is
    // refused, the box shows "000" and the stored code keeps "456" padded with spaces to 10.
    TypeAndLeave(id, "12", Box("Text1_1"));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Invalid Data"});
    EXPECT_EQ(id->text(), "000");
    EXPECT_EQ(dtmf.IdCode.Raw(), "456       ");

    TypeAndLeave(id, "9a#8 7", Box("Text1_1"));  // only the digits get in
    EXPECT_EQ(id->text(), "987");
    EXPECT_EQ(dtmf.IdCode.Raw(), "987       ");
    EXPECT_EQ(Messages().size(), 1u);
    // Leaving the box unchanged stores nothing and says nothing.
    id->setFocus();
    Box("Text1_1")->setFocus();
    EXPECT_EQ(Messages().size(), 1u);
}

// With real message boxes: the box of "Invalid Data" takes the focus from the ID box, and that
// second leave must not store the "000" put there in place of the refused code. Each way of
// committing the box is tried.
TEST_F(DtmfWindow, RefusedIdCodeKeepsTheStoredCodeWithRealMessageBoxes) {
    // The real prompter replaces the default, so true modal QMessageBox windows open; the default
    // is put back after the loop.
    GuiPrompter gui(ctx);
    ctx.prompter = &gui;
    int boxes = 0;
    // Presses OK on every message box, counting them, until the test ends.
    QTimer presser;
    // A modal message box blocks in its own event loop, so OK can only be pressed from a timer
    // that polls every 5 ms for the active modal widget.
    QObject::connect(&presser, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++boxes;
            box->button(QMessageBox::Ok)->click();
        }
    });
    presser.start(5);
    // The three ways to commit the ID box; each must raise exactly one "Invalid Data" and keep the
    // stored code.
    const std::vector<std::pair<const char*, std::function<void(FrmDTMF&)>>> commits = {
        {"another box", [this](FrmDTMF&) { Box("Text1_1")->setFocus(Qt::MouseFocusReason); }},
        {"commit of pending edits", [](FrmDTMF& w) { w.CommitPendingEdits(); }},
        {"closing the window", [](FrmDTMF& w) { w.close(); }},
    };
    for (const auto& [name, commit] : commits) {
        SCOPED_TRACE(name);
        // The stored code and the box count are reset each round, so each commit path is judged on
        // its own.
        dtmf.IdCode.Set("456");
        boxes = 0;
        auto* w = Open<FrmDTMF>();
        ShowTab(1);
        QLineEdit* id = Box("Text1_0");
        id->setFocus(Qt::MouseFocusReason);
        id->selectAll();
        QTest::keyClicks(id, "12");
        commit(*w);
        // QTRY_COMPARE keeps processing events until the timer has pressed the first box.
        QTRY_COMPARE(boxes, 1);
        QTest::qWait(50);  // time for any second leave of the box
        EXPECT_EQ(boxes, 1);
        EXPECT_EQ(dtmf.IdCode.Raw(), "456       ");
        // After close the window is hidden, so the refocus check runs only for the first two
        // commits.
        if (w->isVisible()) {
            // Leaving the box again without typing stores nothing either.
            id->setFocus(Qt::MouseFocusReason);
            Box("Text1_1")->setFocus(Qt::MouseFocusReason);
            EXPECT_EQ(dtmf.IdCode.Raw(), "456       ");
        }
        // Destroying the window is one more leave of the box; the stored code must still be "456".
        window.reset();
        EXPECT_EQ(dtmf.IdCode.Raw(), "456       ");
    }
    ctx.prompter = &ctx.defaultPrompter;
}

TEST_F(DtmfWindow, StunCodeTakesDtmfSymbolsInCapitalsAndNoPaste) {
    Open<FrmDTMF>();
    ShowTab(1);
    QLineEdit* stun = Box("Text1_1");
    // x and e are dropped and a becomes A; the stored field is "A1#*", one NUL, then spaces to 10.
    TypeAndLeave(stun, "a1#x*e", Box("Text1_0"));
    EXPECT_EQ(stun->text(), "A1#*");
    EXPECT_EQ(dtmf.StunCode.Raw(), std::string("A1#*\0     ", 10));

    // Ctrl+V, a middle click and the missing context menu are each ways of pasting "999"; the text
    // must stay "A1#*".
    QApplication::clipboard()->setText("999");
    stun->setFocus();
    QTest::keyClick(stun, Qt::Key_V, Qt::ControlModifier);
    QTest::mouseClick(stun, Qt::MiddleButton);
    EXPECT_EQ(stun->text(), "A1#*");
    EXPECT_EQ(stun->contextMenuPolicy(), Qt::NoContextMenu);

    // Ten symbols fill the field exactly, so the raw value has no NUL or padding.
    TypeAndLeave(stun, "0123456789", Box("Text1_0"));
    EXPECT_EQ(dtmf.StunCode.Raw(), "0123456789");
}

TEST_F(DtmfWindow, ClearingMemoryRow3OfRows135LeavesRows1And5InOrder) {
    SetMemory({{1, "111"}, {3, "333"}, {5, "555"}});
    Open<FrmDTMF>();
    ShowTab(2);
    EXPECT_EQ(Cell(3, 1), "333");
    EXPECT_EQ(Cell(5, 1), "555");
    ClickCell(3, 1);
    QLineEdit* box = Box("Text1_2");
    ASSERT_TRUE(box->isVisible());
    EXPECT_EQ(box->text(), "333");
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    // Clicking another cell commits the row being left; the emptied row 3 loses its entry while
    // rows 1 and 5 keep their order.
    ClickCell(6, 1);  // leaving row 3 for row 6
    EXPECT_EQ(MemoryRows(), (std::vector<int>{1, 5}));
    EXPECT_EQ(Cell(3, 1), "");

    // Row 6 was entered but left empty: no entry for it.
    ClickCell(2, 1);
    EXPECT_EQ(MemoryRows(), (std::vector<int>{1, 5}));
    // Letters are capitalised; the new row 2 is appended after rows 1 and 5 rather than sorted,
    // and stored at index 2 as "D*0", one NUL, then spaces to 16.
    QTest::keyClicks(Box("Text1_2"), "d*0");
    ClickCell(1, 1);
    EXPECT_EQ(MemoryRows(), (std::vector<int>{1, 5, 2}));
    EXPECT_EQ(Cell(2, 1), "D*0");
    EXPECT_EQ(settings.DtmfMemory[2].Digits.Raw(), std::string("D*0\0            ", 16));
}

TEST_F(DtmfWindow, AMemoryEditIsStoredWhenTheWindowCloses) {
    Open<FrmDTMF>();
    ShowTab(2);
    ClickCell(1, 1);
    // Seventeen digits are typed but the box keeps 16; closing the window alone commits them.
    QTest::keyClicks(Box("Text1_2"), "12345678901234567");  // the box holds 16
    window->close();
    ASSERT_EQ(settings.DtmfMemoryCount, 1);
    EXPECT_EQ(settings.DtmfMemory[0].Digits.Raw(), "1234567890123456");
}

TEST_F(DtmfWindow, AnotherProgramTakingTheFocusStoresNothing) {
    Open<FrmDTMF>();
    ShowTab(1);
    QLineEdit* id = Box("Text1_0");
    id->setFocus();
    QTest::keyClicks(id, "12");  // too short, but not left inside the program
    // Clearing the active window stands for another program taking the focus; the ID box was not
    // selected first, so "12" was appended to "000", giving "00012".
    QApplication::setActiveWindow(nullptr);
    QTest::qWait(30);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(id->text(), "00012");
    QApplication::setActiveWindow(window.get());

    ShowTab(2);
    ClickCell(1, 1);
    QTest::keyClicks(Box("Text1_2"), "7");
    QApplication::setActiveWindow(nullptr);
    QTest::qWait(30);
    EXPECT_EQ(settings.DtmfMemoryCount, 0);
    QApplication::setActiveWindow(window.get());
    // Only a leave inside the program commits the pending "7" of row 1.
    ClickCell(2, 1);  // leaving the row inside the program stores it
    EXPECT_EQ(ShownMemoryRow(settings, 1), "7");
}
