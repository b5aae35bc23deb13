// Row commands of a channel group: renumbering keeps each record whole, insert, move, sort,
// delete, copy and paste through the channel rules, one value for several rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/prompter.h"
#include "base/settings.h"
#include "channels/channel_csv.h"
#include "channels/channel_edit.h"
#include "channels/channel_edit_context.h"
#include "channels/channel_rows.h"
#include "channels/freq_rules.h"
#include "codeplug/identity.h"
#include "codeplug/text_util.h"
#include "recording_channel_views.h"

using namespace zb;

namespace {

// Channel number -> receive frequency (stored form) of a group.
using Layout = std::map<int, std::string>;

// Each test gets a fresh fixture: groups 0 and 10 start marked valid, every other group holds
// nothing until Make fills it, and ctx hands all five members to the row commands under test.
class ChannelRows : public ::testing::Test {
protected:
    Codeplug doc;
    Identity identity;
    Settings settings;
    ScriptedPrompter prompter;
    test::RecordingChannelViews views;
    // Built from the five members above, so it must stay declared after them: members are
    // initialised in declaration order.
    ChannelEditContext ctx{doc, identity, settings, prompter, views};

    ChannelRows() {
        doc.Data.Groups[0].Valid = 1;
        doc.Data.Groups[10].Valid = 1;
        // A known starting reset selection; the sort test overwrites it and then checks that entry
        // 1 follows the channel it named.
        doc.Data.OptionSettings.ResetSelect = {1, 1, 11, 1};
    }

