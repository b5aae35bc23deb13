// The factory test mode through its two windows, offscreen, against the simulated radio on a
// virtual clock: from mnuTest to leaving test mode.
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <string>
#include <vector>

#include "base/messages.h"
#include "core/testmode_fixture.h"
#include "link/link_texts.h"
#include "main_window_radio_fixture.h"
#include "testmode/testmode_engine.h"
#include "testmode/testmode_tables.h"
#include "testmode/ui/frm_test_mode.h"
#include "testmode/ui/frm_test_mode_para.h"

using namespace zb;
using namespace zb::test;

namespace {

struct TestModeWindowsTest : MainWindowRadioFixture {
    void BeforeOpen() override {
        SetDocumentTestFreqs(ctx.Doc, kTestFreqs);
        SetRadioTestChannels(radio, kTestFreqs);
    }
    // The windows still there (a closed window is deleted on the next turn of the event loop).
    ui::FrmTestMode* TestWindow() const {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return main->findChild<ui::FrmTestMode*>("FrmTestMode");
    }
    ui::FrmTestModePara* ItemWindow() const {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return main->findChild<ui::FrmTestModePara*>("FrmTestModePara");
    }
    template <class T>
    T* In(QWidget* w, const char* name) const {
        T* found = w->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void Click(QWidget* w, const char* name) {
        QTest::mouseClick(In<QPushButton>(w, name), Qt::LeftButton);
        clock.Run();
    }
    void Choose(QWidget* w, const char* name, int index) {
        auto* combo = In<QComboBox>(w, name);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        clock.Run();
    }
    // Test mode entered from the menu, up to the test window.
    ui::FrmTestMode* Enter() {
        Action("mnuTest")->trigger();
        clock.Run();
        return TestWindow();
    }
};

}  // namespace

TEST_F(TestModeWindowsTest, WholeSessionEndsWithTheValueStoredAndTheRadioReleased) {
    ui::FrmTestMode* w = Enter();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(In<QComboBox>(w, "Combo1_0")->count(), 3);
    EXPECT_EQ(In<QComboBox>(w, "Combo1_1")->count(), 9);
    EXPECT_EQ(In<QLabel>(w, "LabelRx")->text(), "28.015000");
    EXPECT_FALSE(In<QPushButton>(w, "CommandTune")->isEnabled());

    Choose(w, "Combo1_0", 2);  // test channel 5
    EXPECT_EQ(radio.test.channel, 5);
    EXPECT_EQ(In<QLabel>(w, "LabelTx")->text(), "29.690000");
    Choose(w, "Combo1_1", 4);  // signalling 5
    EXPECT_EQ(radio.test.signalling, 5);

    Click(w, "CommandPTT");
    EXPECT_TRUE(radio.test.keyed);
    auto* list = In<QListWidget>(w, "List1");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    EXPECT_TRUE(In<QPushButton>(w, "CommandTune")->isEnabled());
    Click(w, "CommandTune");  // releases the transmitter first
    EXPECT_FALSE(radio.test.keyed);

    ui::FrmTestModePara* para = ItemWindow();
    ASSERT_NE(para, nullptr);
    EXPECT_EQ(In<QTabWidget>(para, "SSTab1")->count(), 6);
    EXPECT_EQ(In<QSlider>(para, "Slider1_0")->value(), radio.StoredValue(18));
    In<QSlider>(para, "Slider1_0")->setValue(37);
    clock.Run();
    EXPECT_EQ(radio.test.working.at(18), 37);
    Click(para, "Command3");  // OK: store
    EXPECT_EQ(radio.StoredValue(18), 37);

    Click(para, "Command2");  // the item window keys the radio
    EXPECT_TRUE(radio.test.keyed);
    Click(w, "CommandClose");

    EXPECT_EQ(radio.StoredValue(18), 37);
    EXPECT_FALSE(radio.test.keyed);
    EXPECT_FALSE(radio.test.active);
    EXPECT_EQ(radio.counters.testModeLeaves, 1);
    EXPECT_EQ(ctx.link.CommMode, kModeIdle);
    EXPECT_FALSE(line.IsOpen());
    EXPECT_EQ(TestWindow(), nullptr);
    EXPECT_EQ(ItemWindow(), nullptr);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(TestModeWindowsTest, LevelTabShowsTheValueTheRadioReports) {
    ui::FrmTestMode* w = Enter();
    ASSERT_NE(w, nullptr);
    radio.test.stored[97] = 123;  // RF Low Power at Center
    auto* list = In<QListWidget>(w, "List1");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    Click(w, "CommandTune");
    ui::FrmTestModePara* para = ItemWindow();
    ASSERT_NE(para, nullptr);
    In<QTabWidget>(para, "SSTab1")->setCurrentIndex(3);
    clock.Run();
    EXPECT_EQ(radio.test.selected, 97);
    EXPECT_EQ(In<QSlider>(para, "Slider1_3")->value(), 123);
    EXPECT_EQ(radio.counters.valueSets, 0);  // showing a value does not set it
}

// A radio that stops answering: Cancel ends test mode, closes the port and the windows.
TEST_F(TestModeWindowsTest, CancelAfterTimeOutClosesTheWindowsAndThePort) {
    ui::FrmTestMode* w = Enter();
    ASSERT_NE(w, nullptr);
    radio.faults.silentInTestMode = true;
    prompts.answers = {Answer::Cancel};
    Click(w, "CommandNarrow");
    EXPECT_EQ(Shown(), std::vector<std::string>{Text(ctx, msg::RetryQuestion)});
    EXPECT_EQ(ctx.link.CommMode, kModeIdle);
    EXPECT_FALSE(line.IsOpen());
    EXPECT_EQ(TestWindow(), nullptr);
}

// The program closes while the radio transmits: it is released and leaves test mode at once.
TEST_F(TestModeWindowsTest, ClosingTheProgramReleasesTheTransmitter) {
    ui::FrmTestMode* w = Enter();
    ASSERT_NE(w, nullptr);
    Click(w, "CommandPTT");
    ASSERT_TRUE(radio.test.keyed);
    main->close();
    EXPECT_FALSE(radio.test.keyed);
    EXPECT_FALSE(radio.test.active);
    EXPECT_EQ(ctx.link.CommMode, kModeIdle);
    EXPECT_FALSE(line.IsOpen());
    EXPECT_EQ(TestWindow(), nullptr);
}

// Closing the item window with the transmitter keyed releases it and leaves the item.
TEST_F(TestModeWindowsTest, ClosingTheItemWindowReleasesTheTransmitter) {
    ui::FrmTestMode* w = Enter();
    ASSERT_NE(w, nullptr);
    auto* list = In<QListWidget>(w, "List1");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(11)).center());
    Click(w, "CommandTune");
    ui::FrmTestModePara* para = ItemWindow();
    ASSERT_NE(para, nullptr);
    EXPECT_EQ(para->findChild<QTabWidget*>("SSTab1"), nullptr);  // battery warning: a read-out
    Click(para, "Command2");
    EXPECT_TRUE(radio.test.keyed);
    Click(para, "Command4");  // Cancel
    EXPECT_FALSE(radio.test.keyed);
    EXPECT_EQ(radio.test.selected, 0);
    EXPECT_EQ(ItemWindow(), nullptr);
    EXPECT_TRUE(radio.test.active);  // the test window stays, and so does test mode
    EXPECT_TRUE(Shown().empty());
}

