// Channel edits: creation, deletion, field changes, VFO rules, window notifications, group
// validity and the reset selection, also with damaged records.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "base/prompter.h"
#include "base/settings.h"
#include "channels/channel_edit.h"
#include "channels/channel_edit_context.h"
#include "codeplug/identity.h"
#include "codeplug/text_util.h"
#include "core/recording_channel_views.h"

using namespace zb;
using zb::test::RecordingChannelViews;

namespace {

// A document whose group g holds the given channel numbers in this order (28.5 MHz each).
struct EditFixture {
    // A fresh fixture per case; views records every redraw request for the notification tests.
    Codeplug doc;
    Identity identity;
    Settings settings;
    ScriptedPrompter prompter;
    RecordingChannelViews views;
    // Built from the members above it, so it must stay declared after them.
    ChannelEditContext ctx{doc, identity, settings, prompter, views};

    void Fill(int g, const std::vector<int>& chNos) {
        // Appends in the given order without clearing the group. Every channel gets 28.5 MHz.
        for (int ch : chNos) AddChannel(doc, identity, ch, g, "28.500000");
    }
    // Reads the raw ChannelCount and the slots in order, so creation order and damaged counts show
    // as stored.
    std::vector<int> ChNos(int g) const {
        std::vector<int> out;
        for (int i = 0; i < doc.Data.Groups[g].ChannelCount; ++i) {
            out.push_back(doc.Channels[i][g].ChNo);
        }
        return out;
    }
    // Positions count from 1, as channel rows do in the group.
    ChannelRecord& Slot(int position, int g) { return doc.Channels[position - 1][g]; }
    std::size_t Messages() const { return prompter.messages.size(); }
};

}  // namespace

TEST(EditChannelField, ReceiveFrequencyOnAnEmptyRowCreatesTheChannel) {
    EditFixture f;
    f.doc.Data.CurrentGroup = 3;
    // Stale values in the empty first slot show which fields creating a channel resets.
    f.Slot(1, 3).Spare1 = 5;  // stale contents of the slot
    f.Slot(1, 3).RbTone = 6;
    // Channel 7 lands in slot 1 because the group is empty: a slot's position is not its channel
    // number.
    EditChannelField(f.ctx, 7, kFieldRxFreq, "28.5");

    ASSERT_EQ(f.ChNos(3), std::vector<int>{7});
    const ChannelRecord& ch = f.Slot(1, 3);
    EXPECT_EQ(ch.Valid, 1);
    EXPECT_EQ(CleanText(ch.RxFreq), "28500000");
    // The transmit frequency starts as a copy of the receive frequency, scan starts on, and every
    // other channel field starts at 0.
    EXPECT_EQ(CleanText(ch.TxFreq), "28500000");
    EXPECT_EQ(ch.Scan, 1);
    EXPECT_EQ(ch.DecTone + ch.EncTone + ch.Plus10k + ch.TsqFlag + ch.BusyFlag + ch.RbTone +
                  ch.RbLock + ch.RepEnable + ch.RepShift,
              0);
    EXPECT_EQ(ch.Spare1, 5);  // the spare integers are not touched
}

TEST(EditChannelField, NothingButAReceiveFrequencyCreatesAChannel) {
    // A valid receive frequency is the only edit that creates a channel. Transmit frequency, an
    // empty or out-of-band receive frequency, and every other field on missing channel 4 leave the
    // group as it was.
    const struct { int code; const char* value; } cases[] = {
        {kFieldTxFreq, "28.5"},
        {kFieldRxFreq, ""},
        {kFieldRxFreq, "31"},  // refused: warning, no channel
        {kFieldDecTone, "5"},
        {kFieldRbTone, "1"},
        {kFieldScan, "0"},
    };
    for (const auto& c : cases) {
        EditFixture f;
        f.doc.Data.CurrentGroup = 3;
        f.Fill(3, {1});
        EditChannelField(f.ctx, 4, c.code, c.value);
        EXPECT_EQ(f.ChNos(3), std::vector<int>{1}) << c.code << " " << c.value;
    }
}

