// What the printouts hold: the channel card and the full listing as tables of texts, the
// marks of unusual flags, the paper of a locale and the names a PDF may not take.
#include <gtest/gtest.h>

#include <fstream>

#include "app/context.h"
#include "app/files_wiring.h"
#include "app/print_layout.h"
#include "app/system_paper.h"
#include "channels/channel_print.h"
#include "files/templates.h"
#include "support/full_codeplug.h"
#include "support/temp_dir.h"

using namespace zb;

namespace {

// A fixed date keeps the "Printed:" header stable, and defaults are applied before the full
// codeplug is filled in. The document path gives the "File:" header, which shows only the file
// name.
struct PrintLayoutTest : ::testing::Test {
    AppContext ctx;
    void SetUp() override {
        ctx.fixedToday = CalendarDate{2026, 12, 10};
        ApplyDefaults(DocumentDefaultsOf(ctx));
        test::FillFullCodeplug(ctx.Doc);
        ctx.document.path = "/home/u/club.dat";
    }
    // Returns the first table with exactly that heading, or nullptr when none has it, so callers
    // must check the result first.
    static const PrintTable* Find(const PrintDocument& doc, const std::string& heading) {
        for (const PrintTable& t : doc.tables)
            if (t.heading == heading) return &t;
        return nullptr;
    }
};

}  // namespace

// The full codeplug has 20 groups. Dropping the invalid group and the one without channels leaves
// 18 tables, and with group 5 gone, table index 4 is group 6.
TEST_F(PrintLayoutTest, CardHoldsEveryUsedChannelOfTheValidGroupsInNumberOrder) {
    ctx.Doc.Data.Groups[4].Valid = 0;          // not printed
    ctx.Doc.Data.Groups[6].ChannelCount = 0;   // nothing to print
    const PrintDocument doc = BuildChannelCard(ctx);
    ASSERT_EQ(doc.tables.size(), 18u);
    EXPECT_EQ(doc.header, (std::vector<std::string>{"Model: ZB-347RX", "Band: 28.000000 - 29.700000 MHz",
                                                    "File: club.dat", "Printed: 2026-12-10"}));
    EXPECT_EQ(doc.tables[2].heading, "Group 3: " + test::FullCodeplugNameUtf8(2));
    EXPECT_EQ(doc.tables[4].heading, "Group 6: G06");
    EXPECT_EQ(doc.tables[0].columns, (std::vector<std::string>{"CH", "RX", "TX", "Dec", "Enc", "Flags"}));
    for (const PrintTable& t : doc.tables) {
        // Each table has one row per channel, with row n - 1 holding channel n.
        ASSERT_EQ(t.rows.size(), 40u) << t.heading;
        for (int n = 1; n <= 40; ++n) EXPECT_EQ(t.rows[n - 1][0], std::to_string(n)) << t.heading;
    }
    // Channel 40 of group 1 is entry 0: 28.000000 MHz, tones 0 and 0, TSQ and BUSY on, not
    // scanned, roger beep 1.
    EXPECT_EQ(doc.tables[0].rows[39], (std::vector<std::string>{"40", "28.000", "28.000", "OFF", "OFF", "T B S"}));
    // Channel 39 is entry 1: tones 1 (67.0) and 3 (71.9), Rep +100K, roger beep 2.
    EXPECT_EQ(doc.tables[0].rows[38], (std::vector<std::string>{"39", "28.004", "28.004", "67.0", "71.9", "R+ RB2"}));
    EXPECT_FALSE(doc.legend.empty());
}

TEST_F(PrintLayoutTest, CardFrequenciesLeaveOffTrailingZerosAfterTheKilohertz) {
    // Stored texts are eight-digit hertz values shown in megahertz with at least three decimals:
    // 28012500 keeps 28.0125 and 29700000 stays 29.700. An all-F value and an empty text show
    // nothing, and a text with a non-digit is shown as stored.
    const std::pair<const char*, const char*> cases[] = {
        {"28015000", "28.015"}, {"28012500", "28.0125"}, {"29700000", "29.700"}, {"24000100", "24.0001"},
        {"FFFFFFFF", ""},       {"", ""},                {"2801500x", "2801500x"},
    };
    for (const auto& [stored, shown] : cases) EXPECT_EQ(CompactFreqText(stored), shown) << stored;
}

