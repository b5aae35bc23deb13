// What the command line shows and takes as the user sees it: radio texts as characters, the
// values of a channel only one side has, the channel lists spreadsheets write, the roger beep
// and tone spellings of the table, repeated options, Chinese texts and the settings that stay
// in the data file.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/context.h"
#include "app/files_wiring.h"
#include "base/file_util.h"
#include "files/data_files.h"
#include "support/run_program.h"

#ifdef ZB_CLI_PATH
using namespace zb;
using test::ProgramResult;
namespace fs = std::filesystem;

namespace {

// Each test gets its own temporary folder holding a copy of the built Version.ini and a data file
// a.dat made by the program's own new command with a fixed date. Every test therefore starts from
// the same freshly created document, with its channel file a.fre beside it.
struct CliView : ::testing::Test {
    test::TempDir dir;
    std::string file;
    void SetUp() override {
        fs::copy_file(fs::path(ZB_BINARY_DIR) / "Version.ini", dir.path / "Version.ini");
        file = dir / "a.dat";
        // An ASSERT here ends the test at once when new fails, so no test runs against a missing
        // file; status 0 is the program's success exit.
        ASSERT_EQ(Cli({"new", file, "--date", "2026-01-02"}).status, 0);
    }
    // Takes the arguments by value so it can append --base-folder with the test folder after
    // whatever the test gave, pointing each run at the folder where the copied Version.ini sits.
    ProgramResult Cli(std::vector<std::string> args) {
        args.push_back("--base-folder");
        args.push_back(dir.path.string());
        return test::RunProgram(ZB_CLI_PATH, args);
    }
    // Writes through WriteFileAtomically and returns the full path, so a test can pass the result
    // straight to import-csv. A failed write is only recorded as a failure, and the path is still
    // returned.
    std::string Write(const std::string& name, const std::string& bytes) {
        EXPECT_TRUE(WriteFileAtomically(dir / name, bytes));
        return dir / name;
    }
    // The channel numbers of group g (1..20).
    std::vector<int> Channels(int g) {
        // Loads the data file into a fresh context on each call, so it sees what the program last
        // wrote rather than any earlier state.
        AppContext ctx;
        EXPECT_TRUE(PlainLoad(StagedDocumentOf(ctx), file));
        std::vector<int> numbers;
        // Channels is indexed [slot][group], so group g is column g-1, and only the first
        // ChannelCount slots are in use. The numbers are sorted so the result does not depend on
        // slot order: a group holding channels 3, 1, 2 in its slots gives {1, 2, 3}.
        for (int j = 0; j < ctx.Doc.Data.Groups[g - 1].ChannelCount; ++j) numbers.push_back(ctx.Doc.Channels[j][g - 1].ChNo);
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    }
};

// Builds UTF-16 bytes from plain ASCII: a byte-order mark first (FE FF for big-endian, FF FE for
// little-endian), then each character as two bytes with the zero byte on the high side. For
// example, "A," big-endian gives FE FF 00 41 00 2C. Only ASCII works, since each char becomes
// exactly one code unit.
std::string Utf16(const std::string& ascii, bool bigEndian) {
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char c : ascii) {
        out += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    }
    return out;
}

}  // namespace