TEST(EditChannelField, RowsOutsideTheGroupCreateNoChannel) {
    // Channel numbers outside 1..40 create nothing.
    for (int chNo : {0, 41, -1}) {
        EditFixture f;
        EditChannelField(f.ctx, chNo, kFieldRxFreq, "28.5");
        EXPECT_EQ(f.doc.Data.Groups[0].ChannelCount, 0) << chNo;
    }
}

// Emptying the receive frequency deletes a channel, except the group's last channel and channels 9
// and 19. An out-of-band value clears it and so deletes it as well. In band-1 group 12, 23 MHz
// deletes channel 3 while 27 MHz is taken.
TEST(EditChannelField, ClearingTheReceiveFrequencyDeletesOnlyWhenAllowed) {
    const struct {
        int group;
        std::vector<int> before;
        int chNo;
        const char* value;
        std::vector<int> after;
    } cases[] = {
        {3, {1}, 1, "", {1}},              // the last channel stays
        {3, {9, 2}, 9, "", {9, 2}},        // channel 9 is never deleted
        {3, {19, 2}, 19, "", {19, 2}},     // nor channel 19
        {12, {2, 9}, 9, "", {2, 9}},
        {3, {1, 5, 7}, 5, "", {1, 7}},     // the gap closes
        {3, {1, 5, 7}, 7, "", {1, 5}},
        {3, {1, 5, 7}, 1, "", {5, 7}},
        {3, {1, 5, 7}, 5, "31", {1, 7}},   // out of range clears, which deletes
        {12, {3, 4}, 3, "23", {4}},
        {12, {3, 4}, 3, "27", {3, 4}},     // 27 MHz is inside band 1
        {3, {9, 5}, 9, "31", {9, 5}},
    };
    for (const auto& c : cases) {
        EditFixture f;
        f.doc.Data.CurrentGroup = static_cast<int16_t>(c.group);
        f.Fill(c.group, c.before);
        EditChannelField(f.ctx, c.chNo, kFieldRxFreq, c.value);
        EXPECT_EQ(f.ChNos(c.group), c.after) << "group " << c.group << " ch " << c.chNo;
    }
}

// Deleting moves every later record down one slot whole and lowers the count. The old last slot
// keeps its stale copy and is simply no longer counted.
TEST(EditChannelField, DeletedChannelLeavesTheSlotOutOfUseAsItWas) {
    EditFixture f;
    f.doc.Data.CurrentGroup = 3;
    f.Fill(3, {1, 5, 7});
    f.Slot(3, 3).RbTone = 4;
    EditChannelField(f.ctx, 5, kFieldRxFreq, "");
    EXPECT_EQ(f.Slot(2, 3).ChNo, 7);
    EXPECT_EQ(f.Slot(2, 3).RbTone, 4);  // whole record moved
    EXPECT_EQ(f.Slot(3, 3).ChNo, 7);    // stale copy stays
}

TEST(EditChannelField, TransmitFrequencyClampsOrTakesTheReceiveFrequency) {
    // Group 2 is in band 0 (28.0 - 29.7 MHz). An empty value copies the receive frequency, 29.1234
    // snaps down to 29.12 without a warning, values above or below the band clamp to its edge with
    // one warning, and unparsable text gives the lower edge with a warning.
    const struct { const char* value; const char* tx; bool warned; } cases[] = {
        {"", "28500000", false},  // emptied: copy of the receive frequency
        {"29.1234", "29120000", false},
        {"30", "29700000", true},
        {"27", "28000000", true},
        {"x", "28000000", true},
    };
    for (const auto& c : cases) {
        EditFixture f;
        f.doc.Data.CurrentGroup = 2;
        f.Fill(2, {4});
        // The preset transmit frequency differs from the receive one, so a copy is visible.
        f.Slot(1, 2).TxFreq.Set("29000000");
        EditChannelField(f.ctx, 4, kFieldTxFreq, c.value);
        EXPECT_EQ(CleanText(f.Slot(1, 2).TxFreq), c.tx) << c.value;
        EXPECT_EQ(CleanText(f.Slot(1, 2).RxFreq), "28500000") << c.value;
        EXPECT_EQ(f.Messages(), c.warned ? 1u : 0u) << c.value;
    }
}