TEST_F(PrintLayoutTest, CardMarksOnlyTheFlagsThatDifferFromANewChannel) {
    ChannelRecord c;
    MakeNewChannel(c, 1, "28015000");
    // A newly made channel has no marks, so each mark means that flag differs from a new channel.
    EXPECT_EQ(ChannelCardMarks(c), "");
    // Each change is made alone on a copy of the new channel. Roger beep tone 7 prints as RB8, so
    // the printed number counts from one.
    const std::pair<void (*)(ChannelRecord&), const char*> cases[] = {
        {[](ChannelRecord& r) { r.TsqFlag = 1; }, "T"},
        {[](ChannelRecord& r) { r.BusyFlag = 1; }, "B"},
        {[](ChannelRecord& r) { r.Scan = 0; }, "S"},
        {[](ChannelRecord& r) { r.Plus10k = 1; }, "+10"},
        {[](ChannelRecord& r) { r.RbLock = 1; }, "L"},
        {[](ChannelRecord& r) { r.RepEnable = 1; }, "E"},
        {[](ChannelRecord& r) { r.RepShift = 2; }, "R-"},
        {[](ChannelRecord& r) { r.RbTone = 7; }, "RB8"},
        {[](ChannelRecord& r) { r.RbTone = 9; }, ""},  // damaged: no sequence 10 to name
    };
    for (const auto& [change, mark] : cases) {
        ChannelRecord r = c;
        change(r);
        EXPECT_EQ(ChannelCardMarks(r), mark);
    }
}

TEST_F(PrintLayoutTest, FullListingHasEveryRecordWithTheDataFileOnlyColumnsMarked) {
    // Group 20 is made invalid and group 19 emptied.
    ctx.Doc.Data.Groups[19].Valid = 0;
    ctx.Doc.Data.Groups[18].ChannelCount = 0;
    // The trailing nul stored with the line does not appear in the printed "CLUB NET".
    ctx.Doc.Data.OptionSettings.EmbeddedMessage.MessageLine1.Set(std::string("CLUB NET") + '\0');
    ctx.Doc.Data.OptionSettings.ResetSelect = {3, 7, 12, 5};
    // Unlike the card, the listing keeps the empty group as a table with the note "no channels"
    // and no rows.
    const PrintDocument doc = BuildFullListing(ctx);
    // 19 groups (the empty one says so), VFO, reset, options, roger beeps, local information.
    ASSERT_EQ(doc.tables.size(), 24u);
    const PrintTable& g1 = doc.tables[0];
    EXPECT_EQ(g1.columns, (std::vector<std::string>{"CH No.", "RX Frequency", "TX FreQuency", "QT/DQT Dec",
                                                    "QT/DQT Enc", "+10KHz*", "TSQ", "BUSY", "Scan",
                                                    "RB Lock*", "RB", "Rep Enable*", "Rep*"}));
    EXPECT_EQ(g1.rows[39], (std::vector<std::string>{"40", "28.000000", "28.000000", "OFF", "OFF", "No", "Yes",
                                                     "Yes", "Del", "No", "1", "No", "Off"}));
    EXPECT_EQ(doc.tables[18].note, "no channels");
    EXPECT_TRUE(doc.tables[18].rows.empty());
    EXPECT_EQ(doc.legend, "* kept in the data file only: a write to the radio does not carry it");

    const PrintTable* vfo = Find(doc, "VFO");
    ASSERT_NE(vfo, nullptr);
    ASSERT_EQ(vfo->rows.size(), 2u);
    EXPECT_EQ(vfo->rows[0][0], "VFO0");
    EXPECT_EQ(vfo->columns.back(), "Enabled");

    const PrintTable* reset = Find(doc, "Reset Initialize");
    ASSERT_NE(reset, nullptr);
    // The first reset value, 3, prints with the name of group index 2, since groups are numbered
    // from one.
    EXPECT_EQ(reset->rows[0], (std::vector<std::string>{"28.000000 - 29.700000 MHz Group Select",
                                                        "3 (" + test::FullCodeplugNameUtf8(2) + ")"}));
    // The last reset value, 5, prints as a bare channel number.
    EXPECT_EQ(reset->rows[3], (std::vector<std::string>{"24.000000 - 30.105000 MHz Channel Select", "5"}));

    const PrintTable* options = Find(doc, "Optional Features");
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->rows.size(), 25u);  // 20 lists, 4 check boxes, the power-on text
    EXPECT_EQ(options->rows[0][0], "Group Change");
    EXPECT_EQ(options->rows.back()[0], "Starting Display");

    const PrintTable* beeps = Find(doc, "Roger Beep");
    ASSERT_NE(beeps, nullptr);
    // One label column is followed by eight tone columns.
    EXPECT_EQ(beeps->columns.size(), 9u);
    EXPECT_EQ(beeps->columns[8], "RB Tone 8");
    EXPECT_EQ(beeps->rows.size(), 16u);
    EXPECT_EQ(beeps->rows[2][0], "First Tone");
    EXPECT_EQ(beeps->note, "Frequency[Hz] / Tone Long[ms]");

    const PrintTable* info = Find(doc, "Local Information");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->rows[0], (std::vector<std::string>{"Line 1", "CLUB NET"}));
}