// Tuning another item while an item window is open: the old item is left before the new one is
// selected, so the radio ends with the new item selected and its window open.
TEST_F(TestModeWindowsTest, TuningAnotherItemLeavesTheOldOneFirst) {
    ui::FrmTestMode* w = Enter();
    ASSERT_NE(w, nullptr);
    auto* list = In<QListWidget>(w, "List1");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    Click(w, "CommandTune");
    ASSERT_NE(ItemWindow(), nullptr);
    EXPECT_EQ(radio.test.selected, 18);  // RF High Power

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    Click(w, "CommandTune");
    EXPECT_EQ(radio.test.selected, 20);  // RF Low Power, not left unselected
    ui::FrmTestModePara* para = ItemWindow();
    ASSERT_NE(para, nullptr);
    EXPECT_EQ(para->windowTitle(), "RF Low Power");
    EXPECT_TRUE(Shown().empty());
}

namespace {

// Items tuned with polling on: the polls are made fast (every 10 ms) so that many fall due
// while the radio has not answered yet.
struct TestModePolling : TestModeWindowsTest {
    ui::FrmTestModePara* TuneWithPolling(ui::FrmTestMode* w) {
        auto* list = In<QListWidget>(w, "List1");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        Click(w, "CommandTune");
        ui::FrmTestModePara* para = ItemWindow();
        if (para == nullptr) return nullptr;
        In<QTimer>(para, "TimerGetPara")->setInterval(10);
        Click(para, "Command1");  // Start
        return para;
    }
    int ListFull() const {
        const std::vector<std::string> shown = Shown();
        return static_cast<int>(std::count(shown.begin(), shown.end(), std::string("Comm List is full!")));
    }
};

// A prompter whose Retry/Cancel question stays open a while, as a message box does, with the
// event loop (and the poll timer) running meanwhile.
struct SlowQuestion : ScriptedPrompter {
    using ScriptedPrompter::Ask;
    Answer Ask(const Message& m) override {
        if (m.buttons == Buttons::RetryCancel) {
            queuedBefore = list->Count();
            QTest::qWait(600);
            queuedAfter = list->Count();
        }
        return ScriptedPrompter::Ask(m);
    }
    const SendList* list = nullptr;
    int queuedBefore = -1;
    int queuedAfter = -1;
};

}  // namespace

