// Settings files that are something else than a file: FIFOs and symbolic links, made with
// POSIX calls (left out of the Windows build's tests).
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "app/settings_file.h"
#include "base/file_util.h"
#include "base/ini_file.h"

using namespace zb;
namespace fs = std::filesystem;

namespace {

struct SettingsFileKinds : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("zb_settings_posix_" + std::to_string(::getpid()));
    std::string path;
    void SetUp() override {
        fs::create_directories(dir / "language");
        path = (dir / "language" / "mysetup.ini").string();
    }
    void TearDown() override { fs::remove_all(dir); }
};

}  // namespace

TEST_F(SettingsFileKinds, AnInstalledSettingsFileThatIsNoFileIsNeverOpened) {
    // Opening a pipe to probe it would wait for a reader for ever; a link to a file is fine.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    EXPECT_FALSE(CanWriteAt(path));
    const fs::path user = dir / "user";
    EXPECT_EQ(ChooseSettingsPath(dir.string(), user.string()), (user / "mysetup.ini").string());
    EXPECT_EQ(fs::status(path).type(), fs::file_type::fifo);
    fs::remove(path);
    ASSERT_TRUE(WriteFileAtomically((dir / "real.ini").string(), "[language]\r\n"));
    fs::create_symlink(dir / "real.ini", path);
    EXPECT_TRUE(CanWriteAt(path));
    EXPECT_TRUE(WriteProfileString(path, "language", "comPort", "7"));
    EXPECT_TRUE(fs::is_symlink(path)) << "the link stays, the file it names is saved";
    EXPECT_EQ(IniFile::Load((dir / "real.ini").string()).Get("language", "comPort"), "7");
}