// Titles, headings, column captions, the "Del" cell and the page-number pattern with its {1} and
// {2} placeholders all follow LanguageIndex.
TEST_F(PrintLayoutTest, ChineseCaptionsInBothLayouts) {
    ctx.settings.LanguageIndex = kChinese;
    const PrintDocument card = BuildChannelCard(ctx);
    EXPECT_EQ(card.title, "信道表");
    EXPECT_EQ(card.tables[2].heading, "组 3：中继台");
    EXPECT_EQ(card.tables[0].columns[1], "接收");
    const PrintDocument full = BuildFullListing(ctx);
    EXPECT_EQ(full.tables[0].columns[1], "接收频率");
    EXPECT_EQ(full.tables[0].rows[39][8], "删除");
    EXPECT_NE(Find(full, "可选功能"), nullptr);
    EXPECT_NE(Find(full, "RB音"), nullptr);
    EXPECT_NE(Find(full, "本机信息"), nullptr);
    EXPECT_NE(Find(full, "复位初始化"), nullptr);
    EXPECT_EQ(full.pageNumber, "第 {1} 页，共 {2} 页");
}

TEST(PrintChoices, PaperOfTheLocaleAndTheWordsOfTheCommandLine) {
    // US, Canadian and Mexican locales give Letter, whether written with an underscore or a hyphen
    // and with any encoding suffix. Every other name here gives A4, including C, POSIX and the
    // empty name.
    const std::pair<const char*, PaperSize> names[] = {
        {"en_US.UTF-8", PaperSize::Letter}, {"fr_CA", PaperSize::Letter}, {"es_MX.utf8", PaperSize::Letter},
        {"en-US", PaperSize::Letter},       {"en_GB.UTF-8", PaperSize::A4}, {"zh_CN.GB18030", PaperSize::A4},
        {"de_DE@euro", PaperSize::A4},      {"C", PaperSize::A4},           {"C.UTF-8", PaperSize::A4},
        {"POSIX", PaperSize::A4},           {"", PaperSize::A4},
    };
    for (const auto& [name, paper] : names) EXPECT_EQ(PaperFromLocaleName(name), paper) << name;
    // LC_ALL before LC_PAPER before LANG; an empty variable counts as not set.
    EXPECT_EQ(PaperFromLocale(nullptr, "en_US", "de_DE"), PaperSize::Letter);
    EXPECT_EQ(PaperFromLocale("de_DE", "en_US", nullptr), PaperSize::A4);
    // Both empty variables are passed over, so LANG's en_CA decides.
    EXPECT_EQ(PaperFromLocale("", "", "en_CA"), PaperSize::Letter);
    EXPECT_EQ(PaperFromLocale(nullptr, nullptr, nullptr), PaperSize::A4);

    // Layout words match in any case but must be the whole word, so "cards" gives nothing. A5 is
    // not among the paper sizes.
    EXPECT_EQ(ParsePrintLayout("FULL"), PrintLayout::Full);
    EXPECT_EQ(ParsePrintLayout("card"), PrintLayout::Card);
    EXPECT_EQ(ParsePrintLayout("cards"), std::nullopt);
    EXPECT_EQ(ParsePaperSize("Letter"), PaperSize::Letter);
    EXPECT_EQ(ParsePaperSize("a5"), std::nullopt);
}

TEST(PrintChoices, APdfNeverTakesTheNameOfTheDocumentsOwnFiles) {
    test::TempDir dir;
    const std::string doc = dir / "mine.dat";
    std::ofstream(doc) << "x";
    std::ofstream(dir / "mine.fre") << "x";
    EXPECT_TRUE(IsDocumentOwnFile(doc, doc));
    // A file with the document's stem and the .fre extension counts as its own, as does the same
    // path written with "/./".
    EXPECT_TRUE(IsDocumentOwnFile(doc, dir / "mine.fre"));
    EXPECT_TRUE(IsDocumentOwnFile(doc, dir.path.string() + "/./mine.dat"));
    EXPECT_FALSE(IsDocumentOwnFile(doc, dir / "mine.pdf"));
    // The extension is swapped for .pdf, and any directory part is kept.
    EXPECT_EQ(PdfNameFor("/a/b/mine.dat"), "/a/b/mine.pdf");
    EXPECT_EQ(PdfNameFor("new.dat"), "new.pdf");
}
