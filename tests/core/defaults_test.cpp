// Defaults of a new document and the template files.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "base/file_util.h"
#include "codeplug/text_util.h"
#include "files/data_file_format.h"
#include "files/data_files.h"
#include "files/document_defaults.h"
#include "files/templates.h"
#include "support/temp_dir.h"

using namespace zb;

namespace {

// What the defaults and the templates fill, and where they come from.
struct Parts {
    // The document that StartupInit fills and the tests then read.
    Codeplug doc;
    // The staged copy; after StartupInit it must equal doc, so a new document starts out counting
    // as saved.
    Codeplug stage;
    Identity identity;
    RmgDataRecord rmg;
    // Optional: the template test's fresh Parts leaves it unset, while the fixture sets it in
    // SetUp.
    std::optional<CalendarDate> today;
    Folders folders;

    // Bundles the members into the DocumentDefaults that StartupInit takes. The tests read doc,
    // stage and rmg from this Parts afterwards, so StartupInit's results land in these members.
    DocumentDefaults Target() { return {{doc, stage, identity}, rmg, today, folders}; }
};

// Each test gets its own temporary folder as program folder, so no template exists unless a test
// writes one.
struct Defaults : ::testing::Test {
    test::TempDir dir;
    Parts p;
    void SetUp() override {
        // The temporary folder holds no Init template at first, so StartupInit falls back to the
        // built-in document.
        p.folders.programFolder = dir.path.string();
        // A fixed day makes the values derived from it predictable: the model serial number, the
        // RMG serial and the sell date below.
        p.today = CalendarDate{2026, 3, 7};
    }
};

}  // namespace

TEST_F(Defaults, WithoutTemplatesTheBuiltInDocument) {
    StartupInit(p.Target());
    const CodeplugData& d = p.doc.Data;
    // Expected RX frequencies of groups 0 to 5. Groups 6 to 9 expect 28015000, the same value as
    // group 0.
    const char* group0to5[] = {"28015000", "28145000", "28115000", "28085000", "28055000", "28025000"};
    for (int g = 0; g < kGroupCount; ++g) {
        EXPECT_EQ(CleanText(d.Groups[g].Name), "BAND" + std::to_string(g + 1));
        EXPECT_EQ(d.Groups[g].Valid, 1);
        ASSERT_EQ(d.Groups[g].ChannelCount, 1);
        const ChannelRecord& c = p.doc.Channels[0][g];
        // Groups 10..19 mirror groups 0..9 once the (missing) template has been applied.
        const int source = g % 10;
        // Worked case: g = 13 gives source 3 and so 28085000, and g = 17 gives source 7 and so
        // 28015000.
        EXPECT_EQ(CleanText(c.RxFreq), source < 6 ? group0to5[source] : "28015000") << g;
        // Built-in channels are simplex: the TX text equals the RX text.
        EXPECT_EQ(c.RxFreq, c.TxFreq);
        EXPECT_EQ(c.ChNo, 1);
        EXPECT_EQ(c.Scan, 1);
    }
    EXPECT_EQ(CleanText(d.VfoA.RxFreq), "28015000");
    EXPECT_EQ(CleanText(d.VfoB.TxFreq), "28015000");
    EXPECT_EQ(d.VfoAValid + d.VfoBValid, 2);
    // Whole-array compare, so a value shifted into the wrong slot fails.
    EXPECT_EQ(d.OptionSettings.ResetSelect, (std::array<int16_t, 4>{1, 1, 11, 1}));
    EXPECT_EQ(d.OptionSettings.OptionFeatures.CwSideTone, 105);
    EXPECT_EQ(d.OptionSettings.FleetSyncSettings.ModulationDelay, 400);
    EXPECT_EQ(CleanText(d.OptionSettings.DtmfSettings.IdCode), "000");
    // The model serial number is the digits of the day set in SetUp.
    EXPECT_EQ(CleanText(d.ModelInfo.SerialNumber), "20260307");
    EXPECT_EQ(CleanText(d.ModelInfo.ModelType), "ZB347");
    EXPECT_EQ(d.ModelInfo.ModelLetter, 'C');
    // The RMG serial also starts with the day's digits, and the sell date is the same day written
    // with slashes.
    EXPECT_EQ(p.rmg.SerialNo, "2026030700000001");
    EXPECT_EQ(p.rmg.ManufactureCode, "03-1-E-1");
    EXPECT_EQ(p.rmg.SellDate, "2026/03/07");

    const RogerBeepRecord& rb2 = d.RogerBeepTones[1];
    for (int k = 0; k < kTonesPerBeep; ++k) {
        // Roger beep 2 alternates tone 80 and silence over all kTonesPerBeep tones, each 4 units
        // long.
        EXPECT_EQ(rb2.Tone[k].ToneFreq, k % 2 == 0 ? 80 : 0);
        EXPECT_EQ(rb2.Tone[k].ToneLength, 4);
    }
    EXPECT_EQ(d.RogerBeepTones[3].Tone[4].ToneFreq, 192);
    EXPECT_EQ(d.RogerBeepTones[3].Tone[5].ToneLength, 0);
    EXPECT_EQ(d.RogerBeepTones[4].RecycleTimes, 1);
    // Beep 6 stays a default-constructed record.
    EXPECT_EQ(d.RogerBeepTones[5], RogerBeepRecord{});
    // Stage equals the document, so a new document starts with no unsaved changes.
    EXPECT_EQ(p.stage.Data, d);
}

