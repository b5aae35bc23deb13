// Undo and redo of the document: the history against a model of the document, the step names
// in both languages, typing merged into one step, the fields undo leaves alone.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/channels_wiring.h"
#include "app/context.h"
#include "app/edit_history.h"
#include "channels/channel_edit.h"

using namespace zb;

namespace {

// Groups 1 and 11 valid, channels 1, 5 and 9 in group 1.
std::unique_ptr<AppContext> SmallDocument() {
    // Every group is named BAND1 to BAND20, but only groups 0 and 10 are marked valid.
    auto ctx = std::make_unique<AppContext>();
    Codeplug& doc = ctx->Doc;
    for (int g = 0; g < kGroupCount; ++g) doc.Data.Groups[g].Name.Set("BAND" + std::to_string(g + 1));
    doc.Data.Groups[0].Valid = 1;
    doc.Data.Groups[10].Valid = 1;
    // Channels 1, 5 and 9 are added to group index 0.
    for (int ch : {1, 5, 9}) AddChannel(ctx->Doc, ctx->identity, ch, 0, "28.500000");
    return ctx;
}

// A missing step prints as "(none)", so the comparisons never dereference null.
std::string En(const StepLabel* step) { return step ? StepText(*step, kEnglish) : "(none)"; }
std::string Zh(const StepLabel* step) { return step ? StepText(*step, kChinese) : "(none)"; }

struct EditHistoryTest : ::testing::Test {
    std::unique_ptr<AppContext> ctx = SmallDocument();
    Codeplug& doc = ctx->Doc;
};

// One random user action through the rule operations, like the windows make them. (Typed
// texts, whose letters merge into one step, have a test of their own.)
void RandomEdit(AppContext& ctx, std::mt19937& rng) {
    // Both bounds are inclusive.
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    Codeplug& doc = ctx.Doc;
    const ChannelEditContext edit = ChannelEditContextOf(ctx);
    // Eight cases with two of them for RX edits, so frequency edits come up twice as often.
    switch (pick(0, 7)) {
        case 0:
        case 1: {
            // The shown group is 0 or 10, the two valid groups; channel edits go to the shown
            // group.
            ctx.Doc.Data.CurrentGroup = static_cast<int16_t>(pick(0, 1) * 10);
            const std::string freq = "28." + std::to_string(pick(100, 999)) + "000";
            // The channel number is drawn from 1 to 40, so the edit can hit a channel that does
            // not yet exist.
            EditChannelField(edit, pick(1, 40), kFieldRxFreq, freq);
            break;
        }
        case 2: EditChannelField(edit, pick(1, 40), pick(0, 1) ? kFieldScan : kFieldBusyFlag, pick(0, 1)); break;
        case 3: EditChannelField(edit, pick(1, 40), kFieldDecTone, pick(0, 120)); break;
        // Group 0 is never touched, so the group shown at 0 stays valid.
        case 4: doc.Data.Groups[pick(1, 19)].Valid = static_cast<int16_t>(pick(0, 1)); break;
        case 5: doc.Data.OptionSettings.OptionFeatures.Tot = static_cast<int16_t>(pick(0, 30)); break;
        case 6: doc.Data.RogerBeepTones[pick(0, 7)].Tone[pick(0, 13)].ToneFreq = static_cast<int16_t>(pick(0, 300)); break;
        // Deleting channel 1 can find nothing to delete, so it can leave the document unchanged.
        default: DeleteChannel(ctx.Doc, 1, ctx.Doc.Data.CurrentGroup); break;
    }
}

TEST_F(EditHistoryTest, LongRandomSequenceAgreesWithAModelOfTheDocument) {
    // The model: every state the document went through, and where undo and redo stand.
    for (const std::size_t limit : {std::size_t{1000}, std::size_t{25}}) {
        // A fresh document for each limit, so the two runs do not share state.
        ctx = SmallDocument();
        Codeplug& doc = ctx->Doc;
        EditHistory history(limit);
        history.Reset(doc);
        // states holds every distinct state, and at indexes the current one; undo moves at back,
        // redo moves it forward.
        std::vector<Codeplug> states{doc};
        std::size_t at = 0;
        // Seeded from the limit, so each run is repeatable.
        std::mt19937 rng(static_cast<unsigned>(limit));
        for (int i = 0; i < 3000; ++i) {
            // Values 0 to 4 edit, 5 to 7 undo, and 8 to 9 redo.
            const int action = std::uniform_int_distribution<int>(0, 9)(rng);
            if (action < 5) {
                RandomEdit(*ctx, rng);
                const bool changed = !SameEditableContent(doc, states[at]);
                // Record reports a step only when the editable content really changed.
                EXPECT_EQ(history.Record(doc), changed) << "action " << i;
                if (changed) {
                    // A new step after undos drops the redo branch.
                    states.resize(at + 1);
                    states.push_back(doc);
                    ++at;
                    // A limit of L undo steps keeps L + 1 states. With L = 25, a 27th state drops
                    // the oldest, and at goes from 26 to 25.
                    if (states.size() > limit + 1) {
                        states.erase(states.begin());
                        --at;
                    }
                }
            } else if (action < 8) {
                EXPECT_EQ(history.Undo(doc), at > 0);
                if (at > 0) --at;
            } else {
                EXPECT_EQ(history.Redo(doc), at + 1 < states.size());
                if (at + 1 < states.size()) ++at;
            }
            ASSERT_TRUE(SameEditableContent(doc, states[at])) << "after action " << i << " limit " << limit;
            ASSERT_EQ(history.UndoCount(), at);
            // States after the current one are the redo steps.
            ASSERT_EQ(history.RedoCount(), states.size() - 1 - at);
        }
        EXPECT_LE(history.UndoCount(), limit);
    }
}

TEST_F(EditHistoryTest, StepsAreNamedFromTheChangeInBothLanguages) {
    struct Case {
        const char* what;
        // The lambdas capture nothing, so they convert to this plain function pointer.
        void (*edit)(AppContext&);
        const char* english;
        const char* chinese;
    };
    const Case cases[] = {
        {"rx", [](AppContext& c) { EditChannelField(ChannelEditContextOf(c), 5, kFieldRxFreq, "28.6"); },
         "RX Frequency, group 1 CH 5", "接收频率，组 1 信道 5"},
        {"tone", [](AppContext& c) { EditChannelField(ChannelEditContextOf(c), 9, kFieldDecTone, 3); },
         "QT/DQT Dec, group 1 CH 9", "解码，组 1 信道 9"},
        {"new channel", [](AppContext& c) { EditChannelField(ChannelEditContextOf(c), 12, kFieldRxFreq, "28.7"); },
         "group 1 CH 12", "组 1 信道 12"},
        {"delete", [](AppContext& c) { DeleteChannel(c.Doc, 1, 0); }, "group 1 CH 1", "组 1 信道 1"},
        {"two channels",
         [](AppContext& c) {
             EditChannelField(ChannelEditContextOf(c), 5, kFieldScan, 0);
             EditChannelField(ChannelEditContextOf(c), 9, kFieldScan, 0);
         },
         "channels of group 1", "组 1 的信道"},
        {"name", [](AppContext& c) { c.Doc.Data.Groups[3].Name.Set("HOME"); }, "Name, group 4", "名称，组 4"},
        {"valid", [](AppContext& c) { c.Doc.Data.Groups[3].Valid = 1; }, "Valid Group, group 4", "组有效，组 4"},
        {"vfo", [](AppContext& c) { c.Doc.Data.VfoB.Scan = 1; }, "Scan, VFO1", "扫描，VFO1"},
        {"options", [](AppContext& c) { c.Doc.Data.OptionSettings.OptionFeatures.Beep = 1; }, "Option Features", "可选功能"},
        {"beeps", [](AppContext& c) { c.Doc.Data.RogerBeepTones[2].InterTime = 9; }, "Roger Beep", "RB音"},
        {"reset", [](AppContext& c) { c.Doc.Data.OptionSettings.ResetSelect[1] = 5; }, "Reset Initialize", "复位初始化"},
        {"local", [](AppContext& c) { c.Doc.Data.OptionSettings.EmbeddedMessage.MessageLine1.Set("HI"); },
         "Local Information", "本机信息"},
        {"dtmf", [](AppContext& c) { c.Doc.Data.OptionSettings.DtmfSettings.DtmfSpeed = 2; }, "DTMF", "DTMF(双音多频)"},
        {"two areas",
         [](AppContext& c) {
             c.Doc.Data.Groups[3].Valid = 1;
             c.Doc.Data.OptionSettings.OptionFeatures.Beep = 1;
         },
         "several changes", "多处修改"},
    };
    for (const Case& c : cases) {
        const auto fresh = SmallDocument();
        EditHistory history;
        history.Reset(fresh->Doc);
        c.edit(*fresh);
        ASSERT_TRUE(history.Record(fresh->Doc)) << c.what;
        EXPECT_EQ(En(history.UndoStep()), c.english) << c.what;
        EXPECT_EQ(Zh(history.UndoStep()), c.chinese) << c.what;
        history.Undo(fresh->Doc);
        // After Undo, the same step is offered as the redo step.
        EXPECT_EQ(En(history.RedoStep()), c.english) << c.what;
    }
}

TEST_F(EditHistoryTest, MenuCaptionsCarryTheStepAndKeepTheAccessKey) {
    EditHistory history;
    history.Reset(doc);
    // With nothing to undo, the caption is the plain menu word keeping its access key; the Chinese
    // caption puts the key in brackets at the end.
    EXPECT_EQ(UndoCaption(history.UndoStep(), false, kEnglish), "&Undo");
    EXPECT_EQ(UndoCaption(history.RedoStep(), true, kChinese), "重做(&R)");
    EditChannelField(ChannelEditContextOf(*ctx), 5, kFieldRxFreq, "28.6");
    history.Record(doc);
    EXPECT_EQ(UndoCaption(history.UndoStep(), false, kEnglish), "&Undo RX Frequency, group 1 CH 5");
    EXPECT_EQ(UndoCaption(history.UndoStep(), false, kChinese), "撤销 接收频率，组 1 信道 5(&U)");
}

TEST_F(EditHistoryTest, TypingATextLetterByLetterIsOneStep) {
    EditHistory history;
    history.Reset(doc);
    const FixedText<8> before = doc.Data.Groups[2].Name;
    // Each text extends the previous one in the same box, so the records merge into one step.
    for (const char* typed : {"H", "HO", "HOM", "HOME"}) {
        doc.Data.Groups[2].Name.Set(typed);
        history.Record(doc);
    }
    EXPECT_EQ(history.UndoCount(), 1u);
    doc.Data.Groups[3].Name.Set("X");  // another box: a step of its own
    history.Record(doc);
    // Two typed records of the power-on text merge as well, giving three steps in all.
    doc.Data.OptionSettings.OptionFeatures.PowerOnText.Set("A");
    history.Record(doc);
    doc.Data.OptionSettings.OptionFeatures.PowerOnText.Set("AB");
    history.Record(doc);
    EXPECT_EQ(history.UndoCount(), 3u);
    history.Undo(doc);
    history.Undo(doc);
    history.Undo(doc);
    EXPECT_EQ(doc.Data.Groups[2].Name, before);

    // Typed back to what it was: no step is left.
    history.Reset(doc);
    doc.Data.Groups[2].Name.Set("Q");
    history.Record(doc);
    // The text is typed back to its start, so the merged step vanishes and nothing is left to
    // undo.
    doc.Data.Groups[2].Name = before;
    history.Record(doc);
    EXPECT_FALSE(history.CanUndo());

    // Two commits of the same frequency cell stay two steps.
    EditChannelField(ChannelEditContextOf(*ctx), 5, kFieldRxFreq, "28.6");
    history.Record(doc);
    EditChannelField(ChannelEditContextOf(*ctx), 5, kFieldRxFreq, "28.7");
    history.Record(doc);
    EXPECT_EQ(history.UndoCount(), 2u);
}

TEST_F(EditHistoryTest, ShownGroupVersionAndRadioIdentityAreNeitherRecordedNorRestored) {
    EditHistory history;
    history.Reset(doc);
    doc.Data.CurrentGroup = 4;
    doc.Data.ModelInfo.SerialNumber.Set("12345678");
    doc.Data.Version.Set("V200");
    // Only the shown group, serial number and version changed, so no step is recorded.
    EXPECT_FALSE(history.Record(doc));
    EditChannelField(ChannelEditContextOf(*ctx), 5, kFieldScan, 0);  // CurrentGroup 4 holds no channel 5
    doc.Data.CurrentGroup = 0;
    EditChannelField(ChannelEditContextOf(*ctx), 5, kFieldScan, 0);
    ASSERT_TRUE(history.Record(doc));
    // Changed after the step; undo and redo must leave it alone.
    doc.Data.ModelInfo.SerialNumber.Set("87654321");  // a save or a radio read stamps it
    doc.Data.CurrentGroup = 10;
    ASSERT_TRUE(history.Undo(doc));
    EXPECT_EQ(doc.Data.ModelInfo.SerialNumber.Raw(), "87654321");
    EXPECT_EQ(doc.Data.CurrentGroup, 10);
    ASSERT_TRUE(history.Redo(doc));
    EXPECT_EQ(doc.Data.ModelInfo.SerialNumber.Raw(), "87654321");
}

TEST_F(EditHistoryTest, ACellEditCostsOnlyTheBytesItChanged) {
    EditHistory history;
    history.Reset(doc);
    const std::size_t empty = history.MemoryBytes();
    for (int i = 0; i < 100; ++i) {
        EditChannelField(ChannelEditContextOf(*ctx), 5, kFieldDecTone, 1 + i % 2);
        history.Record(doc);
    }
    EXPECT_EQ(history.UndoCount(), 100u);
    // 100 steps must stay under 200 bytes each on average.
    EXPECT_LT(history.MemoryBytes() - empty, 100 * 200u);  // far below 100 copies of the document
}

}  // namespace
