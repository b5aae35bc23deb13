// The version table of "Version.ini" and the checks built on it.
#include <gtest/gtest.h>

#include "base/file_util.h"
#include "base/prompter.h"
#include "files/version_table.h"
#include "support/temp_dir.h"

using namespace zb;

namespace {

// Keeps each path it is asked to start, in order, and reports success, so a test sees what would
// have been started without starting anything.
struct RecordingLauncher : ProgramLauncher {
    std::vector<std::string> started;
    bool StartAndQuit(const std::string& path) override {
        started.push_back(path);
        return true;
    }
};

// What the version rules take, and nothing else.
struct Parts {
    VersionTable versions;
    Folders folders;
    Settings settings;
    ScriptedPrompter prompter;
    RecordingLauncher launcher;
    // Builds a new VersionCheck from these members on each call, so the prompter and launcher can
    // be inspected after the call returns.
    VersionCheck Check() { return {versions, settings, prompter, folders, launcher}; }
};

}  // namespace

TEST(VersionText, NeedsVAndANumber) {
    struct Case { std::string_view text; bool ok; };
    // A version text is V and three digits, or digit, dot, digit. Trailing spaces and text after
    // an embedded NUL pass, while a letter, a fourth digit or another first letter fail. The
    // explicit length 7 keeps the NUL and "zz" inside the view.
    const Case cases[] = {{"V200", true}, {"V2.0", true}, {"V200  ", true}, {"V2A0", false},
                          {"V20A", false}, {"V20", false}, {"X200", false}, {"V2000", false},
                          {std::string_view("V200\0zz", 7), true}};
    for (const Case& c : cases) EXPECT_EQ(IsVersionText(c.text), c.ok) << c.text;
    // A dot goes after the first digit: V201 becomes V2.01.
    EXPECT_EQ(ShownVersion("V201"), "V2.01");
}

TEST(VersionTable, LoadsFromTheBaseFolderAndAnswersTheChecks) {
    test::TempDir dir;
    // Each Firm value joins a software version and a firmware version. The spaces around Firm0 are
    // trimmed on load, since V200 with V200 is still found compatible below.
    ASSERT_TRUE(WriteFileAtomically(dir / "Version.ini",
                                    "[Version]\r\nCurrentVersion=V200\r\nSoftVersionCount=2\r\n"
                                    "FirmVersionCount=2\r\n[Soft]\r\nVersion0=V200\r\nVersion1=V201\r\n"
                                    "[Firm]\r\nFirm0= V200V200 \r\nFirm1=V201V210\r\n"));
    Parts p;
    p.folders.baseFolder = dir.path.string();
    p.folders.executableName = "zb347rx";
    LoadVersionTable(p.versions, p.folders);
    EXPECT_EQ(p.versions.CurrentVersion, "V200");
    EXPECT_EQ(p.versions.SoftVersions, (std::vector<std::string>{"V200", "V201"}));
    EXPECT_TRUE(IsCompatible(p.versions, "V200", "V200"));
    EXPECT_FALSE(IsCompatible(p.versions, "V200", "V210"));
    // The firmware half of a pair gives its software half as the folder: V210 is in
    // Firm1=V201V210, so the folder is V201, and a firmware no pair names gives an empty string.
    EXPECT_EQ(FolderFor(p.versions, "V210"), "V201");
    EXPECT_EQ(FolderFor(p.versions, "V999"), "");

    // Software version first, then the firmware or data file version, both shown dotted. The last
    // argument picks the firmware wording (0) or the data file wording (1).
    EXPECT_EQ(VersionQuestion(p.settings, "V200", "V210", 0),
              "incompatible version. It may cause unknown error.To start the corresponding "
              "software version, or not?\r\nFirmware version is V2.10\r\nprogramming software is V2.00");
    p.settings.LanguageIndex = 2;
    EXPECT_EQ(VersionQuestion(p.settings, "V200", "V201", 1),
              "版本不兼容，有可能引起未知错误，是否启动对应版本软件？\r\n数据文件版本为 V2.01\r\n"
              "写频软件版本为 V2.00");

    // V210 maps to folder V201 under the base folder, and the executable name is joined to that.
    EXPECT_TRUE(StartVersion(p.Check(), "V210"));
    ASSERT_EQ(p.launcher.started.size(), 1u);
    EXPECT_EQ(p.launcher.started[0], (dir.path / "V201" / "zb347rx").string());

    EXPECT_FALSE(StartVersion(p.Check(), "V999"));
    ASSERT_EQ(p.prompter.messages.size(), 1u);
    EXPECT_EQ(p.prompter.messages[0].text, "未能启动，不存在此版本软件！");
}

