// The virtual radio: its line delivers the device's answers through the event loop, and the
// main window reads and writes it through its menus as it would a radio on the cable.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <fstream>

#include "app/edit_history.h"
#include "app/link_wiring.h"
#include "base/qt/qt_timer.h"
#include "link/link_radio_commands.h"
#include "link/link_texts.h"
#include "link/packets.h"
#include "link/port_numbers.h"
#include "link/qt/qt_port_directory.h"
#include "link/qt/qt_serial_line.h"
#include "link/qt/virtual_radio.h"
#include "main_window_fixture.h"
#include "support/qt_wait.h"

using namespace zb;
using namespace zb::test;

namespace {

// Answers every write with the bytes queued for it.
struct ScriptedDevice : VirtualDevice {
    // Replies handed out front first, one per write; once the queue is empty a write gets no
    // reply.
    std::vector<Bytes> answers;
    // Every write the device received, in order, so a test can count what actually reached it.
    std::vector<Bytes> fed;
    // Counts `Reset` calls; the tests expect one for each `Open` of the line.
    int resets = 0;
    Bytes Feed(const Bytes& in) override {
        fed.push_back(in);
        if (answers.empty()) return {};
        Bytes a = answers.front();
        answers.erase(answers.begin());
        return a;
    }
    void Reset() override { ++resets; }
};

// Drains the line with `ReadAll` in each `OnReceive`, so the bytes of one delivery end up as one
// entry of `received`.
struct Listener : SerialListener {
    SerialLine* line = nullptr;
    std::vector<Bytes> received;
    int sendDone = 0;
    void OnReceive() override { received.push_back(line->ReadAll()); }
    void OnSendDone() override { ++sendDone; }
};

}  // namespace

TEST(VirtualRadioLine, AnswersArriveThroughTheEventLoopOnceTheThresholdIsReached) {
    ScriptedDevice device;
    device.answers = {{0x57, 0x00}, {0x10, 0x20}};
    VirtualRadioLine line(device);
    Listener listener;
    listener.line = &line;
    line.SetListener(&listener);
    ASSERT_TRUE(line.Open({5, 0, 1}, nullptr));
    EXPECT_EQ(device.resets, 1);

    // The first reply is 2 bytes, below the threshold of 3, so it is held back. The second write's
    // reply makes 4 bytes, and one `OnReceive` then delivers all four together.
    line.SetReceiveThreshold(3);
    line.Write({'R', 0, 0, 1});
    EXPECT_EQ(device.fed.size(), 1u);  // the device has it at once...
    EXPECT_TRUE(listener.received.empty());  // ...but nothing comes back inside Write
    // `sendDone` shows the event loop has run since the write, so an empty `received` here means
    // the bytes are being held, not merely late.
    ZB_WAIT_VERIFY(listener.sendDone == 1);
    EXPECT_TRUE(listener.received.empty());  // 2 bytes, threshold 3: still waiting
    line.Write({0x06});
    ZB_WAIT_VERIFY(!listener.received.empty());
    EXPECT_EQ(listener.received, (std::vector<Bytes>{{0x57, 0x00, 0x10, 0x20}}));
}

TEST(VirtualRadioLine, AnAnswerInFlightIsDroppedWhenTheLineCloses) {
    ScriptedDevice device;
    device.answers = {{0x06}, {0x06}};
    VirtualRadioLine line(device, 1);
    Listener listener;
    listener.line = &line;
    line.SetListener(&listener);
    ASSERT_TRUE(line.Open({5, 0, 1}, nullptr));
    // This write's reply is still pending when `Close` runs. After the reopen, the 20 ms wait
    // shows it is neither delivered nor left for `ReadAll`.
    line.Write({'P'});
    line.Close();
    line.Write({'P'});  // closed: not sent
    EXPECT_EQ(device.fed.size(), 1u);
    ASSERT_TRUE(line.Open({5, 0, 1}, nullptr));  // reopened before the old answer was due
    // The reopen resets the device a second time.
    EXPECT_EQ(device.resets, 2);
    QTest::qWait(20);
    EXPECT_TRUE(listener.received.empty());
    EXPECT_EQ(line.ReadAll(), Bytes{});
}

namespace {

// The main window on the virtual radio with the program's own timers and event loop.
struct VirtualRadioWindow : MainWindowFixture {
    PortNumbers numbers;
    // The port directory and the system line share one `PortNumbers` with the virtual radio built
    // over them.
    QtPortDirectory systemPorts{numbers};
    QtSerialLine systemLine{numbers};
    QtTimerFactory timers;
    std::unique_ptr<VirtualRadio> virtualRadio;
    std::unique_ptr<LinkRadioCommands> commands;