    // Group g holds channels chNo -> MHz text, made as the table makes them, in this order.
    void Make(int g, const std::vector<std::pair<int, std::string>>& channels) {
        // Zeroing the count makes each call start the group over, which is what lets the case
        // loops rebuild kFour before every case without a new fixture.
        doc.Data.Groups[g].ChannelCount = 0;
        // The MHz text goes through the same parse and format as the table, so "28.4" is stored as
        // "28400000", the form every Layout below compares against; the text is assumed to parse.
        for (const auto& [ch, mhz] : channels)
            AddChannel(doc, identity, ch, g, FormatFreqHz(ParseFreq(mhz)->wholeHz));
    }
    std::string Copy(int g, const std::vector<int>& rows) {
        return CopyChannelRows(doc, identity, prompter, g, rows);
    }
    CsvImportPlan PlanPaste(std::string_view text, int g, int firstRow) const {
        return PlanRowPaste(doc, identity, settings, text, g, firstRow);
    }
    // Only the first UsedChannels records of the group are read, keyed by their channel number, so
    // the order in which records are stored never affects a comparison.
    Layout Channels(int g) const {
        Layout out;
        for (int j = 0; j < UsedChannels(doc.Data, g); ++j)
            out[doc.Channels[j][g].ChNo] = CleanText(doc.Channels[j][g].RxFreq);
        return out;
    }
    // Returns a pointer into doc.Channels, or nullptr when no record carries that number; after a
    // command that reorders records the slot may hold another channel, so tests call Find again.
    ChannelRecord* Find(int g, int chNo) {
        for (int j = 0; j < UsedChannels(doc.Data, g); ++j)
            if (doc.Channels[j][g].ChNo == chNo) return &doc.Channels[j][g];
        return nullptr;
    }
};

// Channels 2, 5, 6, 9 of group 1 on 28.4, 28.1, 28.3, 28.2 MHz.
const std::vector<std::pair<int, std::string>> kFour = {
    {2, "28.4"}, {5, "28.1"}, {6, "28.3"}, {9, "28.2"}};

using Edit = const ChannelEditContext&;

// One renumbering command with its expected layout afterwards; refused means the outcome carries a
// non-empty refusal text.
struct RowCase {
    const char* name;
    std::function<RowOutcome(Edit)> run;
    Layout after;
    bool changed;
    bool refused = false;
};

TEST_F(ChannelRows, RenumberingCommandsGiveTheExpectedNumbers) {
    const Layout unchanged = {{2, "28400000"}, {5, "28100000"}, {6, "28300000"}, {9, "28200000"}};
    // Worked cases on kFour (2, 5, 6, 9): an insert at 5 or at the empty row 3 shifts every number
    // at or below it by one, giving 2, 6, 7, 10; an insert at 10 lies past channel 9 and changes
    // nothing; sorting gives 28.1, 28.2, 28.3, 28.4 MHz the numbers 1 to 4; moving 9 to 3 pushes 5
    // and 6 down to 6 and 7, while moving 2 to 6 pulls 5 and 6 up to 4 and 5.
    const std::vector<RowCase> cases = {
        {"insert at 5 moves 5, 6 and 9 down", [](Edit c) { return InsertChannelRow(c, 0, 5); },
         {{2, "28400000"}, {6, "28100000"}, {7, "28300000"}, {10, "28200000"}}, true},
        {"insert on the empty row 3 also moves what lies below",
         [](Edit c) { return InsertChannelRow(c, 0, 3); },
         {{2, "28400000"}, {6, "28100000"}, {7, "28300000"}, {10, "28200000"}}, true},
        {"insert below the last channel changes nothing",
         [](Edit c) { return InsertChannelRow(c, 0, 10); }, unchanged, false},
        {"sort numbers 1..n by receive frequency", [](Edit c) { return SortChannelsByRx(c, 0); },
         {{1, "28100000"}, {2, "28200000"}, {3, "28300000"}, {4, "28400000"}}, true},
        {"move 9 to 3: rows 3..8 move down one", [](Edit c) { return MoveChannel(c, 0, 9, 3); },
         {{2, "28400000"}, {3, "28200000"}, {6, "28100000"}, {7, "28300000"}}, true},
        {"move 2 to 6: rows 3..6 move up one", [](Edit c) { return MoveChannel(c, 0, 2, 6); },
         {{4, "28100000"}, {5, "28300000"}, {6, "28400000"}, {9, "28200000"}}, true},
        {"move to an empty number", [](Edit c) { return MoveChannel(c, 0, 9, 40); },
         {{2, "28400000"}, {5, "28100000"}, {6, "28300000"}, {40, "28200000"}}, true},
        {"move of a missing channel is refused", [](Edit c) { return MoveChannel(c, 0, 3, 1); },
         unchanged, false, true},
        {"a VFO has no rows", [](Edit c) { return SortChannelsByRx(c, kVfoAGroup); }, unchanged,
         false, true},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilt for every case, so no case sees what the one before it did.
        Make(0, kFour);
        const RowOutcome outcome = c.run(ctx);
        EXPECT_EQ(Channels(0), c.after);
        EXPECT_EQ(outcome.changed, c.changed);
        // The refusal text is printed on failure, so a wrong refusal shows its own message.
        EXPECT_EQ(!outcome.refusal.empty(), c.refused) << outcome.refusal;
    }
}

// An insert shifts every used channel from the row down by one, so a used channel 40 would have no
// number to go to; the refusal names it, in the chosen language.
TEST_F(ChannelRows, InsertIsRefusedWhileChannel40IsUsed) {
    Make(0, {{3, "28.1"}, {40, "28.2"}});
    const RowOutcome outcome = InsertChannelRow(ctx, 0, 1);
    EXPECT_FALSE(outcome.changed);
    EXPECT_NE(outcome.refusal.find("Channel 40"), std::string::npos);
    EXPECT_EQ(Channels(0), (Layout{{3, "28100000"}, {40, "28200000"}}));
    // Only the language setting changes, so the second refusal differs from the first only in its
    // wording.
    settings.LanguageIndex = kChinese;
    EXPECT_NE(InsertChannelRow(ctx, 0, 1).refusal.find("信道 40"), std::string::npos);
}

TEST_F(ChannelRows, MovingRowsMovesTheBlockAndTheDisplacedRowTakesTheGap) {
    struct MoveCase {
        std::vector<int> rows;
        int step;
        Layout after;
        std::vector<int> movedTo;
    };
    // movedTo lists the new numbers of the selected rows. {6} with step -1 moves 6 to 5, and the
    // channel displaced from 5 (28.1 MHz) takes the freed 6. In the last case row 1 would go to 0,
    // so nothing moves and the numbers come back as given.
    const std::vector<MoveCase> cases = {
        {{5, 6}, -1, {{2, "28400000"}, {4, "28100000"}, {5, "28300000"}, {9, "28200000"}}, {4, 5}},
        {{5, 6}, +1, {{2, "28400000"}, {6, "28100000"}, {7, "28300000"}, {9, "28200000"}}, {6, 7}},
        {{2, 9}, -1, {{1, "28400000"}, {5, "28100000"}, {6, "28300000"}, {8, "28200000"}}, {1, 8}},
        {{6}, -1, {{2, "28400000"}, {5, "28300000"}, {6, "28100000"}, {9, "28200000"}}, {5}},
        // A row that would leave 1..40 stops the whole move.
        {{1, 2}, -1, {{2, "28400000"}, {5, "28100000"}, {6, "28300000"}, {9, "28200000"}}, {1, 2}},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.rows) + " step " + std::to_string(c.step));
        Make(0, kFour);
        bool changed = false;
        EXPECT_EQ(MoveChannelRows(ctx, 0, c.rows, c.step, &changed), c.movedTo);
        EXPECT_EQ(Channels(0), c.after);
        // changed must be true exactly when the layout differs from kFour, so a refused move such
        // as {1, 2} reports no change.
        EXPECT_EQ(changed, Channels(0) != (Layout{{2, "28400000"}, {5, "28100000"}, {6, "28300000"}, {9, "28200000"}}));
    }
}

