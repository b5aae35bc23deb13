// The settings file at start-up and the folder rule.
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "app/context.h"
#include "app/folders.h"
#include "app/settings_file.h"
#include "app/startup.h"
#include "app/system_locale.h"
#include "base/file_util.h"
#include "base/ini_file.h"
#include "base/platform_paths.h"

using namespace zb;
namespace fs = std::filesystem;

namespace {

// Each test gets its own folder named after the process id, with the settings file at
// language/mysetup.ini inside it. The context's base folder points there, so LoadSettings finds
// the file without a startup run.
struct SettingsFixture : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("zb_settings_" + std::to_string(::getpid()));
    std::string path;
    AppContext ctx;
    void SetUp() override {
        fs::create_directories(dir / "language");
        path = (dir / "language" / "mysetup.ini").string();
        ctx.folders.baseFolder = dir.string();
    }
    void TearDown() override { fs::remove_all(dir); }
    // Reads one key from the [language] section, loading the file again on each call. "?" marks a
    // missing key, so a test can tell an absent key from an empty value.
    std::string Get(const char* key) { return IniFile::Load(path).Get("language", key).value_or("?"); }
};

}  // namespace

// On a first run the stored CurrentLanguage 1 is replaced by the system language passed as 2, and
// comPort 3 is kept. IsFirstRun is written back as 0, so later starts use the stored language.
TEST_F(SettingsFixture, FirstRunOnChineseSystemStartsInChinese) {
    ASSERT_TRUE(WriteFileAtomically(path, "[language]\r\nIsFirstRun=1\r\ncomPort=3\r\nCurrentLanguage=1\r\n"));
    LoadSettings(ctx, 2);
    EXPECT_EQ(ctx.settings.LanguageIndex, 2);
    EXPECT_EQ(ctx.settings.ComPort, 3);
    EXPECT_EQ(Get("IsFirstRun"), "0");
    EXPECT_EQ(Get("CurrentLanguage"), "2");
}

// With IsFirstRun=0 the stored language 1 wins over the system language 2. The passed 2 ends up in
// PreviousLanguage.
TEST_F(SettingsFixture, LaterRunsUseTheStoredLanguage) {
    ASSERT_TRUE(WriteFileAtomically(path, "[language]\r\nIsFirstRun=0\r\nCurrentLanguage=1\r\n"));
    LoadSettings(ctx, 2);
    EXPECT_EQ(ctx.settings.LanguageIndex, 1);
    EXPECT_EQ(ctx.settings.PreviousLanguage, 2);
}

// Values that do not parse fall back: comPort "abc" gives 1, the empty StopBit gives 1 and the
// missing Handshaking gives 0. The stored language 7 is not used; the language ends as 1, the
// value passed here. The repaired comPort is written back, and the unrelated [keep] section
// survives the rewrite.
TEST_F(SettingsFixture, DamagedOrMissingValuesGiveDefaults) {
    ASSERT_TRUE(WriteFileAtomically(path, "[language]\r\nIsFirstRun=x\r\ncomPort=abc\r\n"
                                          "StopBit=\r\nCurrentLanguage=7\r\n[keep]\r\na=b\r\n"));
    LoadSettings(ctx, 1);
    EXPECT_EQ(ctx.settings.ComPort, 1);
    EXPECT_EQ(ctx.settings.Handshaking, 0);
    EXPECT_EQ(ctx.settings.StopBit, 1);
    EXPECT_EQ(ctx.settings.LanguageIndex, 1);
    EXPECT_EQ(Get("comPort"), "1");
    EXPECT_EQ(IniFile::Load(path).Get("keep", "a"), "b");

    // With no file at all, a fresh context starts in the system language 2, and a file holding
    // that language is created.
    fs::remove(path);
    AppContext fresh;
    fresh.folders.baseFolder = dir.string();
    LoadSettings(fresh, 2);
    EXPECT_EQ(fresh.settings.LanguageIndex, 2);
    EXPECT_EQ(Get("CurrentLanguage"), "2");
}