TEST(EditChannelField, EmptiedTransmitFrequencyFollowsAReceiveFrequencyOfNone) {
    EditFixture f;
    f.Fill(0, {4});
    f.Slot(1, 0).RxFreq.Set("FFFFFFFF");
    // The emptied transmit frequency copies whatever the receive field holds, which CleanText here
    // reads as empty.
    EditChannelField(f.ctx, 4, kFieldTxFreq, "");
    EXPECT_EQ(CleanText(f.Slot(1, 0).TxFreq), "");
}

// In a VFO group only channel 1 is edited. VFO A refuses every receive frequency edit, while VFO B
// takes 29.9 MHz as band 1. Transmit frequency follows the same empty and clamp rules as in a
// group. The other VFO never changes.
TEST(EditChannelField, VfoHasOnlyChannelOneAndKeepsItsReceiveFrequency) {
    const struct {
        int group;
        int chNo;
        int code;
        const char* value;
        const char* rx;
        const char* tx;
        int rbTone;
    } cases[] = {
        {kVfoAGroup, 1, kFieldRxFreq, "", "28100000", "29000000", 0},
        {kVfoAGroup, 1, kFieldRxFreq, "29.9", "28100000", "29000000", 0},  // refused
        {kVfoBGroup, 1, kFieldRxFreq, "29.9", "29900000", "29000000", 0},  // band 1
        {kVfoBGroup, 2, kFieldRxFreq, "29.9", "28100000", "29000000", 0},
        {kVfoAGroup, 1, kFieldTxFreq, "", "28100000", "28100000", 0},
        {kVfoAGroup, 1, kFieldTxFreq, "31", "28100000", "29700000", 0},
        {kVfoBGroup, 1, kFieldRbTone, "3", "28100000", "29000000", 3},
        {kVfoBGroup, 0, kFieldRbTone, "3", "28100000", "29000000", 0},
    };
    for (const auto& c : cases) {
        EditFixture f;
        // Both VFOs start with the same values, so the untouched one can be checked against them.
        for (ChannelRecord* vfo : {&f.doc.Data.VfoA, &f.doc.Data.VfoB}) {
            vfo->ChNo = 1;
            vfo->RxFreq.Set("28100000");
            vfo->TxFreq.Set("29000000");
        }
        f.doc.Data.CurrentGroup = static_cast<int16_t>(c.group);
        EditChannelField(f.ctx, c.chNo, c.code, c.value);
        const ChannelRecord& vfo =
            c.group == kVfoAGroup ? f.doc.Data.VfoA : f.doc.Data.VfoB;
        const ChannelRecord& other =
            c.group == kVfoAGroup ? f.doc.Data.VfoB : f.doc.Data.VfoA;
        const std::string where =
            std::to_string(c.group) + " ch " + std::to_string(c.chNo) + " " + c.value;
        EXPECT_EQ(CleanText(vfo.RxFreq), c.rx) << where;
        EXPECT_EQ(CleanText(vfo.TxFreq), c.tx) << where;
        EXPECT_EQ(vfo.RbTone, c.rbTone) << where;
        EXPECT_EQ(CleanText(other.RxFreq), "28100000") << where;
        EXPECT_EQ(CleanText(other.TxFreq), "29000000") << where;
    }
}

