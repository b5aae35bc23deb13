// The File menu's recent files and the dialogs' start folder, kept in the settings file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/context.h"
#include "app/document_lifecycle.h"
#include "app/recent_files.h"
#include "base/ini_file.h"
#include "support/temp_dir.h"

using namespace zb;

namespace {

// Each test gets a fresh temporary folder, so the settings file does not exist until something
// writes it.
struct RecentFiles : ::testing::Test {
    test::TempDir dir;
    Settings settings;
    void SetUp() override { settings.settingsPath = dir / "mysetup.ini"; }
    std::string File(int n) const { return dir / ("f" + std::to_string(n) + ".dat"); }
};

// Adding files 1 to 9 keeps the eight newest, 9 down to 2, and drops file 1. Adding file 5 again
// moves it to the front without a second entry, giving 5, 9, 8, 7, 6, 4, 3, 2.
TEST_F(RecentFiles, NewestFirstEightAtMostNoRepeatsAndTheFolderOfTheLast) {
    EXPECT_TRUE(LoadRecentFiles(settings).empty());
    EXPECT_EQ(LastFileFolder(settings), "");
    for (int n = 1; n <= 9; ++n) AddRecentFile(settings, File(n));
    AddRecentFile(settings, File(5));  // again: moves to the top
    const auto files = LoadRecentFiles(settings);
    EXPECT_EQ(files, (std::vector<std::string>{File(5), File(9), File(8), File(7), File(6), File(4), File(3), File(2)}));
    // The start folder is the folder of the newest entry.
    EXPECT_EQ(LastFileFolder(settings), dir.path.string());

    // Removing one of the eight entries leaves seven.
    RemoveRecentFile(settings, File(8));
    EXPECT_EQ(LoadRecentFiles(settings).size(), 7u);
    // The other keys of the settings file stay.
    WriteProfileString(settings.settingsPath, kSettingsSection, "comPort", "3");
    AddRecentFile(settings, File(1));
    EXPECT_EQ(IniFile::Load(settings.settingsPath).Get(kSettingsSection, "comPort"), "3");
}

TEST_F(RecentFiles, NamesWithBlanksAmpersandsAndRelativePathsSurvive) {
    const std::string odd = dir / " my & radio .dat";
    AddRecentFile(settings, odd);
    EXPECT_EQ(LoadRecentFiles(settings).front(), odd);
    // The caption starts with "&1" for index 0. Each ampersand in the name and in the full path is
    // doubled, so a menu shows it as a plain character.
    EXPECT_EQ(RecentFileCaption(0, odd), "&1  my && radio .dat  (" + (dir / " my && radio .dat") + ")");
    // A name containing a line break is not stored, so the list still holds one entry.
    AddRecentFile(settings, "bad\nname.dat");  // a line break cannot be kept: not remembered
    EXPECT_EQ(LoadRecentFiles(settings).size(), 1u);
    // A relative name is resolved against the current folder at the moment it is added. The
    // current folder is restored before the check, so later tests run where they started.
    const auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(dir.path);
    AddRecentFile(settings, "rel.dat");
    std::filesystem::current_path(cwd);
    EXPECT_EQ(LoadRecentFiles(settings).front(), dir / "rel.dat");
}

TEST_F(RecentFiles, AVanishedFileIsTakenOffTheListWithAMessage) {
    AppContext ctx;
    ctx.settings.settingsPath = settings.settingsPath;
    AddRecentFile(ctx.settings, File(1));
    AddRecentFile(ctx.settings, File(2));
    const int generation = ctx.document.generation;
    // Opening a vanished file returns false and shows exactly one message. It removes only that
    // entry and leaves the document generation unchanged.
    EXPECT_FALSE(OpenRecentDocument(ctx, File(1)));
    ASSERT_EQ(ctx.defaultPrompter.messages.size(), 1u);
    EXPECT_EQ(ctx.defaultPrompter.messages[0].text,
              "The file no longer exists; it was taken off the list of recent files:\n" + File(1));
    EXPECT_EQ(LoadRecentFiles(ctx.settings), std::vector<std::string>{File(2)});
    EXPECT_EQ(ctx.document.generation, generation);  // the document is the one it was

    // The message follows the language index set just before the call.
    ctx.settings.LanguageIndex = kChinese;
    OpenRecentDocument(ctx, File(2));
    EXPECT_EQ(ctx.defaultPrompter.messages.back().text, "文件已不存在，已从最近使用的文件列表中删除：\n" + File(2));
}

TEST_F(RecentFiles, ReadOnlySettingsAreNotWritten) {
    // With readOnly set, adding a file does not even create the settings file.
    settings.readOnly = true;
    AddRecentFile(settings, File(1));
    EXPECT_FALSE(std::filesystem::exists(settings.settingsPath));
}

}  // namespace