    void SetUp() override {
        MainWindowFixture::SetUp();
        systemPorts.SetOnlyAddedDevices(true);  // no real ports in a test
        // The timers and the port number go into `ctx` before the virtual radio and the commands
        // are built from `LinkContextOf(ctx)`.
        ctx.timers = &timers;
        ctx.settings.ComPort = 1;
        virtualRadio =
            std::make_unique<VirtualRadio>(LinkContextOf(ctx), systemLine, &systemPorts, &numbers, 0);
        commands = std::make_unique<LinkRadioCommands>(LinkContextOf(ctx));
        Open();
        main->SetRadioCommands(commands.get());
    }
    void TearDown() override {
        MainWindowFixture::TearDown();
        // The line, the port directory and the timer factory are members of this fixture, so `ctx`
        // drops its pointers to them and the link's timers before the fixture is destroyed.
        ctx.line = nullptr;
        ctx.ports = nullptr;
        ctx.link.waitTimer.reset();
        ctx.link.writeTimer.reset();
    }
    // Runs a menu command to the end of its conversation.
    void Run(const char* item) {
        // Cleared so the messages checked after the command come only from this run.
        prompts.messages.clear();
        Action(item)->trigger();
        // Spins the loop without qWaitFor's 10 ms naps, which would cost one per reply.
        auto done = [&] { return ctx.link.CommMode == 0 && !(ctx.link.writeTimer && ctx.link.writeTimer->IsActive()); };
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < 30'000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_TRUE(done());
    }
    // Scans each entry of `Channels` in turn and returns the first record marked valid, or null if
    // there is none.
    ChannelRecord* FirstValidChannel() {
        for (auto& entry : ctx.Doc.Channels)
            for (auto& ch : entry)
                if (ch.Valid != 0) return &ch;
        return nullptr;
    }
};

}  // namespace

TEST_F(VirtualRadioWindow, IsTheConfiguredPortAndReadsAsAFreshRadio) {
    EXPECT_EQ(ctx.ports->ListPorts(), std::vector<int>{virtualRadio->Port()});
    EXPECT_EQ(ctx.settings.ComPort, virtualRadio->Port());
    const Codeplug fresh = ctx.Doc;
    // Emptied so that the equality check afterwards proves the read rebuilt the channels.
    ctx.Doc.Channels = {};  // the read must bring the channels back
    Run("mnuReadFromRadio");
    EXPECT_EQ(Shown().back(), Text(ctx, msg::ReadCompleted));
    EXPECT_EQ(virtualRadio->Radio().counters.readRequests, 1 + 247);
    EXPECT_TRUE(ctx.Doc.Channels == fresh.Channels);
    EXPECT_EQ(main->Progress(), nullptr);
}

TEST_F(VirtualRadioWindow, PortListNamesItAndAReadStartsAFreshUndoHistory) {
    EXPECT_EQ(ctx.ports->Describe(virtualRadio->Port(), kEnglish), "(virtual radio)");
    // A noted edit makes undo possible. After a read followed by `NoteEdits`, the history must be
    // empty again.
    ctx.Doc.Data.OptionSettings.ResetSelect[1] = 7;
    main->NoteEdits();
    EXPECT_TRUE(main->History().CanUndo());
    Run("mnuReadFromRadio");
    main->NoteEdits();
    EXPECT_FALSE(main->History().CanUndo());
    EXPECT_EQ(ui::Std(main->windowTitle()).front(), '*');  // a read document is not saved
}

TEST_F(VirtualRadioWindow, WhatTheMenuWritesTheMenuReadsBack) {
    ChannelRecord* ch = FirstValidChannel();
    ASSERT_NE(ch, nullptr);
    // The value written here is overwritten locally before the read. Finding it again afterwards
    // shows it came back from the radio.
    ch->RxFreq.Set("28765000");
    Run("mnuWriteToRadio");
    EXPECT_EQ(Shown().back(), Text(ctx, msg::WriteCompleted));
    EXPECT_EQ(virtualRadio->Radio().counters.blocksReceived, 984);

    ch = FirstValidChannel();
    ch->RxFreq.Set("28000000");
    Run("mnuReadFromRadio");
    EXPECT_EQ(Shown().back(), Text(ctx, msg::ReadCompleted));
    ch = FirstValidChannel();
    ASSERT_NE(ch, nullptr);
    EXPECT_EQ(ch->RxFreq.Raw(), "28765000");
}

TEST(VirtualRadio, ImageFileReplacesTheMemoryOnlyWhenItIsARadioImage) {
    TempDir dir;
    AppContext ctx;
    ScriptedDevice unused;
    VirtualRadioLine system(unused);
    // Built without a port directory or port numbers; `Port` still reports 1.
    VirtualRadio radio(LinkContextOf(ctx), system, nullptr, nullptr, 0);
    EXPECT_EQ(radio.Port(), 1);
    const auto before = radio.Radio().memory;

    std::string error;
    {
        std::ofstream(dir / "short.img", std::ios::binary) << std::string(100, 'x');
    }
    // The 100-byte file is rejected with an error that names its size. The missing file also
    // fails, and neither attempt changes the memory.
    EXPECT_FALSE(radio.LoadImage(dir / "short.img", &error));
    EXPECT_NE(error.find("100 bytes"), std::string::npos) << error;
    EXPECT_FALSE(radio.LoadImage(dir / "missing.img", &error));
    EXPECT_TRUE(radio.Radio().memory == before);

    std::string image(16384, '\x11');
    {
        std::ofstream(dir / "radio.img", std::ios::binary) << image;
    }
    // A 16384-byte file is accepted and fills the memory, so every byte reads back as `0x11`.
    ASSERT_TRUE(radio.LoadImage(dir / "radio.img", &error)) << error;
    EXPECT_EQ(radio.Radio().memory[0x1234], 0x11);
    // `ctx` is destroyed after `radio` and `system`, so its line and port pointers are cleared
    // first.
    ctx.line = nullptr;
    ctx.ports = nullptr;
}