// Two ways the base folder is refused: a base path that is a regular file, and a write probe that
// reports the installed file as unwritable.
TEST_F(SettingsFixture, ReadOnlyBaseFolderMovesTheFileToTheUserFolder) {
    // A base folder that is a plain file can hold no "language" folder, even for root.
    ASSERT_TRUE(WriteFileAtomically(path, "[language]\r\nIsFirstRun=0\r\nCurrentLanguage=2\r\n"));
    // blocked is a regular file, so no language folder can ever be created below it.
    const fs::path blocked = dir / "blocked";
    ASSERT_TRUE(WriteFileAtomically(blocked.string(), "x"));
    const fs::path user = dir / "user";
    EXPECT_EQ(ChooseSettingsPath(blocked.string(), user.string()),
              (user / "mysetup.ini").string());

    // Seeded from the installed file, which is then left alone.
    const auto readOnly = [&](const std::string& p) { return p != path; };
    // The probe reports every path except the installed file as writable. Only the installed file
    // fails, so the user folder is chosen.
    EXPECT_EQ(ChooseSettingsPath(dir.string(), user.string(), readOnly),
              (user / "mysetup.ini").string());
    // The user copy is seeded from the installed file, so its CurrentLanguage 2 carries over.
    EXPECT_EQ(IniFile::Load((user / "mysetup.ini").string()).Get("language", "CurrentLanguage"), "2");
    // Pointing settingsPath at the user copy makes LoadSettings write its defaults there. The
    // installed file must not gain a comPort key.
    ctx.settings.settingsPath = (user / "mysetup.ini").string();
    LoadSettings(ctx, 1);
    EXPECT_EQ(ctx.settings.LanguageIndex, 2);
    EXPECT_EQ(IniFile::Load((user / "mysetup.ini").string()).Get("language", "comPort"), "1");
    EXPECT_FALSE(IniFile::Load(path).Get("language", "comPort"));
    // A later start keeps the user's own copy rather than seeding it again.
    ASSERT_TRUE(WriteFileAtomically(path, "[language]\r\nIsFirstRun=0\r\nCurrentLanguage=1\r\n"));
    // The return value is ignored; this call only checks that an existing user copy is not
    // reseeded from the installed file's changed CurrentLanguage 1.
    ChooseSettingsPath(dir.string(), user.string(), readOnly);
    EXPECT_EQ(IniFile::Load((user / "mysetup.ini").string()).Get("language", "CurrentLanguage"), "2");
}

// The base folder is the parent of the program folder dir/V200, so the writable file under
// dir/language is used in place. The user folder is never created.
TEST_F(SettingsFixture, StartupFindsTheSettingsBesideTheProgramFolder) {
    ASSERT_TRUE(WriteFileAtomically(path, "[language]\r\nIsFirstRun=0\r\nCurrentLanguage=2\r\n"
                                          "comPort=4\r\nHandshaking=2\r\nStopBit=2\r\n"));
    // Both group-write flags start set, so the test can see that startup clears them.
    ctx.groupWrite.GroupFlag = ctx.groupWrite.FirstRadioFlag = true;
    StartupOptions options;
    options.programFolder = (dir / "V200").string();
    options.userConfigFolder = (dir / "user").string();
    // SystemLanguage 1 is recorded, but because IsFirstRun is 0 the stored 2 decides
    // LanguageIndex.
    options.systemLanguage = 1;
    RunStartup(ctx, options);
    EXPECT_EQ(ctx.folders.baseFolder, dir.string());
    EXPECT_EQ(ctx.settings.settingsPath, path);
    EXPECT_EQ(ctx.settings.LanguageIndex, 2);
    EXPECT_EQ(ctx.settings.SystemLanguage, 1);
    EXPECT_EQ(ctx.settings.ComPort, 4);
    EXPECT_EQ(ctx.settings.Handshaking, 2);
    EXPECT_EQ(ctx.settings.StopBit, 2);
    EXPECT_FALSE(ctx.groupWrite.GroupFlag);
    EXPECT_FALSE(ctx.groupWrite.FirstRadioFlag);
    EXPECT_FALSE(fs::exists(dir / "user"));
}

// Only 0x0804 gives 2. The other Chinese identifier and 0x0409 both give 1, so the Chinese
// language family alone does not pick language 2.
TEST(SystemLanguage, WindowsLocaleIdentifier) {
    EXPECT_EQ(SystemLanguageFromLcid(0x0804), 2);
    EXPECT_EQ(SystemLanguageFromLcid(0x0404), 1);  // Chinese (Taiwan)
    EXPECT_EQ(SystemLanguageFromLcid(0x0409), 1);
}

// The three variables are checked in order, and the first one that is non-null and non-empty
// decides. Empty strings are skipped like null, an earlier en_US beats a later zh_CN, zh_TW gives
// 1, and all null gives 1.
TEST(SystemLanguage, FirstSetLocaleVariableDecides) {
    EXPECT_EQ(SystemLanguageFromLocale("zh_CN.UTF-8", "en_US", "en_US"), 2);
    EXPECT_EQ(SystemLanguageFromLocale("", "", "zh_CN"), 2);
    EXPECT_EQ(SystemLanguageFromLocale("en_US", nullptr, "zh_CN"), 1);
    EXPECT_EQ(SystemLanguageFromLocale(nullptr, nullptr, "zh_TW"), 1);
    EXPECT_EQ(SystemLanguageFromLocale(nullptr, nullptr, nullptr), 1);
}

// The last component is stripped with either separator. A single component, or one directly under
// the root, comes back unchanged instead of becoming empty or "/".
TEST(Folders, BaseFolderIsTheParent) {
    EXPECT_EQ(BaseFolderOf("/opt/zb/V200"), "/opt/zb");
    EXPECT_EQ(BaseFolderOf("C:\\ZB\\V200"), "C:\\ZB");
    EXPECT_EQ(BaseFolderOf("X"), "X");
    EXPECT_EQ(BaseFolderOf("/X"), "/X");
}

TEST(Folders, ProgramFolderIsTheExecutablesFolder) {
    const fs::path folder = ExecutableFolder();
    EXPECT_EQ(fs::path(ExecutableFileName()).stem(), "core_tests");  // core_tests.exe on Windows
    EXPECT_TRUE(fs::exists(folder / ExecutableFileName())) << folder;
}