TEST(VersionTable, MissingOrDamagedFileGivesAnEmptyTable) {
    test::TempDir dir;
    Parts p;
    p.folders.baseFolder = dir.path.string();
    LoadVersionTable(p.versions, p.folders);
    EXPECT_TRUE(p.versions.Firm.empty());
    EXPECT_FALSE(IsCompatible(p.versions, "V200", "V200"));

    ASSERT_TRUE(WriteFileAtomically(dir / "Version.ini",
                                    "[Version]\r\nFirmVersionCount=-3\r\nSoftVersionCount=x\r\n"));
    LoadVersionTable(p.versions, p.folders);
    EXPECT_TRUE(p.versions.Firm.empty());
    EXPECT_TRUE(p.versions.SoftVersions.empty());
}

// The byte order mark is skipped and keys match in any case. A count of 32767 yields only the
// entries present, and FIRM7 is found though Firm1 to Firm6 are absent.
TEST(VersionTable, AByteOrderMarkIsSkippedAndCountsMakeNoEntriesTheFileLacks) {
    test::TempDir dir;
    ASSERT_TRUE(WriteFileAtomically(dir / "Version.ini",
                                    "\xEF\xBB\xBF[Version]\r\nSoftVersionCount=32767\r\n"
                                    "FirmVersionCount=32767\r\n[Soft]\r\nversion0=V200\r\n"
                                    "[Firm]\r\nFirm0=V200V200\r\nFIRM7=V201V210\r\n"));
    Parts p;
    p.folders.baseFolder = dir.path.string();
    LoadVersionTable(p.versions, p.folders);
    EXPECT_EQ(p.versions.SoftVersions, std::vector<std::string>{"V200"});
    using Pair = std::pair<std::string, std::string>;
    EXPECT_EQ(p.versions.Firm, (std::vector<Pair>{{"V200", "V200"}, {"V201", "V210"}}));
    EXPECT_TRUE(IsCompatible(p.versions, "V200", "V200"));
    EXPECT_FALSE(ReportVersionTableProblem(p.Check()));
    EXPECT_TRUE(p.prompter.messages.empty());
}

TEST(VersionTable, AnEmptyTableIsReportedOnceNamingWhereItWasLookedFor) {
    test::TempDir dir;
    Parts p;
    p.folders.baseFolder = dir.path.string();
    // A stale entry set beforehand must be dropped by each load for the table to read empty.
    p.versions.Firm = {{"V200", "V200"}};
    // An empty file, a count with no Firm section, and no file at all, which nullptr stands for.
    const char* const contents[] = {"", "[Version]\r\nFirmVersionCount=1\r\n", nullptr};
    for (const char* content : contents) {
        if (content) {
            ASSERT_TRUE(WriteFileAtomically(dir / "Version.ini", content));
        } else {
            std::filesystem::remove(dir / "Version.ini");
        }
        LoadVersionTable(p.versions, p.folders);
        p.prompter.messages.clear();
        EXPECT_TRUE(ReportVersionTableProblem(p.Check()));
        // One report per pass: the second call returns false and adds nothing, while after the
        // next load the first report returns true again.
        EXPECT_FALSE(ReportVersionTableProblem(p.Check())) << "once";
        ASSERT_EQ(p.prompter.messages.size(), 1u);
        EXPECT_NE(p.prompter.messages[0].text.find("Version.ini"), std::string::npos);
        EXPECT_NE(p.prompter.messages[0].detail.find((dir.path / "Version.ini").string()),
                  std::string::npos);
    }
}