TEST(SetChannelField, IntegerFieldsTakeOnlyValuesInTheirRange) {
    // Values outside a field's range and text that is not a plain integer, with a trailing space
    // too, leave the field unchanged. The ranges the cases show: tones 0..264, flags 0..1, RbTone
    // 0..7, RepShift 0..2.
    const struct { int code; const char* value; int16_t ChannelRecord::*field; int expected; } cases[] = {
        {kFieldDecTone, "264", &ChannelRecord::DecTone, 264},
        {kFieldDecTone, "265", &ChannelRecord::DecTone, 9},
        {kFieldEncTone, "51", &ChannelRecord::EncTone, 51},
        {kFieldEncTone, "-1", &ChannelRecord::EncTone, 9},
        {kFieldPlus10k, "1", &ChannelRecord::Plus10k, 1},
        {kFieldTsqFlag, "2", &ChannelRecord::TsqFlag, 9},
        {kFieldBusyFlag, "0", &ChannelRecord::BusyFlag, 0},
        {kFieldScan, "0", &ChannelRecord::Scan, 0},
        {kFieldRbLock, "1", &ChannelRecord::RbLock, 1},
        {kFieldRbTone, "7", &ChannelRecord::RbTone, 7},
        {kFieldRbTone, "8", &ChannelRecord::RbTone, 9},
        {kFieldRbTone, "99999", &ChannelRecord::RbTone, 9},
        {kFieldRepEnable, "x", &ChannelRecord::RepEnable, 9},
        {kFieldRepEnable, "1 ", &ChannelRecord::RepEnable, 9},
        {kFieldRepShift, "2", &ChannelRecord::RepShift, 2},
        {kFieldRepShift, "3", &ChannelRecord::RepShift, 9},
    };
    for (const auto& c : cases) {
        const Identity identity;
        ChannelRecord r;
        // 9 marks the starting value. It is outside most of these ranges, so an unchanged field
        // shows a refusal.
        r.*c.field = 9;
        SetChannelField(identity, r, c.code, c.value);
        EXPECT_EQ(r.*c.field, c.expected) << c.code << " " << c.value;
    }
}

TEST(SetChannelField, CodesWithoutAFieldChangeNothing) {
    // These codes name no field, so the record must stay equal to its copy.
    for (int code : {0, 5, 14, -1}) {
        const Identity identity;
        ChannelRecord r;
        r.RxFreq.Set("28100000");
        const ChannelRecord before = r;
        SetChannelField(identity, r, code, "1");
        EXPECT_EQ(r, before) << code;
    }
}

// With the table open, every edit redraws its row, created or not. The reset window is refreshed,
// with false, after an edit on a missing channel, whether or not it creates one, and after every
// VFO edit. Edits to existing channels, deletions included, do not refresh it.
TEST(EditChannelField, NotifiesTheOpenWindows) {
    const struct {
        int group;
        std::vector<int> channels;
        int chNo;
        int code;
        const char* value;
        bool refreshesReset;
    } cases[] = {
        {3, {6}, 6, kFieldScan, "0", false},       // existing channel: no reset refresh
        {3, {6, 2}, 6, kFieldRxFreq, "", false},   // deleted: no reset refresh
        {3, {6}, 8, kFieldRxFreq, "28.5", true},   // created
        {3, {6}, 8, kFieldTxFreq, "28.5", true},   // missing channel, nothing created
        {kVfoAGroup, {}, 1, kFieldScan, "0", true},
        {kVfoAGroup, {}, 1, kFieldRxFreq, "", true},
    };
    for (const auto& c : cases) {
        EditFixture f;
        f.views.tableOpen = true;
        f.views.resetOpen = true;
        f.doc.Data.CurrentGroup = static_cast<int16_t>(c.group);
        // VFO groups have no channel table, so there is nothing to fill.
        if (c.group < kGroupCount) f.Fill(c.group, c.channels);
        EditChannelField(f.ctx, c.chNo, c.code, c.value);
        EXPECT_EQ(f.views.reshownRows, std::vector<int>{c.chNo}) << c.chNo << " " << c.code;
        EXPECT_EQ(f.views.reshowByCh,
                  c.refreshesReset ? std::vector<bool>{false} : std::vector<bool>{})
            << c.chNo << " " << c.code;
    }
}