// A group name in the Chinese code page reaches the terminal and JSON as its characters; JSON
// keeps the bytes beside them.
TEST_F(CliView, RadioTextsAreShownThroughTheCodePage) {
    {
        // The texts are set through the library and saved with SaveFiles, and the scope closes
        // before the program runs, so show reads them from the files as it would a user's saved
        // document.
        AppContext ctx;
        ASSERT_TRUE(PlainLoad(StagedDocumentOf(ctx), file));
        ctx.Doc.Data.Groups[0].Name.Set("\xD6\xD0\xCE\xC4\xC6\xB5\xB5\xC0");  // 中文频道
        // Two adjacent literals keep the escape to the single byte 01; written as one literal,
        // \x01B would run on and take B into the hex escape.
        ctx.Doc.Data.OptionSettings.EmbeddedMessage.MessageLine1.Set("A\x01" "B");
        ASSERT_TRUE(SaveFiles(DocumentFilesOf(ctx), file));
    }
    ProgramResult r = Cli({"show", file});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Group 1 \"中文频道\" valid"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Message: \"A\\x01B\""), std::string::npos) << r.out;

    r = Cli({"show", file, "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The match includes the newline and indentation between the two keys, so NameBytes must come
    // directly after Name, holding the raw bytes in hex.
    EXPECT_NE(r.out.find("\"Name\": \"中文频道\",\n      \"NameBytes\": \"D6D0CEC4C6B5B5C0\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"MessageLine1\": \"A\\u0001B\""), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("\\u00"), r.out.find("\\u0001")) << "no byte read as Latin-1";
    EXPECT_NE(r.out.find("\"Name\": \"BAND2\",\n      \"Valid\""), std::string::npos) << "a plain text has no second field";
}

// --lang zh covers show's labels and the channel list reports.
TEST_F(CliView, ChineseCoversShowAndTheChannelListReports) {
    // Each Chinese fragment below must appear, and each English label in the second loop must be
    // missing, so a label left in English fails the second loop.
    ProgramResult r = Cli({"show", file, "--lang", "zh"});
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* text : {": 版本 V200, 机型 ", "组 1 \"", "\" 有效, ", "个信道\n", "  信道 1  接收 ", "  解码 ",
                             "  扫描 ", "复位：频段 0 组 ", "RB音 1：重复 ", "本机信息: \"", "开机字符: \""})
        EXPECT_NE(r.out.find(text), std::string::npos) << text << "\n" << r.out;
    for (const char* english : {"Group ", " valid", "version", " channels", "Reset:", "Roger beep", "Message:"})
        EXPECT_EQ(r.out.find(english), std::string::npos) << english << "\n" << r.out;

    // The export reports where it wrote on stderr, which is why the check reads r.err.
    r = Cli({"export-csv", file, dir / "all.csv", "--lang", "zh"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("已导出到 " + (dir / "all.csv") + " 的信道："), std::string::npos) << r.err;
    // One of these rows is refused, so without --skip-bad the import exits 1. Its hint pointing at
    // --skip-bad must be in Chinese, with no trace of the English wording.
    const std::string bad = Write("bad.csv", "Location,Frequency,Duplex\r\n1,28.1,\r\n2,28.2,off\r\n");
    r = Cli({"import-csv", file, bad, "--group", "5", "--lang", "zh"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("（--skip-bad 导入其余的行）"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("imports the other rows"), std::string::npos) << r.err;
}

// A channel only one side has is printed with its values, as a changed field is.
TEST_F(CliView, DiffPrintsTheValuesOfAChannelOnlyOneSideHas) {
    // The data file's channels live in the .fre file beside it, so both files are copied to make
    // b.dat a full second document.
    const std::string other = dir / "b.dat";
    ASSERT_TRUE(fs::copy_file(file, other) && fs::copy_file(dir / "a.fre", dir / "b.fre"));
    // The edit gives channel 37 of group 4 these values in b.dat alone; as the diff lines below
    // show, a.dat does not have that channel.
    ASSERT_EQ(Cli({"edit", other, "--group", "4", "--channel", "37", "--field", "RxFreq", "--value", "28.3",
                   "--field", "DecTone", "--value", "D023N"})
                  .status,
              0);
    ProgramResult r = Cli({"diff", file, other});
    // diff exits 1 when the documents differ.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("Group 4 channel 37: only in the second: "), std::string::npos) << r.out;
    // Cut from the channel's heading on. Each field must appear before the first newline, so on
    // the heading's own line; a missing field gives npos, the largest value, and fails the check.
    const std::string line = r.out.substr(r.out.find("Group 4 channel 37"));
    EXPECT_LT(line.find("RxFreq 28.300000"), line.find('\n')) << r.out;
    EXPECT_LT(line.find("DecTone D023N"), line.find('\n')) << r.out;
    // With the arguments swapped, the same channel is reported as only in the first.
    r = Cli({"diff", other, file});
    EXPECT_NE(r.out.find("Group 4 channel 37: only in the first: "), std::string::npos) << r.out;
}

// --replace --skip-bad counts what it removed beside what it imported.
TEST_F(CliView, ReplacingImportCountsTheChannelsItRemoved) {
    // --replace makes group 3 hold exactly the file's channels, here 1, 2 and 3, which the next
    // line checks before the real case begins.
    const std::string three = Write("three.csv", "Location,Frequency\r\n1,28.1\r\n2,28.2\r\n3,28.3\r\n");
    ASSERT_EQ(Cli({"import-csv", file, three, "--group", "3", "--replace"}).status, 0);
    ASSERT_EQ(Channels(3), (std::vector<int>{1, 2, 3}));

    // Row 2 is imported and row 5 is not, as the count and the final {2} show. Channels 1 and 3 of
    // the group are not in the file, so they are removed; the message gives the count 2 and then
    // the numbers.
    const std::string oneGood = Write("one.csv", "Location,Frequency\r\n2,28.25\r\n5,35.0\r\n");
    // --dry-run only reports: the real run below still finds 1 and 3 to remove, so the dry run
    // left the group as it was.
    ProgramResult r = Cli({"import-csv", file, oneGood, "--group", "3", "--replace", "--skip-bad", "--dry-run"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Channels that would be removed from group 3 (not in the file): 2 (1, 3)."),
              std::string::npos)
        << r.out;
    r = Cli({"import-csv", file, oneGood, "--group", "3", "--replace", "--skip-bad"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Channels imported into group 3: 1."), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Channels removed from group 3 (not in the file): 2 (1, 3)."), std::string::npos) << r.out;
    EXPECT_EQ(Channels(3), std::vector<int>{2});
}

// Semicolons and UTF-16 with a byte-order mark, as spreadsheets write them, are read; another
// file is refused with what it holds.
TEST_F(CliView, ChannelListsAsSpreadsheetsWriteThem) {
    // Both lists hold two channels and a quoted comment containing a semicolon; the semicolon list
    // also writes its frequencies with decimal commas, 28,1 and 28,200000.
    const std::string comma = "Location,Frequency,Comment\r\n1,28.1,\"a;b\"\r\n2,28.2,c\r\n";
    const std::string semicolon = "Location;Frequency;Comment\r\n1;28,1;\"a;b\"\r\n2;28,200000;c\r\n";
    // Each spelling is run as a dry run into group 5 and must give the same two channels with no
    // note or refused row. The UTF-8 one starts with the three-byte mark EF BB BF, and the two
    // UTF-16 files carry their marks from Utf16.
    for (const auto& [name, bytes] : std::vector<std::pair<std::string, std::string>>{
             {"comma.csv", comma},
             {"semicolon.csv", semicolon},
             {"utf8bom.csv", "\xEF\xBB\xBF" + semicolon},
             {"utf16le.csv", Utf16(semicolon, false)},
             {"utf16be.csv", Utf16(comma, true)}}) {
        SCOPED_TRACE(name);
        ProgramResult r = Cli({"import-csv", file, Write(name, bytes), "--group", "5", "--replace", "--dry-run"});
        EXPECT_EQ(r.status, 0) << r.out << r.err;
        EXPECT_NE(r.out.find("Channels that would be imported into group 5: 2."), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("line "), std::string::npos) << "no note, no refused row: " << r.out;
    }
    struct Refused {
        std::string bytes;
        std::string says;
    };
    // A tab-separated list is refused with its first line shown, the tab spelled \x09.
    // Little-endian UTF-16 with its two mark bytes cut off by substr(2) is refused for its NUL
    // bytes.
    for (const Refused& c : std::vector<Refused>{
             {"Location\tFrequency\r\n1\t28.1\r\n", "Its first line holds: Location\\x09Frequency"},
             {Utf16(comma, false).substr(2), "The file holds NUL bytes: it is not text, or UTF-16 text without a "
                                             "byte-order mark."}}) {
        SCOPED_TRACE(c.says);
        ProgramResult r = Cli({"import-csv", file, Write("x.csv", c.bytes), "--group", "5"});
        // Both refusals exit 1, and their text is looked for on stdout.
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.out.find("The file has no Location column: it is not a channel list this program can read. " +
                             c.says),
                  std::string::npos)
            << r.out;
    }
}

// The roger beep takes 1..8, as the table, show and CSV number it; tones take the list's
// spellings in any case and frequencies with more decimals.
TEST_F(CliView, EditTakesValuesAsTheUserSeesThem) {
    // One edit sets three fields: the roger beep at its top value 8, the decode tone with a
    // trailing zero, and the encode tone in lower case.
    ProgramResult r = Cli({"edit", file, "--group", "1", "--channel", "1", "--field", "RbTone", "--value", "8",
                           "--field", "DecTone", "--value", "88.50", "--field", "EncTone", "--value", "d023n"});
    ASSERT_EQ(r.status, 0) << r.err;
    r = Cli({"show", file});
    EXPECT_NE(r.out.find("  CH 1  RX "), std::string::npos) << r.out;
    const std::string ch1 = r.out.substr(r.out.find("  CH 1  RX "));
    // show prints the tones as the list spells them, 88.5 and D023N, and the roger beep as 8.
    EXPECT_LT(ch1.find("DEC 88.5  ENC D023N"), ch1.find('\n')) << ch1;
    EXPECT_LT(ch1.find("RB 8  "), ch1.find('\n')) << ch1;

    r = Cli({"edit", file, "--group", "1", "--channel", "1", "--field", "RbTone", "--value", "1", "--field", "EncTone",
             "--value", "off"});
    ASSERT_EQ(r.status, 0) << r.err;
    r = Cli({"export-csv", file, dir / "g1.csv", "--group", "1"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string csv = *ReadFileBytes(dir / "g1.csv");
    // Searching for "\r\n1," finds the row whose first field is 1; adding 2 skips the line break,
    // and the next cut stops at the row's end.
    std::string row1 = csv.substr(csv.find("\r\n1,") + 2);
    row1 = row1.substr(0, row1.find("\r\n"));
    EXPECT_TRUE(row1.ends_with(",1,0,0,0")) << row1;  // ZB347RX_RB 1, then RBLock, RepEnable, Rep

    // Kept so the refused edits below can be shown to leave the data file byte for byte as it was.
    const std::string before = *ReadFileBytes(file);
    // 0 and 9 lie just outside 1..8; each must be refused, with the range in the message.
    for (const char* value : {"0", "9"}) {
        r = Cli({"edit", file, "--group", "1", "--channel", "1", "--field", "RbTone", "--value", value});
        EXPECT_EQ(r.status, 1) << value;
        EXPECT_NE(r.err.find("RbTone takes 1..8"), std::string::npos) << r.err;
    }
    // 88.55 is refused where 88.50 above was taken.
    r = Cli({"edit", file, "--group", "1", "--channel", "1", "--field", "DecTone", "--value", "88.55"});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(*ReadFileBytes(file), before);
}

// A single-valued option given twice is a mistake on the command line, not a silent choice.
TEST_F(CliView, ARepeatedSingleValuedOptionIsAUsageError) {
    // Each command repeats one option. The import-csv case mixes the --group=1 spelling with
    // --group 2, so both spellings count as the same option.
    const std::vector<std::vector<std::string>> twice = {
        {"export-csv", file, dir / "x.csv", "--group", "1", "--group", "2"},
        {"import-csv", file, dir / "x.csv", "--group=1", "--group", "2"},
        {"show", file, "--lang", "zh", "--lang", "en"},
        {"new", dir / "n.dat", "--date", "2026-01-01", "--date", "2026-01-02"},
    };
    for (const auto& args : twice) {
        SCOPED_TRACE(args[0]);
        // Runs the program directly, without the --base-folder that Cli appends; exit 2 marks a
        // usage error, apart from the 1 of a failed command.
        ProgramResult r = test::RunProgram(ZB_CLI_PATH, args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("given more than once"), std::string::npos) << r.err;
    }
    // new with a repeated --date stops before creating its file.
    EXPECT_FALSE(fs::exists(dir / "n.dat"));
    // edit's options come in groups: repeating them is how several edits are given.
    EXPECT_EQ(Cli({"edit", file, "--group", "2", "--channel", "1", "--field", "Scan", "--value", "0", "--group", "3",
                   "--channel", "1", "--field", "Scan", "--value", "0"})
                  .status,
              0);
}

// A change that stays in the data file is said once; other changes say nothing of it.
TEST_F(CliView, EditAndImportNoteChangesThatStayInTheDataFile) {
    // Plus10k and RepShift are set on channel 1 of group 1, then Plus10k and Scan on VFO0. The
    // note names the changed fields in a single line: Plus10k only once though set twice, and Scan
    // only for VFO0.
    ProgramResult r = Cli({"edit", file, "--group", "1", "--channel", "1", "--field", "Plus10k", "--value", "1",
                           "--field", "RepShift", "--value", "2", "--group", "VFO0", "--field", "Plus10k", "--value",
                           "1", "--field", "Scan", "--value", "0"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("note: kept in the data file only, a write to the radio does not carry it: Plus10k, "
                         "RepShift, VFO0 Scan\n"),
              std::string::npos)
        << r.err;
    // With the note found above, equal first and last positions mean it is printed exactly once.
    EXPECT_EQ(r.err.find("note:"), r.err.rfind("note:")) << "once";

    // Scan on a channel and RxFreq raise no note, unlike Scan on VFO0 above.
    r = Cli({"edit", file, "--group", "1", "--channel", "1", "--field", "Scan", "--value", "0", "--field", "RxFreq",
             "--value", "28.4"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("note:"), std::string::npos) << r.err;

    // The ZB347RX_RBLock column sets RbLock, which the note names by its field name, here in the
    // Chinese wording.
    const std::string csv = Write("rb.csv", "Location,Frequency,ZB347RX_RBLock\r\n1,28.1,1\r\n2,28.2,0\r\n");
    r = Cli({"import-csv", file, csv, "--group", "6", "--lang", "zh"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("注意：以下内容只保存在数据文件中，写入对讲机时不会写入： RbLock"), std::string::npos) << r.err;
}

#endif