// Writes a template built from edited defaults and checks what a second StartupInit makes of it.
TEST_F(Defaults, TemplateOverridesAndGroupsTenToNineteenMirrorTheFirstTen) {
    StartupInit(p.Target());
    // A template whose groups 10..19 differ from 0..9 and whose VFO B differs from VFO A.
    p.doc.Data.Groups[2].ChannelCount = 2;
    // Row 1 of the channel table is the second channel slot of a group; it starts as a copy of
    // group 2's first channel.
    p.doc.Channels[1][2] = p.doc.Channels[0][2];
    p.doc.Channels[1][2].ChNo = 7;
    p.doc.Channels[1][2].RxFreq.Set("29000000");
    p.doc.Data.Groups[15].ChannelCount = 5;
    p.doc.Data.Groups[15].Name.Set("FIFTEEN");
    p.doc.Data.VfoA.RxFreq.Set("28500000");
    p.doc.Data.VfoB.RxFreq.Set("24900000");
    std::filesystem::create_directories(dir.path / "Init");
    // ZB347_New.dat under Init in the program folder is the template file StartupInit looks for.
    const std::string path = dir / "Init/ZB347_New.dat";
    // The document yields two byte blocks, the data file and the channel file, written side by
    // side below.
    const auto [data, channels] = DocumentFileBytes(p.doc, p.identity);
    // Both files go into one call, so the template and its channel file are written together.
    ASSERT_TRUE(WriteFilesAtomically({{path, data}, {ChannelFilePath(path), channels}}));

    // A fresh Parts, so nothing of p carries over except the files on disk. Its today stays unset.
    Parts fresh;
    fresh.folders.programFolder = dir.path.string();
    StartupInit(fresh.Target());
    const CodeplugData& d = fresh.doc.Data;
    // Group 12 takes group 2's count and channels, including the second channel at ChNo 7.
    EXPECT_EQ(d.Groups[12].ChannelCount, 2);
    EXPECT_EQ(fresh.doc.Channels[1][12], fresh.doc.Channels[1][2]);
    // Group 15's count of 5 is replaced by group 5's count of 1.
    EXPECT_EQ(d.Groups[15].ChannelCount, 1);
    EXPECT_EQ(CleanText(d.Groups[15].Name), "FIFTEEN");  // names and flags stay
    // VFO B ends up with VFO A's frequency, not the 24900000 written to the template.
    EXPECT_EQ(CleanText(d.VfoB.RxFreq), "28500000");
    EXPECT_EQ(fresh.stage.Data, d);
}

// Every built-in option setting, written out as a whole record each, so a value that lands in
// the neighbouring field shows.
TEST_F(Defaults, BuiltInOptionSettings) {
    // The test runs without templates, so every value below is built-in.
    StartupInit(p.Target());
    const OptionSettingsRecord& o = p.doc.Data.OptionSettings;

    // The expected record is built field by field from a default, so any field not named here must
    // keep its default value.
    OptionFeaturesRecord f;
    f.Tot = 2;
    f.FineTuneRange = 1;
    f.Beep = 1;
    f.CwSideTone = 105;
    f.BacklightLoopTime = 3;
    f.SwrProtect = 200;
    f.BatteryMin = 110;
    f.BatteryMax = 160;
    f.FmSqDelay = f.AmSqDelay = f.CwSsbSqDelay = 9;
    f.BacklightColor = 1;
    f.PowerOnText.Set(std::string(1, '\0'));  // a NUL, then blanks
    EXPECT_EQ(o.OptionFeatures, f);

    // Brace initialisation follows the record's field order, so this also checks that order.
    EXPECT_EQ(o.KeyAssignment, (KeyAssignmentRecord{255, 10}));
    EXPECT_EQ(o.ScanInfo, (ScanInfoRecord{0, 255, 31, 51, 1, 3, 3}));

    DtmfSettingsRecord t;
    t.FirstDigitDelay = 10;
    t.DtmfSideTone = 1;
    t.IdCode.Set("000");
    t.AutoResetTimer = 10;
    EXPECT_EQ(o.DtmfSettings, t);
    EXPECT_EQ(o.DtmfMemoryCount, 0);

    EXPECT_EQ(o.FleetSyncSettings, (FleetSyncSettingsRecord{255, 0, 0, 400, 10, 1}));
    EXPECT_EQ(o.FleetSyncStatusCount, 0);

    // An empty message is a NUL followed by blanks, as in PowerOnText above.
    EmbeddedMessageRecord empty;
    empty.MessageLine1.Set(std::string(1, '\0'));
    empty.MessageLine2.Set(std::string(1, '\0'));
    EXPECT_EQ(o.EmbeddedMessage, empty);
    // The extended option record stays at its default value.
    EXPECT_EQ(p.doc.Data.OptionFeaturesExt, OptionFeaturesExtRecord{});
}