// The table window is closed by default: the channel is still created, but no row is redrawn.
TEST(EditChannelField, ClosedChannelTableIsNotRedrawn) {
    EditFixture f;
    EditChannelField(f.ctx, 3, kFieldRxFreq, "28.5");
    EXPECT_EQ(f.ChNos(0), std::vector<int>{3});
    EXPECT_TRUE(f.views.reshownRows.empty());
}

TEST(EditChannelField, DamagedRecordsStayInsideTheTables) {
    // A current group outside 0..21 changes nothing.
    for (int g : {-1, 22, 30}) {
        EditFixture f;
        f.doc.Data.CurrentGroup = static_cast<int16_t>(g);
        EditChannelField(f.ctx, 1, kFieldRxFreq, "28.5");
        EditChannelField(f.ctx, 1, kFieldTxFreq, "");
        EXPECT_EQ(f.doc.Data.VfoB, ChannelRecord{}) << g;
        EXPECT_TRUE(f.views.reshownRows.empty()) << g;
    }
    // A ChannelCount above 40 counts as 40: the 40th channel is found, none is added.
    EditFixture f;
    // Every slot holds its own number, but the stored count claims 45.
    for (int ch = 1; ch <= kChannelsPerGroup; ++ch) f.Slot(ch, 0).ChNo = static_cast<int16_t>(ch);
    f.doc.Data.Groups[0].ChannelCount = 45;
    // Searching stops at 40 slots, and channel 40 is found in the last of them.
    EditChannelField(f.ctx, 40, kFieldScan, "1");
    EXPECT_EQ(f.Slot(40, 0).Scan, 1);
    f.Slot(40, 0).ChNo = 33;  // frees channel number 40
    // Channel 40 is now missing, but the group counts as full, so nothing is added and the stored
    // count stays 45.
    EditChannelField(f.ctx, 40, kFieldRxFreq, "28.5");
    EXPECT_EQ(f.doc.Data.Groups[0].ChannelCount, 45);
    // Deletion removes the slot holding channel 33 and sets the count to the limited 40 minus one.
    EditChannelField(f.ctx, 33, kFieldRxFreq, "");  // deletes the first channel 33
    EXPECT_EQ(f.doc.Data.Groups[0].ChannelCount, 39);
}

TEST(ChannelStore, CountsOutsideTheTableAreLimited) {
    // UsedChannels limits the stored count to 0..40. Adding to a negative count gives 1, and
    // adding at 40 or more leaves the stored count as it was. Deleting position 1 leaves a
    // negative or zero count alone and turns 45 into 39.
    const struct { int16_t stored; int used; int afterAdd; int afterDeleteFirst; } cases[] = {
        {-3, 0, 1, -3},
        {0, 0, 1, 0},
        {39, 39, 40, 38},
        {40, 40, 40, 39},
        {45, 40, 45, 39},
    };
    for (const auto& c : cases) {
        Codeplug doc;
        doc.Data.Groups[5].ChannelCount = c.stored;
        EXPECT_EQ(UsedChannels(doc.Data, 5), c.used) << c.stored;
        AddChannel(doc, Identity{}, 1, 5, "28.5");
        EXPECT_EQ(doc.Data.Groups[5].ChannelCount, c.afterAdd) << c.stored;
        doc.Data.Groups[5].ChannelCount = c.stored;
        DeleteChannel(doc, 1, 5);
        EXPECT_EQ(doc.Data.Groups[5].ChannelCount, c.afterDeleteFirst) << c.stored;
    }
    const Codeplug doc;
    // Group 20 and -1 have no count of their own and read as 0.
    EXPECT_EQ(UsedChannels(doc.Data, 20), 0);
    EXPECT_EQ(UsedChannels(doc.Data, -1), 0);
}

TEST(ChannelStore, DeleteOfAPositionNotInUseChangesNothing) {
    // Positions 0, -1 and 41 lie outside 1..40, and 3 is beyond the two channels in use.
    for (int position : {0, -1, 3, 41}) {
        EditFixture f;
        f.Fill(4, {1, 2});
        DeleteChannel(f.doc, position, 4);
        EXPECT_EQ(f.ChNos(4), (std::vector<int>{1, 2})) << position;
    }
    EditFixture f;
    // No expectation: these calls with groups that have no count only need to return.
    DeleteChannel(f.doc, 1, 20);
    DeleteChannel(f.doc, 1, -1);
}

