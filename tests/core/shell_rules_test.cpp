// Command routing of the main window and the rules of the shell's small dialogs.
#include <gtest/gtest.h>

#include <set>

#include "app/context.h"
#include "app/main_commands.h"
#include "app/main_menu.h"
#include "app/model_choice.h"
#include "base/ini_file.h"
#include "channels/reset_mode_rules.h"
#include "codeplug/text_util.h"
#include "features/local_info_rules.h"
#include "features/text_by_id.h"
#include "link/port_choice.h"
#include "link/radio_info.h"
#include "support/temp_dir.h"

using namespace zb;

// Toolbar and tree keys are looked up in separate tables, and each listed key maps in only one of
// them. Matching is exact, so "readradio" and unlisted tree numbers miss.
TEST(CommandRouting, ToolbarAndTreeKeys) {
    struct Case {
        const char* key;
        std::optional<Command> toolbar;
        std::optional<Command> tree;
    };
    const Case cases[] = {
        {"新建", Command::NewWithoutWarning, std::nullopt},
        {"打开", Command::FileOpen, std::nullopt},
        {"保存", Command::FileSave, std::nullopt},
        {"ReadRadio", Command::ReadFromRadio, std::nullopt},
        {"CommSet", Command::Comm, std::nullopt},
        {"WriteRadio", Command::WriteToRadio, std::nullopt},
        {"MWriteRadio", Command::MWriteToRadio, std::nullopt},
        {"About", Command::About, std::nullopt},
        {"N1", std::nullopt, Command::ChannelInfo},
        {"N3", std::nullopt, Command::KeyAssignm},
        {"N7", std::nullopt, Command::TestFre},
        {"N9", std::nullopt, Command::Emg},
        {"N12", std::nullopt, Command::ToneTips},
        {"N13", std::nullopt, Command::Reset},
        // Keys nobody listed do nothing.
        {"N0", std::nullopt, std::nullopt},
        {"N10", std::nullopt, std::nullopt},
        {"N11", std::nullopt, std::nullopt},
        {"删除", std::nullopt, std::nullopt},
        {"readradio", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    // Both lookups run for every key, which also checks that each toolbar key is absent from the
    // tree table and the other way round.
    for (const Case& c : cases) {
        EXPECT_EQ(ToolbarCommandOf(c.key), c.toolbar) << c.key;
        EXPECT_EQ(TreeCommandOf(c.key), c.tree) << c.key;
    }
    // ChildKeyOf names the child window a command opens; an empty string marks a command that
    // opens none.
    EXPECT_EQ(ChildKeyOf(Command::Reset), "FrmResetMode");
    EXPECT_EQ(ChildKeyOf(Command::EmbeddedMsg), "FrmEmbMsg");
    EXPECT_EQ(ChildKeyOf(Command::Emg), "");  // a radio read, not a child window
}

// The menu table is walked in order. Names must be unique, and top-level menus (empty parent)
// carry no command. Each item must carry a command and name a parent that appeared earlier, so the
// menus can be built in one pass. Every entry needs both captions.
TEST(CommandRouting, MenuTableIsWellFormed) {
    std::set<std::string_view> menus, names;
    int separators = 0;
    for (const MenuEntry& e : MainMenuEntries()) {
        EXPECT_TRUE(names.insert(e.name).second) << "duplicate " << e.name;
        if (e.parent.empty()) {
            menus.insert(e.name);
            EXPECT_FALSE(e.command.has_value()) << e.name;
        } else {
            EXPECT_TRUE(menus.count(e.parent)) << e.name << " before its menu " << e.parent;
            EXPECT_TRUE(e.command.has_value()) << e.name;
        }
        EXPECT_FALSE(e.caption[kEnglish].empty()) << e.name;
        EXPECT_FALSE(e.caption[kChinese].empty()) << e.name;
        separators += e.separatorAfter;
    }
    EXPECT_EQ(separators, 13);      // the Edit menu's Undo and Redo have one after them
    // 60 distinct entry names in all, menus and items together.
    EXPECT_EQ(names.size(), 60u);
    // Items hidden in the design.
    for (const char* hidden : {"mnuFilePrint", "mnuModel", "mnuKeyAssignm", "mnuScanInfo", "mnuHelpTopic"})
        EXPECT_FALSE(FindMenuEntry(hidden)->shown) << hidden;
    // FindMenuEntry returns nullptr for an unknown name, so these dereferences depend on each name
    // being in the table.
    EXPECT_EQ(FindMenuEntry("mnuEdit")->caption[kChinese], "编辑(E)");
    // The tone-tips caption must equal the shared text for kToneTipsMenuTextId in both languages,
    // not a separate literal.
    EXPECT_EQ(FindMenuEntry("mnuToneTips")->caption[kChinese], TextById(kChinese, kToneTipsMenuTextId));
    EXPECT_EQ(FindMenuEntry("mnuToneTips")->caption[kEnglish], TextById(kEnglish, kToneTipsMenuTextId));
    EXPECT_EQ(FindMenuEntry("mnuFileNew")->shortcut, "Ctrl+N");
    EXPECT_EQ(FindMenuEntry("mnuFileSave")->shortcut, "Ctrl+S");
    EXPECT_EQ(FindMenuEntry("mnuUndo")->shortcut, "Ctrl+Z");
    // Redo carries two shortcuts, separated by a semicolon.
    EXPECT_EQ(FindMenuEntry("mnuRedo")->shortcut, "Ctrl+Y;Ctrl+Shift+Z");
    EXPECT_EQ(FindMenuEntry("nothing"), nullptr);
}

// A default context shows the built-in model and band text, COM7 and the English filter. After
// switching to Chinese, the stored ModelName is used as it stands: its trailing space is the only
// gap before the band bracket.
TEST(CommandRouting, StatusBarAndFilterTexts) {
    AppContext ctx;
    ctx.settings.ComPort = 7;
    EXPECT_EQ(ModelPanelText(ctx), "ZB-347RX[28.000000 - 29.700000 MHz]");
    EXPECT_EQ(PortPanelText(ctx.settings), "COM7");
    EXPECT_EQ(DataFileFilter(ctx), "Data File (*.dat)");
    ctx.settings.LanguageIndex = kChinese;
    ctx.identity.ModelName = "ZB347 ";
    ctx.identity.BandText = kWideBandText;
    EXPECT_EQ(ModelPanelText(ctx), "ZB347 [24.000000 - 30.105000 MHz]");
    EXPECT_EQ(PortPanelText(ctx.settings), "通信口7");
    EXPECT_EQ(DataFileFilter(ctx), "数据文件 (*.dat)");
}

// The arguments are panel 100, 100, move and client 500, minimum 20; a move is accepted while 100
// plus the move stays within 20..500. Here -80 gives 20 and 400 gives 500, both accepted, and one
// step further either way is refused.
TEST(CommandRouting, SplitterLimitsAndTwips) {
    // Panel 100 wide in a client area 500 wide, minimum 20.
    EXPECT_TRUE(SplitterMoveAccepted(100, 100, -80, 500, 20));   // exactly the minimum
    EXPECT_FALSE(SplitterMoveAccepted(100, 100, -81, 500, 20));
    EXPECT_TRUE(SplitterMoveAccepted(100, 100, 400, 500, 20));   // exactly the client width
    EXPECT_FALSE(SplitterMoveAccepted(100, 100, 401, 500, 20));
    // At 96 dpi one pixel is 15 twips: 14500 / 15 = 966.7, which rounds to 967, and 967 * 15 =
    // 14505, so the round trip is not exact. A dpi of 0 still gives 15 twips per pixel here: 10 px
    // becomes 150.
    EXPECT_EQ(TwipsToPixels(kMinPanelTwips, 96), 20);
    EXPECT_EQ(TwipsToPixels(14500, 96), 967);
    EXPECT_EQ(PixelsToTwips(967, 96), 14505);
    EXPECT_EQ(PixelsToTwips(10, 0), 150);
}

namespace {

// AddChannels writes the numbers down column g of doc.Channels, one row per number, and sets group
// g's count; g is a zero-based group index.
struct ResetRules : ::testing::Test {
    Codeplug doc;
    void AddChannels(int g, std::initializer_list<int> numbers) {
        int j = 0;
        for (int n : numbers) doc.Channels[j++][g].ChNo = static_cast<int16_t>(n);
        doc.Data.Groups[g].ChannelCount = static_cast<int16_t>(numbers.size());
    }
};

}  // namespace

// Valid groups sit at zero-based indexes 1, 4, 10 and 19, and index 7 is invalid. Band 0 lists
// indexes 1 and 4 as 2 and 5. Band 1 lists 10 and 19 as 1 and 10, numbered within the band.
TEST_F(ResetRules, GroupItemsOfEachBandAndSortedChannels) {
    for (int g : {1, 4, 10, 19}) doc.Data.Groups[g].Valid = 1;
    doc.Data.Groups[7].Valid = 0;
    EXPECT_EQ(ResetGroupItems(doc, 0), (std::vector<int>{2, 5}));
    EXPECT_EQ(ResetGroupItems(doc, 1), (std::vector<int>{1, 10}));

    // Zero-based group 12 is group number 13 to SortedChannelNumbers, which takes 1-based numbers
    // and returns the channels ascending.
    AddChannels(12, {7, 2, 30});
    EXPECT_EQ(SortedChannelNumbers(doc, 13), (std::vector<int>{2, 7, 30}));
    // A damaged count is limited to the table; group numbers outside 1..20 list nothing.
    doc.Data.Groups[12].ChannelCount = 99;
    // The count of 99 is cut to 40 entries.
    EXPECT_EQ(SortedChannelNumbers(doc, 13).size(), 40u);
    EXPECT_TRUE(SortedChannelNumbers(doc, 0).empty());
    EXPECT_TRUE(SortedChannelNumbers(doc, 21).empty());
}

// A shorter line is stored as the text, a NUL, then spaces up to 32 bytes (5 + 1 + 26). Exactly 32
// characters fill the field with no NUL, and longer text is cut at 32. The shown line stops at the
// NUL.
TEST(LocalInfoRules, MessageLinesAndRecordTexts) {
    FixedText<32> line;
    StoreMessageLine(line, "HELLO");
    EXPECT_EQ(line.Raw(), std::string("HELLO") + '\0' + std::string(26, ' '));
    EXPECT_EQ(ShownMessageLine(line), "HELLO");

    const std::string full(32, 'A');
    StoreMessageLine(line, full);
    EXPECT_EQ(line.Raw(), full);  // no NUL
    EXPECT_EQ(ShownMessageLine(line), full);
    StoreMessageLine(line, full + "BCD");
    EXPECT_EQ(line.Raw(), full);
    StoreMessageLine(line, "");
    EXPECT_EQ(ShownMessageLine(line), "");

    // Only code points up to 127 are accepted, and 0x03, 0x16 and 0x18 are refused even though
    // they are below 128.
    EXPECT_TRUE(IsRadioTextCharAccepted('A'));
    EXPECT_TRUE(IsRadioTextCharAccepted(127));
    EXPECT_FALSE(IsRadioTextCharAccepted(128));
    EXPECT_FALSE(IsRadioTextCharAccepted(U'中'));
    for (char32_t ctrl : {U'\x18', U'\x16', U'\x03'}) EXPECT_FALSE(IsRadioTextCharAccepted(ctrl));

    // The shown text stops at the first NUL and drops trailing spaces; a field of all spaces shows
    // as empty.
    EXPECT_EQ(ShownRecordText("1234567890ABCDEF"), "1234567890ABCDEF");
    EXPECT_EQ(ShownRecordText("SN01            "), "SN01");
    EXPECT_EQ(ShownRecordText(std::string("AB  ") + '\0' + "junk"), "AB");
    EXPECT_EQ(ShownRecordText("    "), "");
}

// A "V" is prefixed unless the text already starts with an uppercase V, and at most five
// characters are kept ("200AB" becomes "V200A"). A lowercase v is not recognised.
TEST(RadioInfoRules, VersionBoxDateStampAndWrite) {
    const std::pair<const char*, const char*> versions[] = {
        {"201", "V201"}, {"200AB", "V200A"}, {"", "V"}, {"V12", "V12"}, {"v200", "Vv200"}};
    for (const auto& [typed, fixed] : versions) EXPECT_EQ(NormalizeVersionText(typed), fixed) << typed;
    EXPECT_EQ(TimeSyncText({2025, 1, 1}), "20250101");

    ModelInfoRecord m;
    m.ModelType.Set(std::string(" ZB347") );
    // The stored " ZB347" shows as "ZB3": the leading space is dropped and three characters are
    // kept.
    EXPECT_EQ(ShownModelType(m), "ZB3");
    StoreRadioInfo(m, "ZB3", "30 - 31 MHz", "20250101", "V201");
    // The model type is stored as the name, a NUL, then spaces filling the 6-byte field.
    EXPECT_EQ(m.ModelType.Raw(), std::string("ZB3") + '\0' + "  ");
    EXPECT_EQ(m.RadioBandCode, 1);  // an unknown band text counts as the wide band
    EXPECT_EQ(m.ModelLetter, 67);
    EXPECT_EQ(m.SerialNumber.Raw(), "20250101");  // 8 characters leave no room for the NUL
    EXPECT_EQ(m.VersionText.Raw(), std::string("V201") + '\0');
    StoreRadioInfo(m, "ZB3", kStandardBandText, "1234567890", "V2");
    EXPECT_EQ(m.RadioBandCode, 0);
    // The 10-character serial is cut to its first 8 characters.
    EXPECT_EQ(m.SerialNumber.Raw(), "12345678");
}

// ApplyModelChoice returns true only when the choice differs from the current one and the warning
// is accepted. A refused change leaves both the identity and the document alone.
TEST(ModelChoice, ChangeAsksThenStartsNewDocument) {
    struct CountingShell : ShellViews {
        int closes = 0;
        // Counts CloseAllChildren calls; one call shows that a new document was started.
        void CloseAllChildren() override { ++closes; }
    } shell;
    AppContext ctx;
    ctx.shellViews = &shell;
    // Valid 9 marks the document, so the test can see it survive the cancelled change.
    ctx.Doc.Data.Groups[0].Valid = 9;

    EXPECT_FALSE(ApplyModelChoice(ctx, "ZB347", kStandardBandText));  // no change, no question
    EXPECT_TRUE(ctx.defaultPrompter.messages.empty());

    ctx.defaultPrompter.answers = {Answer::Cancel};
    EXPECT_FALSE(ApplyModelChoice(ctx, "ZB347", kWideBandText));
    EXPECT_EQ(ctx.identity.BandText, kStandardBandText);
    EXPECT_EQ(ctx.Doc.Data.Groups[0].Valid, 9);

    // With the scripted answers used up, this second question gets the prompter's default answer,
    // which this call takes as consent; the cancelled question was the first message.
    EXPECT_TRUE(ApplyModelChoice(ctx, "ZB347", kWideBandText));
    ASSERT_EQ(ctx.defaultPrompter.messages.size(), 2u);
    EXPECT_EQ(ctx.defaultPrompter.messages[1].text, "Frequency data will be cleared.");
    EXPECT_EQ(ctx.defaultPrompter.messages[1].title, "Warning");
    EXPECT_EQ(ctx.identity.BandText, kWideBandText);
    EXPECT_EQ(shell.closes, 1);  // a new document was started
}