TEST_F(ChannelRows, AMovedChannelKeepsEveryFieldAndTheResetSelectionFollowsIt) {
    Make(0, kFour);
    ChannelRecord* ch = Find(0, 5);
    ch->Spare1 = 7;  // only the data files keep these
    ch->Spare2 = -3;
    ch->DecTone = 12;
    ch->RbTone = 4;
    // Copied by value before the sort, because the sort may put another channel in the slot ch
    // points at.
    const ChannelRecord before = *ch;
    doc.Data.OptionSettings.ResetSelect = {1, 2, 11, 1};  // channel 2 on 28.4 MHz

    // Sorted order: 5 (28.1), 9 (28.2), 6 (28.3), 2 (28.4), so channel 5 becomes 1 and channel 2
    // becomes 4.
    ASSERT_TRUE(SortChannelsByRx(ctx, 0).changed);  // 28.1 MHz comes first
    ChannelRecord* moved = Find(0, 1);
    ASSERT_NE(moved, nullptr);
    ChannelRecord expected = before;
    expected.ChNo = 1;
    // Every field of the record survives the move, the spare and tone fields included; only ChNo
    // differs.
    EXPECT_EQ(*moved, expected);
    EXPECT_EQ(doc.Data.OptionSettings.ResetSelect[1], 4);  // the highest frequency of four
}

// A renumbering map that would put two channels on one number, or a channel past 40, is refused,
// and doc.Channels is left as it was.
TEST_F(ChannelRows, RenumberingRefusesCollisionsAndTellsTheOpenTable) {
    Make(0, kFour);
    ChannelNumberMap map = IdentityNumbers();
    map[2] = 5;  // onto channel 5, which stays
    // A full copy taken before both refused calls, so the check below covers both of them.
    const Codeplug before = doc;
    EXPECT_FALSE(RenumberChannels(doc, views, 0, map));
    map[2] = 41;
    EXPECT_FALSE(RenumberChannels(doc, views, 0, map));
    EXPECT_EQ(doc.Channels, before.Channels);

    views.tableOpen = true;
    map = IdentityNumbers();
    map[2] = 3;
    EXPECT_TRUE(RenumberChannels(doc, views, 0, map));
    // With the table open, both the old row 2 and the new row 3 are shown again.
    EXPECT_EQ(views.reshownRows, (std::vector<int>{2, 3}));
    // A group the table does not show is not redrawn.
    views.reshownRows.clear();
    Make(1, {{4, "28.1"}});
    map = IdentityNumbers();
    map[4] = 1;
    EXPECT_TRUE(RenumberChannels(doc, views, 1, map));
    EXPECT_TRUE(views.reshownRows.empty());
}