// Key repeat on a slider while Start polls: the value sets of the item coalesce, the list never
// fills and the radio gets the slider's last value.
TEST_F(TestModePolling, SliderKeyRepeatWhilePollingNeverFillsTheList) {
    ui::FrmTestMode* w = Enter();
    ASSERT_NE(w, nullptr);
    ui::FrmTestModePara* para = TuneWithPolling(w);
    ASSERT_NE(para, nullptr);
    auto* slider = In<QSlider>(para, "Slider1_0");
    slider->setFocus();
    const int sets = radio.counters.valueSets;
    ASSERT_TRUE(QTest::qWaitFor([&] { return TestFunctionWaiting(ctx.link.sendList, kFnQuery); }, 5000));
    for (int i = 0; i < 150; ++i) {
        QTest::keyClick(slider, Qt::Key_Right);
        if (i % 10 == 0) QTest::qWait(15);  // polls fall due; the radio answers nothing yet
    }
    const int target = slider->value();
    EXPECT_LE(ctx.link.sendList.Count(), 12);
    Click(para, "Command1");  // Stop
    clock.Run();
    EXPECT_EQ(ListFull(), 0);
    EXPECT_EQ(radio.test.working.at(18), target);
    EXPECT_LE(radio.counters.valueSets - sets, 12) << "one set per poll at most, not one per key";
}

// A silent radio while polling: no poll is queued while "Check Connection. Retry or Cancel?" is
// open, and "Comm List is full!" never piles up on it.
TEST_F(TestModePolling, NoPollsPileUpWhileTheConnectionQuestionIsOpen) {
    SlowQuestion slow;
    slow.list = &ctx.link.sendList;
    ui::FrmTestMode* w = Enter();
    ASSERT_NE(w, nullptr);
    ui::FrmTestModePara* para = TuneWithPolling(w);
    ASSERT_NE(para, nullptr);
    ctx.prompter = &slow;
    radio.faults.silentInTestMode = true;
    slow.answers = {Answer::Cancel};
    // A poll goes out and gets no answer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return TestFunctionWaiting(ctx.link.sendList, kFnQuery); }, 5000));
    clock.Run();       // the reply timer asks
    ctx.prompter = &ctx.defaultPrompter;
    ASSERT_GE(slow.queuedBefore, 0) << "the question was not asked";
    EXPECT_EQ(slow.queuedAfter, slow.queuedBefore);
    int full = 0;
    for (const Message& m : slow.messages) full += m.text == "Comm List is full!";
    EXPECT_EQ(full, 0);
    EXPECT_EQ(ctx.link.CommMode, kModeIdle);  // Cancel ended test mode
}

// Exit in test mode with unsaved changes asks first; Cancel leaves test mode running as it was.
TEST_F(TestModeWindowsTest, ExitAsksBeforeLeavingTestMode) {
    ui::FrmTestMode* w = Enter();
    ASSERT_NE(w, nullptr);
    Click(w, "CommandPTT");
    ASSERT_TRUE(radio.test.keyed);
    ctx.Doc.Data.OptionSettings.ResetSelect[1] = 17;  // an unsaved change
    prompts.answers = {Answer::Cancel};
    EXPECT_FALSE(main->close());
    EXPECT_EQ(Shown().back(), "File has been modify,save it now?");
    EXPECT_TRUE(radio.test.active);
    EXPECT_TRUE(radio.test.keyed);
    EXPECT_EQ(ctx.link.CommMode, kModeTestMode);
    EXPECT_NE(TestWindow(), nullptr);

    prompts.answers = {Answer::No};
    EXPECT_TRUE(main->close());
    EXPECT_FALSE(radio.test.keyed);
    EXPECT_FALSE(radio.test.active);
    EXPECT_EQ(ctx.link.CommMode, kModeIdle);
}

// Both windows open over the window they belong to, inside the screen's available area.
TEST_F(TestModeWindowsTest, TestWindowsOpenOverTheirOwnerWithinTheScreen) {
    main->setGeometry(200, 150, 500, 400);
    ui::FrmTestMode* w = Enter();
    ASSERT_NE(w, nullptr);
    const QRect screen = w->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(w->frameGeometry()));
    EXPECT_LE((w->frameGeometry().center() - main->frameGeometry().center()).manhattanLength(), 10);
    auto* list = In<QListWidget>(w, "List1");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    Click(w, "CommandTune");
    ui::FrmTestModePara* para = ItemWindow();
    ASSERT_NE(para, nullptr);
    EXPECT_TRUE(screen.contains(para->frameGeometry()));
    EXPECT_LE((para->frameGeometry().center() - w->frameGeometry().center()).manhattanLength(), 10);
}

namespace {

// Neither the document nor the radio has test channels: the radio ends on channel 16, which has
// no frequency.
struct TestModeWithoutChannels : TestModeWindowsTest {
    void BeforeOpen() override { SetDocumentTestFreqs(ctx.Doc, {}); }
};

}  // namespace

TEST_F(TestModeWithoutChannels, PttNeverKeysBeforeTheRadioConfirmedATestChannel) {
    ui::FrmTestMode* w = Enter();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(In<QComboBox>(w, "Combo1_0")->count(), 0);
    auto* ptt = In<QPushButton>(w, "CommandPTT");
    EXPECT_FALSE(ptt->isEnabled());
    emit ptt->clicked();  // even when reached some other way
    clock.Run();
    EXPECT_FALSE(radio.test.keyed);
    EXPECT_TRUE(ctx.testMode.pttOff);
    EXPECT_FALSE(ptt->isChecked());
}
