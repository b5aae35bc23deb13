// The factory test mode against the simulated radio on a virtual clock.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>

#include "base/messages.h"
#include "link/link_engine.h"
#include "link/link_texts.h"
#include "testmode/testmode_engine.h"
#include "testmode/testmode_tables.h"
#include "testmode/testmode_texts.h"
#include "testmode_fixture.h"

namespace zb {
namespace {

using test::TestModeHarness;
using test::TestFreq;

// Builds a packet from ints, keeping the low 8 bits of each.
Bytes B(std::initializer_list<int> bytes) {
    Bytes out;
    for (int b : bytes) out.push_back(static_cast<uint8_t>(b));
    return out;
}

// The single byte the program writes after a reply it has read.
const Bytes kAck = B({0x06});

// ItemCode gives one code per item and level, 0 where the item has no such level. ValueLength is
// the value reply's length in wide and narrow mode. An item 0 or 16, or a level 6, gives 0.
TEST(TestModeTables, ItemCodesLevelsAndValueLengths) {
    struct Case {
        int item;
        std::vector<int> codes;  // by level; 0 where the item has none
        int wide, narrow;        // value reply length
    };
    const Case cases[] = {
        {1, {18, 48, 51, 49, 52, 50}, 6, 6},   {2, {20, 96, 99, 97, 100, 98}, 6, 6},
        {3, {24, 101, 0, 102, 0, 103}, 4, 1},  {6, {26, 111, 0, 112, 0, 113}, 4, 1},
        {7, {29, 0, 0, 0, 0, 0}, 1, 1},        {8, {31, 53, 0, 54, 0, 55}, 4, 4},
        {10, {12, 114, 0, 115, 0, 116}, 4, 1}, {15, {34, 0, 0, 0, 0, 0}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        for (int level = 0; level < kLevelCount; ++level) EXPECT_EQ(ItemCode(c.item, level), c.codes[level]);
        EXPECT_EQ(ValueLength(c.item, true), c.wide);
        EXPECT_EQ(ValueLength(c.item, false), c.narrow);
    }
    EXPECT_EQ(ItemCode(0, 0), 0);
    EXPECT_EQ(ItemCode(16, 0), 0);
    EXPECT_EQ(ItemCode(1, 6), 0);
}

// Every item level has its own byte: 10 to 21 for items 1 and 2, 28 to 61 for the rest.
TEST(TestModeTables, AlignmentLayoutUsesEveryValueByteOnce) {
    // A multiset, so an offset used twice would show up as a duplicate. The expected set is 12
    // bytes for items 1 and 2 (six levels each) plus 34 for the rest.
    std::multiset<int> offsets;
    for (int item = 1; item <= kAlignmentItemCount; ++item)
        for (int level = 0; level < kLevelCount; ++level)
            if (const int at = AlignmentOffset(item, level); at >= 0) offsets.insert(at);
    std::multiset<int> expected;
    for (int i = 10; i < 22; ++i) expected.insert(i);
    for (int i = 28; i < 62; ++i) expected.insert(i);
    EXPECT_EQ(offsets, expected);
}

// The expected exchange: "TUNING " awaits 1 byte, 0x02 awaits the 14-byte identification, and 0x05
// awaits 62 bytes, one past the highest alignment offset 61. Each reply is followed by the
// acknowledge, which itself awaits 1 byte.
TEST(TestModeEnter, SendsTheEnterSequenceAndOpensTheTestWindow) {
    TestModeHarness h;
    h.Enter();

    std::vector<Bytes> expected = {B({'T', 'U', 'N', 'I', 'N', 'G', ' '}), B({0x02}), kAck, B({0x05}), kAck};
    std::vector<int> thresholds = {1, 14, 1, 62, 1};
    // Every channel 1 to 16 is asked for with an 8-byte reply, then channel 1 once more. The final
    // packet sets signalling 1.
    for (int p : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 1}) {
        expected.insert(expected.end(), {B({0x10, p}), kAck});
        thresholds.insert(thresholds.end(), {8, 1});
    }
    expected.push_back(B({0x11, 0x01}));
    thresholds.push_back(1);
    EXPECT_EQ(h.sent, expected);
    EXPECT_EQ(h.thresholds, thresholds);

    EXPECT_EQ(h.testViews.testWindows, 1);
    // The channels read back match kTestFreqs, so only channels 1, 2 and 5 are listed and
    // channelsMatch is set.
    EXPECT_TRUE(h.tm.state.channelsMatch);
    const std::vector<TestChannel> channels = {
        {1, "28015000", "28015000"}, {2, "28500000", "28510000"}, {5, "29690000", "29690000"}};
    EXPECT_EQ(h.tm.state.channels, channels);
    EXPECT_EQ(h.link.state.CommMode, kModeTestMode);
    EXPECT_TRUE(h.line.IsOpen());
    EXPECT_TRUE(h.radio.test.active);
    EXPECT_TRUE(h.Messages().empty());
}

// The engine's handlers and timers keep the context of the first entry: the windows the program
// gives afterwards are the ones a later session opens and closes.
TEST(TestModeEnter, LaterWindowsAreTheOnesUsed) {
    // Replacing h.views between sessions must move the second session's window opening and ending
    // to later. The first views keep exactly one of each.
    TestModeHarness h;
    h.Enter();
    h.Queue(kFnLeave, 1);
    ASSERT_EQ(h.link.state.CommMode, kModeIdle);
    test::RecordingTestViews later;
    h.views = &later;
    h.Enter();
    h.Queue(kFnLeave, 1);
    EXPECT_EQ(later.testWindows, 1);
    EXPECT_EQ(later.ended, 1);
    EXPECT_EQ(h.testViews.testWindows, 1);
    EXPECT_EQ(h.testViews.ended, 1);
}

// The radio's test channels differ from the document's: the message, then the radio leaves
// test mode with signalling 1 and the port closes.
TEST(TestModeEnter, MismatchShowsTheMessageAndLeaves) {
    // Three kinds of mismatch: a different transmit frequency on channel 2, channel 2 missing, and
    // an extra channel 16. Each gives one critical message and no test window, then signalling 1
    // and 'E' as the last two packets.
    struct Case {
        const char* name;
        std::vector<TestFreq> radio;
    };
    const Case cases[] = {
        {"other frequency", {{1, "28015000", "28015000"}, {2, "28500000", "28520000"}, {5, "29690000", "29690000"}}},
        {"channel missing", {{1, "28015000", "28015000"}, {5, "29690000", "29690000"}}},
        {"channel more", {{1, "28015000", "28015000"}, {2, "28500000", "28510000"}, {5, "29690000", "29690000"},
                          {16, "28000000", "28000000"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestModeHarness h;
        // The radio's channels are cleared first, because SetRadioTestChannels only adds.
        // Otherwise the harness's channel 2 would survive the "channel missing" case.
        h.radio.test.channels = {};
        test::SetRadioTestChannels(h.radio, c.radio);
        h.Enter();

        ASSERT_EQ(h.prompter().messages.size(), 1u);
        EXPECT_EQ(h.prompter().messages[0].text, h.Text(msg::TestFrequencyMismatch));
        EXPECT_EQ(h.prompter().messages[0].icon, Icon::Critical);
        EXPECT_EQ(h.testViews.testWindows, 0);
        ASSERT_GE(h.sent.size(), 2u);
        EXPECT_EQ(h.sent[h.sent.size() - 2], B({0x11, 0x01}));
        EXPECT_EQ(h.sent.back(), B({'E'}));
        EXPECT_EQ(h.radio.counters.testModeLeaves, 1);
        EXPECT_FALSE(h.radio.test.active);
        EXPECT_EQ(h.link.state.CommMode, kModeIdle);
        EXPECT_FALSE(h.line.IsOpen());
        EXPECT_EQ(h.testViews.ended, 1);
    }
}

// Selecting a channel awaits the radio's 8-byte reply, then writes the acknowledge, which awaits 1
// byte.
TEST(TestModeFunctions, TestChannelIsOnePacketThenTheAcknowledge) {
    TestModeHarness h;
    h.Enter();
    h.Queue(kFnTestChannel, 5);
    EXPECT_EQ(h.sent, (std::vector<Bytes>{B({0x10, 0x05}), kAck}));
    EXPECT_EQ(h.thresholds, (std::vector<int>{8, 1}));
    EXPECT_EQ(h.radio.test.channel, 5);
    EXPECT_TRUE(h.link.state.sendList.Empty());  // the radio's acknowledge was awaited and came
    EXPECT_TRUE(h.Messages().empty());
}

// Item 1 is opened first, so a value can be set for it.
TEST(TestModeFunctions, SliderValueIsSentWithoutWaitingForAReply) {
    TestModeHarness h;
    h.Enter();
    h.Queue(kFnTune, 1);
    h.sent.clear();
    h.thresholds.clear();
    // 37 travels as 0x25 in the last byte. Threshold 0 means no reply is awaited, so the wait
    // timer stays off and the list is empty at once. The radio's working value for code 18 becomes
    // 37.
    QueueTestFunction(h.tm, kFnSetValue, ItemCode(1, 0), 37);
    EXPECT_EQ(h.sent, (std::vector<Bytes>{B({0x12, 0x20, 0x25})}));
    EXPECT_EQ(h.thresholds, (std::vector<int>{0}));
    EXPECT_FALSE(h.link.state.waitTimer->IsActive());
    EXPECT_TRUE(h.link.state.sendList.Empty());
    EXPECT_EQ(h.radio.test.working.at(18), 37);
    h.Run();
    EXPECT_TRUE(h.Messages().empty());
}

// Each function is a single packet that awaits one byte. Narrow precedes Wide and On precedes Off,
// so after the loop the radio ends wide and unkeyed, with signalling 7.
TEST(TestModeFunctions, SignallingBandwidthAndTransmitter) {
    struct Case {
        int function, a;
        Bytes packet;
    };
    const Case cases[] = {
        {kFnSignalling, 7, B({0x11, 0x07})}, {kFnNarrow, 0, B({'G'})},      {kFnWide, 0, B({'F'})},
        {kFnTransmitterOn, 0, B({0x08, 0x0E})}, {kFnTransmitterOff, 0, B({0x08, 0x0D})},
    };
    TestModeHarness h;
    h.Enter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function);
        h.Queue(c.function, c.a);
        EXPECT_EQ(h.sent, std::vector<Bytes>{c.packet});
        EXPECT_EQ(h.thresholds, std::vector<int>{1});
        EXPECT_TRUE(h.link.state.sendList.Empty());
        if (c.function == kFnTransmitterOn) {
            EXPECT_TRUE(h.radio.test.keyed);
        }
        if (c.function == kFnNarrow) {
            EXPECT_FALSE(h.radio.test.wide);
        }
    }
    EXPECT_EQ(h.radio.test.signalling, 7);
    EXPECT_TRUE(h.radio.test.wide);
    EXPECT_FALSE(h.radio.test.keyed);
    EXPECT_TRUE(h.Messages().empty());
}

// Tuning reads the whole alignment block (0x05, then the acknowledge) and selects item 8 with code
// 31, its code at level 0. Stored values are keyed by item code: 51 is item 1 at level 2 and 55 is
// item 8 at level 5. They land in alignment[item - 1][level].
TEST(TestModeFunctions, TuningReadsTheAlignmentAndOpensTheItemWindow) {
    TestModeHarness h;
    h.Enter();
    h.radio.test.stored[51] = 0x77;  // item 1 at Low'
    h.radio.test.stored[55] = 0x99;  // item 8 at High
    h.Queue(kFnTune, 8);
    EXPECT_EQ(h.sent, (std::vector<Bytes>{B({0x05}), kAck, B({31, 0x0D})}));
    EXPECT_EQ(h.testViews.itemWindows, 1);
    for (int item = 1; item <= kAlignmentItemCount; ++item)
        for (int level : ItemLevels(item))
            EXPECT_EQ(h.tm.state.alignment[item - 1][level], h.radio.StoredValue(ItemCode(item, level)))
                << "item " << item << " level " << level;
    EXPECT_EQ(h.tm.state.alignment[0][2], 0x77);
    EXPECT_EQ(h.tm.state.alignment[7][5], 0x99);
    EXPECT_EQ(h.radio.test.selected, 31);
}

// A level tab selects the item's code at that level and reads the item's value reply.
TEST(TestModeFunctions, LevelTabReadsTheValues) {
    struct Case {
        int item, level;
        bool wide;
        std::vector<int> values;  // by value 1 to 6 afterwards; -1: unchanged (0)
        int reading;
    };
    // Values come from a freshly made simulator, so the expectations do not depend on the harness
    // radio.
    const auto v = [](int code) { return sim::RadioSim().StoredValue(code); };
    const Case cases[] = {
        {1, 3, true, {v(18), v(48), v(51), v(49), v(52), v(50)}, 0},
        {4, 1, true, {0, v(36), 0, v(37), 0, v(38)}, 0},
        {4, 0, false, {0, 0, 0, 0, 0, 0}, v(24)},
        {13, 0, true, {0, 0, 0, 0, 0, 0}, v(33)},
    };
    // Each case needs a new harness, because narrow mode and the shown values would carry over
    // between cases.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        TestModeHarness h;
        h.Enter();
        if (!c.wide) h.Queue(kFnNarrow);
        const int code = ItemCode(c.item, c.level);
        const int length = ValueLength(c.item, c.wide);
        h.Queue(kFnLevel, code, length);
        // The code with 0x0D selects the level, 0x07 awaits the value reply of the item's length,
        // and the acknowledge awaits none.
        EXPECT_EQ(h.sent, (std::vector<Bytes>{B({code, 0x0D}), B({0x07}), kAck}));
        EXPECT_EQ(h.thresholds, (std::vector<int>{0, length, 0}));
        EXPECT_EQ(h.testViews.valuesShown, 1);
        EXPECT_EQ(h.tm.state.lastValueLength, length);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(h.tm.state.values[i], c.values[i]) << "value " << i + 1;
        EXPECT_EQ(h.tm.state.reading, c.reading);
        EXPECT_TRUE(h.Messages().empty());
    }
}

// Store writes code 96 (item 2, level 1) with 0x0E, making 200 the radio's stored value.
TEST(TestModeFunctions, StoreKeepsTheValueAndClosingKeepsWhatWasStored) {
    TestModeHarness h;
    h.Enter();
    h.Queue(kFnTune, 2);
    h.Queue(kFnLevel, ItemCode(2, 1), 6);
    h.Queue(kFnSetValue, ItemCode(2, 1), 200);
    h.Queue(kFnStore, ItemCode(2, 1));
    EXPECT_EQ(h.sent, std::vector<Bytes>{B({96, 0x0E})});
    EXPECT_EQ(h.radio.StoredValue(96), 200);

    h.Queue(kFnSetValue, ItemCode(2, 0), 11);  // set on the Test level, not stored
    // Closing item 2 selects and sends code 20 with 0x0E, yet the stored value for code 20 stays
    // at the simulator default despite the unstored 11. Stored code 96 keeps 200, and no item
    // stays selected.
    h.Queue(kFnCloseItem, 2);
    EXPECT_EQ(h.sent, (std::vector<Bytes>{B({20, 0x0D}), B({20, 0x0E})}));
    EXPECT_EQ(h.radio.StoredValue(96), 200);
    EXPECT_EQ(h.radio.StoredValue(20), sim::RadioSim().StoredValue(20));
    EXPECT_EQ(h.radio.test.selected, 0);
    EXPECT_TRUE(h.Messages().empty());
}

// Query sends the code with 0x0A. The one-byte reply becomes the reading, then the acknowledge
// follows.
TEST(TestModeFunctions, QueryShowsTheReading) {
    TestModeHarness h;
    h.Enter();
    h.radio.test.stored[34] = 0x42;
    h.Queue(kFnQuery, 34);
    EXPECT_EQ(h.sent, (std::vector<Bytes>{B({34, 0x0A}), kAck}));
    EXPECT_EQ(h.tm.state.reading, 0x42);
    EXPECT_EQ(h.testViews.valuesShown, 1);
}

// Leave 3 sends signalling 3 and then 'E'. Once the port is closed, QueueTestFunction returns
// false and adds nothing.
TEST(TestModeFunctions, LeaveEndsTestModeAndClosesThePort) {
    TestModeHarness h;
    h.Enter();
    h.Queue(kFnLeave, 3);
    EXPECT_EQ(h.sent, (std::vector<Bytes>{B({0x11, 0x03}), B({'E'})}));
    EXPECT_FALSE(h.radio.test.active);
    EXPECT_EQ(h.link.state.CommMode, kModeIdle);
    EXPECT_FALSE(h.line.IsOpen());
    EXPECT_TRUE(h.link.state.lastSucceeded);
    EXPECT_EQ(h.testViews.ended, 1);
    // With the port closed nothing more is queued.
    EXPECT_FALSE(QueueTestFunction(h.tm, kFnWide));
    EXPECT_TRUE(h.link.state.sendList.Empty());
}

// The radio answers "TUNING " but not 0x02. Retry sends 0x02 again, and Cancel after the second
// silence ends the session as failed; both questions offer Retry and Cancel.
TEST(TestModeRecovery, RetrySendsTheSamePacketAgainAndCancelEnds) {
    TestModeHarness h;
    h.radio.faults.silentInTestMode = true;
    h.prompter().answers = {Answer::Retry, Answer::Cancel};
    h.Enter();
    EXPECT_EQ(h.sent, (std::vector<Bytes>{B({'T', 'U', 'N', 'I', 'N', 'G', ' '}), B({0x02}), B({0x02})}));
    EXPECT_EQ(h.Messages(), (std::vector<std::string>(2, h.Text(msg::RetryQuestion))));
    EXPECT_EQ(h.prompter().messages[0].buttons, Buttons::RetryCancel);
    EXPECT_EQ(h.link.state.CommMode, kModeIdle);
    EXPECT_FALSE(h.line.IsOpen());
    EXPECT_TRUE(h.link.state.sendList.Empty());
    EXPECT_FALSE(h.link.state.lastSucceeded);
}

// Retry of a packet built from several entries sends the whole packet again.
TEST(TestModeRecovery, RetryRebuildsAPacketOfSeveralEntries) {
    // The retried channel packet goes out whole, with the same 8-byte threshold.
    TestModeHarness h;
    h.Enter();
    h.radio.faults.silentInTestMode = true;
    h.prompter().answers = {Answer::Retry, Answer::Cancel};
    h.Queue(kFnTestChannel, 2);
    EXPECT_EQ(h.sent, (std::vector<Bytes>{B({0x10, 0x02}), B({0x10, 0x02})}));
    EXPECT_EQ(h.thresholds, (std::vector<int>{8, 8}));
}

// An identification arriving in two pieces (as a real line delivers it) is read whole.
TEST(TestModeRecovery, IdentificationInPiecesIsReadWhole) {
    // This handler replaces the harness's, so thresholds go unrecorded. After 0x02 it delivers a
    // 14-byte identification in pieces of 8 and 6; the acknowledge that follows shows the pieces
    // were joined.
    TestModeHarness h;
    h.radio.faults.silentInTestMode = true;  // the test answers in its place
    h.prompter().answers = {Answer::Cancel};
    h.line.onWrite = [&](const Bytes& b) {
        h.sent.push_back(b);
        if (b != B({0x02})) return;
        Bytes id(14, ' ');
        id[0] = 'P';
        h.line.Deliver(Bytes(id.begin(), id.begin() + 8), 1);
        h.line.Deliver(Bytes(id.begin() + 8, id.end()), 3);
    };
    h.Enter();
    ASSERT_GE(h.sent.size(), 3u);
    EXPECT_EQ(h.sent[1], B({0x02}));
    EXPECT_EQ(h.sent[2], kAck);  // the whole identification matched
}

// The radio's late answer arrives while "Check Connection" is open: it is dropped, and Retry
// sends the request again.
TEST(TestModeRecovery, LateReplyWhileTheQuestionIsOpenIsDropped) {
    // whileOpen runs once, during the first question, because the exchange clears it. It delivers
    // a valid identification and advances the clock by 10.
    struct LatePrompter : ScriptedPrompter {
        using Prompter::Ask;
        Answer Ask(const Message& m) override {
            if (auto during = std::exchange(whileOpen, nullptr)) during();
            return ScriptedPrompter::Ask(m);
        }
        std::function<void()> whileOpen;
    } prompter;
    TestModeHarness h;
    h.radio.faults.silentInTestMode = true;
    h.link.prompter = &prompter;
    prompter.answers = {Answer::Retry, Answer::Cancel};
    prompter.whileOpen = [&] {
        Bytes id(14, ' ');
        id[0] = 'P';
        h.line.Deliver(id, 1);
        h.clock.Run(h.clock.now + 10);
    };
    h.Enter();
    // No acknowledge follows the second 0x02, so the identification delivered while the question
    // was open was dropped.
    EXPECT_EQ(h.sent, (std::vector<Bytes>{B({'T', 'U', 'N', 'I', 'N', 'G', ' '}), B({0x02}), B({0x02})}));
    EXPECT_EQ(prompter.messages.size(), 2u);
    EXPECT_EQ(h.link.state.CommMode, kModeIdle);
}

// Bytes the current entry does not wait for are ignored, and the reply timer still asks.
TEST(TestModeRecovery, StrayReplyLeavesTheReplyTimerRunning) {
    TestModeHarness h;
    h.radio.faults.silentInTestMode = true;
    h.prompter().answers = {Answer::Cancel};
    EnterTestMode(h.tm);
    // The 14 bytes of 'X' match the identification's length but not its content. They are ignored,
    // and the reply timer still raises the question, which is answered with Cancel.
    h.line.Deliver(Bytes(14, 'X'), 5);  // 14 bytes, but no identification
    h.Run();
    EXPECT_EQ(h.Messages(), std::vector<std::string>{h.Text(msg::RetryQuestion)});
    EXPECT_EQ(h.link.state.CommMode, kModeIdle);
}

// The silent radio keeps the entry entries queued. Queuing another entry overflows the list: the
// call returns false, kSlots - 1 entries remain, and the full message shows once.
TEST(TestModeQueue, FullListKeepsWhatFittedAndSaysSoOnce) {
    TestModeHarness h;
    h.radio.faults.silent = true;  // nothing is answered: the entries stay queued
    h.prompter().answers = {Answer::Cancel};
    EnterTestMode(h.tm);
    const int afterEnter = h.link.state.sendList.Count();
    EXPECT_FALSE(QueueTestFunction(h.tm, kFnEnter, 1));
    EXPECT_EQ(h.link.state.sendList.Count(), SendList::kSlots - 1);
    EXPECT_GT(afterEnter, 0);
    EXPECT_EQ(h.Messages(), std::vector<std::string>{"Comm List is full!"});
    // Running lets the reply timer's question take the Cancel answer and end the session.
    h.Run();
}

TEST(TestModeQueue, SendDoneOnAContinuationEntryIsAListError) {
    TestModeHarness h;
    h.radio.faults.silent = true;
    h.prompter().answers = {Answer::Cancel};
    EnterTestMode(h.tm);
    // The list is rebuilt from a single level step, and one Take consumes its first entry.
    h.link.state.sendList.Reset();
    for (const SendEntry& e : StepEntries(kFnLevel, 8, 31, 0, true)) h.link.state.sendList.Add(e);
    h.link.state.sendList.Take();  // the read index now on the continuation entry
    // Finishing a send while the read index sits on a continuation entry reports a list error and
    // empties the list.
    TestModeSendDone(h.tm);
    EXPECT_EQ(h.Messages(), std::vector<std::string>{"SendList Error!"});
    EXPECT_TRUE(h.link.state.sendList.Empty());
    h.Run();
}

TEST(TestModeStart, PortThatCannotOpenLeavesTestModeIdle) {
    TestModeHarness h;
    // The harness line has no port 7, so the open fails before anything is queued, leaving one
    // port error.
    h.link.settings.ComPort = 7;  // not present
    EnterTestMode(h.tm);
    EXPECT_EQ(h.link.state.CommMode, kModeIdle);
    EXPECT_EQ(h.Messages(), std::vector<std::string>{h.Text(msg::PortError)});
    EXPECT_TRUE(h.link.state.sendList.Empty());
}

// Every field set here differs from its start value, so the test shows that
// ApplyTestModeStartValues resets each one.
TEST(TestModeStart, StartValues) {
    TestModeState t;
    t.channels.push_back({3, "1", "2"});
    t.selectedChannel = 4;
    t.selectedSignalling = 9;
    t.selectedItem = 5;
    t.wide = false;
    t.pttOff = false;
    t.values.fill(7);
    ApplyTestModeStartValues(t);
    EXPECT_TRUE(t.channels.empty());
    EXPECT_EQ(t.selectedChannel, 1);
    EXPECT_EQ(t.selectedSignalling, 1);
    EXPECT_EQ(t.selectedItem, 0);
    EXPECT_TRUE(t.wide);
    EXPECT_TRUE(t.pttOff);
    EXPECT_EQ(t.values, (std::array<uint8_t, 6>{}));
}

}  // namespace
}  // namespace zb