// From {5, 9, 19, 30} only 5 is deleted: 9 and 19 are kept, and 30 is empty, so it is in neither
// list. In group 1, 4 is the last channel and is kept, while 3 goes.
TEST_F(ChannelRows, DeleteKeepsChannels9And19AndTheLastChannel) {
    Make(0, {{5, "28.1"}, {9, "28.2"}, {19, "28.3"}});
    RowDeleteResult result = DeleteChannelRows(ctx, 0, {5, 9, 19, 30});
    EXPECT_EQ(result.deleted, (std::vector<int>{5}));
    EXPECT_EQ(result.kept, (std::vector<int>{9, 19}));
    Make(1, {{3, "28.1"}, {4, "28.2"}});
    result = DeleteChannelRows(ctx, 1, {3, 4});
    EXPECT_EQ(result.deleted, (std::vector<int>{3}));
    EXPECT_EQ(result.kept, (std::vector<int>{4}));
    // Deleting in group 1 does not switch the current group to 1.
    EXPECT_EQ(doc.Data.CurrentGroup, 0);  // the table's group is left as it was
}

TEST_F(ChannelRows, CopyWritesTheCsvColumnsSeparatedByTabs) {
    Make(0, kFour);
    Find(0, 6)->EncTone = 1;  // 67.0
    // Rows are asked for out of order and include the empty row 3; the output lists the channels
    // in ascending order and leaves the empty row out.
    const std::string text = Copy(0, {6, 3, 2});
    std::string header;
    for (const std::string& name : CsvColumnNames()) header += (header.empty() ? "" : "\t") + name;
    ASSERT_EQ(text.substr(0, text.find('\n')), header);
    // Every line, the last one included, ends in a newline, so counting newlines counts the lines.
    const auto lines = std::count(text.begin(), text.end(), '\n');
    EXPECT_EQ(lines, 3);  // header, channel 2, channel 6 (row 3 is empty)
    // Frequencies are written in MHz with six decimals: 28400000 Hz becomes 28.400000.
    EXPECT_NE(text.find("\n2\t\t28.400000\t"), std::string::npos) << text;
    EXPECT_NE(text.find("\n6\t\t28.300000\t\t0.000000\tTone\t67.0"), std::string::npos) << text;
    // With only empty rows there is no text at all, not even the header.
    EXPECT_TRUE(Copy(0, {3, 4}).empty());
}

TEST_F(ChannelRows, CopiedRowsPastedElsewhereAreTheSameChannels) {
    Make(0, kFour);
    ChannelRecord* ch = Find(0, 6);
    ch->DecTone = 60;  // a DCS code
    ch->EncTone = 3;
    ch->TsqFlag = 1;
    ch->RbTone = 5;
    ch->RepShift = 2;
    ch->TxFreq.Set("28350000");
    // A name from a data file may hold a tab or a quote: its Comment field is quoted, so the
    // columns after it (this program's own flags) stay in place.
    doc.Data.Groups[0].Name.Set("A\tB\"C");
    const std::string text = Copy(0, {5, 6});
    EXPECT_NE(text.find("\t\"A\tB\"\"C\"\t"), std::string::npos) << text;
    // Pasted into group 3 starting at row 20, so channels 5 and 6 land on 20 and 21 in their
    // copied order.
    const CsvImportPlan plan = PlanPaste(text, 3, 20);
    ASSERT_TRUE(plan.CanApply());
    EXPECT_TRUE(plan.refused.empty());
    EXPECT_TRUE(plan.notes.empty());
    ApplyCsvImport(ctx, plan);
    // Each pasted record must equal its source in every field except the channel number.
    for (auto [from, to] : {std::pair{5, 20}, std::pair{6, 21}}) {
        ChannelRecord expected = *Find(0, from);
        expected.ChNo = static_cast<int16_t>(to);
        ASSERT_NE(Find(3, to), nullptr);
        EXPECT_EQ(*Find(3, to), expected) << to;
    }
}