TEST(ChannelStore, AddFillsTheVfos) {
    // Adding to group 20 fills VFO A, any group from 21 up fills VFO B and sets its scan to 1, and
    // -1 fills neither.
    const struct { int group; bool a, b; } cases[] = {
        {20, true, false}, {21, false, true}, {25, false, true}, {-1, false, false}};
    for (const auto& c : cases) {
        Codeplug doc;
        AddChannel(doc, Identity{}, 1, c.group, "29.000000");
        EXPECT_EQ(CleanText(doc.Data.VfoA.TxFreq), c.a ? "29000000" : "") << c.group;
        EXPECT_EQ(CleanText(doc.Data.VfoB.TxFreq), c.b ? "29000000" : "") << c.group;
        EXPECT_EQ(doc.Data.VfoB.Scan, c.b ? 1 : 0) << c.group;
    }
}

namespace {

// Band 0: groups 2 and 5 (index 1, 4) valid; band 1: group 13 (index 12) valid, holding
// channels created in the order 7, 2, 30.
struct GroupFixture : EditFixture {
    // Groups are numbered from 1, so index 1 is group 2. A Valid of -1 does not count as valid.
    GroupFixture() {
        doc.Data.Groups[1].Valid = 1;
        doc.Data.Groups[4].Valid = 2;  // any value above 0 counts
        doc.Data.Groups[7].Valid = -1;
        doc.Data.Groups[12].Valid = 1;
        Fill(12, {7, 2, 30});
        Fill(1, {4});
    }
};

}  // namespace

TEST(GroupValidity, CountAndFirstValidGroupOfABand) {
    GroupFixture f;
    // Any argument from 0 to 9 counts band 0 (groups 2 and 5), and 10 to 21 counts band 1 (group
    // 13).
    EXPECT_EQ(CountValidGroups(f.doc, 0), 2);
    EXPECT_EQ(CountValidGroups(f.doc, 9), 2);
    EXPECT_EQ(CountValidGroups(f.doc, 10), 1);
    EXPECT_EQ(CountValidGroups(f.doc, 21), 1);

    // Gives n when it is a valid group of the band, else the band's lowest valid group. For
    // example 3 gives 2, 8 (Valid -1) gives 2, and 13 asked for band 0 gives 2.
    const struct { int n, band, first; } cases[] = {
        {5, 0, 5}, {2, 0, 2}, {3, 0, 2}, {8, 0, 2},  // 8 holds Valid -1
        {0, 0, 2}, {25, 0, 2}, {-4, 0, 2},
        {13, 0, 2},  // a valid group of the other band is not kept
        {13, 1, 13}, {11, 1, 13}, {2, 1, 13}, {0, 1, 13}, {21, 1, 13},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FirstValidGroup(f.doc, c.n, c.band), c.first) << c.n << " band " << c.band;
    }
    f.doc.Data.Groups[12].Valid = 0;
    // A band with no valid group gives 0.
    EXPECT_EQ(FirstValidGroup(f.doc, 13, 1), 0);
    EXPECT_EQ(CountValidGroups(f.doc, 15), 0);
}

TEST(GroupValidity, ChannelInGroupOrFirstInCreationOrder) {
    GroupFixture f;
    // Gives chNo if group n holds it, else the channel in the group's first slot, which is the
    // first created (7, not 2). Gives 1 for an empty group and for group numbers outside 1..20.
    const struct { int chNo, n, result; } cases[] = {
        {30, 13, 30},
        {2, 13, 2},
        {5, 13, 7},   // position 1, not the lowest number
        {5, 2, 4},
        {5, 3, 1},    // group without channels
        {5, 0, 1},    // no group
        {5, 21, 1},
        {5, -1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChannelInGroupOrFirst(f.doc, c.chNo, c.n), c.result) << c.chNo << " in " << c.n;
    }
    // Only 40 slots are searched; channel 2 sits in slot 2 and is still found.
    f.doc.Data.Groups[12].ChannelCount = 50;  // damaged count: only 40 slots are read
    EXPECT_EQ(ChannelInGroupOrFirst(f.doc, 2, 13), 2);
}