TEST_F(ChannelRows, PasteReadsTabsOrCommasWithOrWithoutAHeader) {
    struct PasteCase {
        const char* name;
        std::string text;
        Layout after;
        size_t refused;
        size_t notes;
    };
    // Without a header the columns are those of the export: Location, Name, Frequency, ...
    const std::vector<PasteCase> cases = {
        {"tab-separated, no header", "1\t\t28.5\n99\tx\t28.6\n", {{7, "28500000"}, {8, "28600000"}}, 0, 0},
        {"header matched by name, any order, Location ignored",
         "Frequency,Location,Skip\r\n28.5,1,S\r\n29.0,1,\r\n", {{7, "28500000"}, {8, "29000000"}}, 0, 0},
        {"out of band refused, off-grid snapped",
         "Frequency\n27.0\n28.5072\n", {{8, "28505000"}}, 1, 1},
        {"rows past channel 40 are refused", "Frequency\n28.1\n28.2\n28.3\n28.4\n28.5\n28.6\n28.7\n"
         "28.8\n28.9\n29.0\n29.1\n29.2\n29.3\n29.4\n29.5\n29.6\n29.7\n28.15\n28.25\n28.35\n28.45\n"
         "28.55\n28.65\n28.75\n28.85\n28.95\n29.05\n29.15\n29.25\n29.35\n29.45\n29.55\n29.65\n28.05\n"
         "28.0\n", {}, 1, 0},
    };
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(c.name);
        Make(2, {{8, "29.1"}});
        const Codeplug before = doc;
        const CsvImportPlan plan = PlanPaste(c.text, 2, 7);
        // Planning only reads the document; nothing changes until ApplyCsvImport.
        EXPECT_EQ(doc.Channels, before.Channels);  // planning changes nothing
        EXPECT_EQ(plan.refused.size(), c.refused) << ::testing::PrintToString(plan.refused);
        EXPECT_EQ(plan.notes.size(), c.notes) << ::testing::PrintToString(plan.notes);
        ApplyCsvImport(ctx, plan);
        // The last case has no expected layout here; it is checked after the loop.
        if (!c.after.empty()) {
            EXPECT_EQ(Channels(2), c.after);
        }
    }
    // The last case filled 7..40: 34 rows; the 35th was refused naming channel 41.
    EXPECT_EQ(Channels(2).size(), 34u);
    const CsvImportPlan plan = PlanPaste("Frequency\n28.1\n28.2\n", 2, 40);
    ASSERT_EQ(plan.refused.size(), 1u);
    EXPECT_NE(plan.refused[0].find("line 3: channel 41 would lie beyond channel 40"), std::string::npos)
        << plan.refused[0];
}

TEST_F(ChannelRows, PasteOfTextThatIsNoChannelListIsRefusedWhole) {
    Make(0, kFour);
    // A header without a Frequency column is fatal, as is a paste into a VFO group.
    EXPECT_FALSE(PlanPaste("Name\tComment\nabc\tdef\n", 0, 1).fatal.empty());  // no Frequency
    // Without a header the frequency is read from the third column, which this text does not have.
    const CsvImportPlan plan = PlanPaste("hello world\n", 0, 1);  // column 3 is empty
    EXPECT_FALSE(plan.CanApply());
    EXPECT_FALSE(PlanPaste("1\t\t28.5\n", kVfoBGroup, 1).fatal.empty());
}

TEST_F(ChannelRows, SetForRowsChecksAFrequencyOnceAndSkipsEmptyRows) {
    Make(0, kFour);
    RowOutcome outcome = SetFieldForRows(ctx, 0, {2, 3, 5}, kFieldDecTone, "7");
    EXPECT_TRUE(outcome.changed);
    EXPECT_EQ(Find(0, 2)->DecTone, 7);
    EXPECT_EQ(Find(0, 5)->DecTone, 7);
    // Channel 6 was not among the rows and keeps its tone.
    EXPECT_EQ(Find(0, 6)->DecTone, 0);
    EXPECT_EQ(Find(0, 3), nullptr);  // an empty row stays empty

    const Codeplug before = doc;
    // "31" is refused for all rows together: no row is changed, and the refusal is returned rather
    // than shown.
    outcome = SetFieldForRows(ctx, 0, {2, 5}, kFieldTxFreq, "31");
    EXPECT_FALSE(outcome.changed);
    EXPECT_EQ(outcome.refusal, "Frequency is out of range.");
    EXPECT_EQ(doc.Channels, before.Channels);
    EXPECT_TRUE(prompter.messages.empty());  // said once, by the caller

    // 29.0049 is stored as 29000000 Hz for both rows.
    outcome = SetFieldForRows(ctx, 0, {2, 5}, kFieldTxFreq, "29.0049");
    EXPECT_TRUE(outcome.changed);
    EXPECT_EQ(CleanText(Find(0, 2)->TxFreq), "29000000");
    EXPECT_EQ(CleanText(Find(0, 5)->TxFreq), "29000000");
    // Setting the value each row already holds counts as no change.
    EXPECT_FALSE(SetFieldForRows(ctx, 0, {2, 5}, kFieldTxFreq, "29.0").changed);  // already so
}

}  // namespace