TEST(RefreshResetSelection, KeepsTheSelectionOnExistingGroupsAndChannels) {
    using Reset = std::array<int16_t, 4>;
    // The four values are the band-0 group and its channel, then the band-1 group and its channel.
    // With reselect, an invalid group becomes the band's first valid one, and the channel is then
    // corrected as ChannelInGroupOrFirst does: {3, 9, ...} becomes {2, 4, ...}. Without reselect,
    // groups stay and only channels are corrected: channel 9 in empty group 3 becomes 1.
    const struct { bool reselect; Reset before, after; } cases[] = {
        {true, {5, 9, 13, 30}, {5, 1, 13, 30}},   // group 5 has no channels
        {true, {3, 9, 13, 5}, {2, 4, 13, 7}},     // invalid group 3 gives group 2
        {true, {0, 0, 0, 0}, {2, 4, 13, 7}},
        {true, {25, 1, 25, 1}, {2, 4, 13, 7}},
        {true, {13, 2, 2, 4}, {2, 4, 13, 7}},     // groups of the wrong band
        {false, {3, 9, 13, 5}, {3, 1, 13, 7}},    // groups kept, channels corrected
        {false, {0, 9, 25, 9}, {0, 1, 25, 1}},
        {false, {2, 4, 13, 2}, {2, 4, 13, 2}},
    };
    for (const auto& c : cases) {
        GroupFixture f;
        f.doc.Data.OptionSettings.ResetSelect = c.before;
        RefreshResetSelection(f.doc, f.views, c.reselect);
        EXPECT_EQ(f.doc.Data.OptionSettings.ResetSelect, c.after)
            << c.before[0] << "," << c.before[1] << "," << c.before[2] << "," << c.before[3];
    }
}

TEST(RefreshResetSelection, NoValidGroupInABandGivesZeroAndChannelOne) {
    GroupFixture f;
    // Band 1 now has no valid group, so its pair becomes group 0 and channel 1.
    f.doc.Data.Groups[12].Valid = 0;
    f.doc.Data.OptionSettings.ResetSelect = {2, 4, 13, 30};
    RefreshResetSelection(f.doc, f.views, true);
    EXPECT_EQ(f.doc.Data.OptionSettings.ResetSelect, (std::array<int16_t, 4>{2, 4, 0, 1}));
}

TEST(RefreshResetSelection, OpenResetWindowShowsItselfInstead) {
    // With the reset window open, the document's selection stays as stored; the window is asked to
    // show itself again, with the reselect flag.
    for (bool reselect : {false, true}) {
        GroupFixture f;
        f.views.resetOpen = true;
        f.doc.Data.OptionSettings.ResetSelect = {3, 9, 25, 5};
        RefreshResetSelection(f.doc, f.views, reselect);
        EXPECT_EQ(f.views.reshowByCh, std::vector<bool>{reselect});
        EXPECT_EQ(f.doc.Data.OptionSettings.ResetSelect, (std::array<int16_t, 4>{3, 9, 25, 5}));
    }
}

// Current group index 4 is group 5, which was empty. Creating channel 6 there turns the reset
// channel 9 into 6, that group's first channel.
TEST(EditChannelField, NewChannelCorrectsTheResetChannel) {
    GroupFixture f;
    f.doc.Data.CurrentGroup = 4;
    f.doc.Data.OptionSettings.ResetSelect = {5, 9, 13, 7};
    EditChannelField(f.ctx, 6, kFieldRxFreq, "28.5");
    EXPECT_EQ(f.doc.Data.OptionSettings.ResetSelect, (std::array<int16_t, 4>{5, 6, 13, 7}));
}
