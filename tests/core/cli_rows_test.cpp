// move-channel, insert-channel, delete-channels and sort-group as a user's script runs them.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "base/file_util.h"
#include "support/run_program.h"

#ifdef ZB_CLI_PATH
using namespace zb;
using test::ProgramResult;
namespace fs = std::filesystem;

namespace {

// Fixture: SetUp creates a.dat with a fixed date, then in one edit gives group 2 channels 4, 6 and
// 9 three different frequencies, so later moves show up in channel order.
struct CliRows : ::testing::Test {
    test::TempDir dir;
    std::string file;

    void SetUp() override {
        fs::copy_file(fs::path(ZB_BINARY_DIR) / "Version.ini", dir.path / "Version.ini");
        file = dir / "a.dat";
        ProgramResult r = Cli({"new", file, "--date", "2026-01-02"});
        ASSERT_EQ(r.status, 0) << r.err;
        // Group 2 holds channels 1 (template), 4 on 29.1, 6 on 28.3 and 9 on 28.2 MHz.
        r = Cli({"edit", file, "--group", "2", "--channel", "4", "--field", "RxFreq", "--value", "29.1",
                 "--field", "DecTone", "--value", "67.0", "--channel", "6", "--field", "RxFreq", "--value",
                 "28.3", "--channel", "9", "--field", "RxFreq", "--value", "28.2"});
        ASSERT_EQ(r.status, 0) << r.err;
    }
    // The base folder goes after the caller's arguments, as in the other command-line tests.
    ProgramResult Cli(std::vector<std::string> args) {
        args.push_back("--base-folder");
        args.push_back(dir.path.string());
        return test::RunProgram(ZB_CLI_PATH, args);
    }
    // Data file and channel file together, with a missing file read as empty, so any change to
    // either shows up as a difference.
    std::string Bytes() {
        return ReadFileBytes(file).value_or("") + ReadFileBytes(dir / "a.fre").value_or("");
    }
    // "channel:MHz" of group 2, in channel order, from the CSV export.
    std::string Group2() {
        ProgramResult r = Cli({"export-csv", file, dir / "g.csv", "--group", "2"});
        EXPECT_EQ(r.status, 0) << r.err;
        std::istringstream csv(ReadFileBytes(dir / "g.csv").value_or(""));
        std::string line, out;
        std::getline(csv, line);  // header
        while (std::getline(csv, line)) {
            const auto first = line.find(','), second = line.find(',', first + 1);
            const auto third = line.find(',', second + 1);
            out += (out.empty() ? "" : " ") + line.substr(0, first) + ":" +
                   line.substr(second + 1, third - second - 1);
        }
        return out;
    }
};

}  // namespace

TEST_F(CliRows, EachCommandRenumbersAndSaysWhatMoved) {
    const std::string start = Group2();
    // Everything from " 4:" on must be the fixture's three channels; only the template's channel 1
    // comes before them.
    ASSERT_EQ(start.substr(start.find(" 4:")), " 4:29.100000 6:28.300000 9:28.200000");
    // The first entry, "1:" plus the template's frequency, is the prefix of every later expected
    // listing.
    const std::string one = start.substr(0, start.find(' '));  // the template's channel 1

    // Moving 9 to 2 pushes the rows from 2 up to 8 one place up, so 4 becomes 5 and 6 becomes 7;
    // each renumbered channel is printed, the moved one last.
    ProgramResult r = Cli({"move-channel", file, "--group", "2", "--from", "9", "--to", "2"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The rows between move one number towards 9.
    EXPECT_EQ(r.out, "group 2: channel 4 -> 5\ngroup 2: channel 6 -> 7\ngroup 2: channel 9 -> 2\n");
    EXPECT_EQ(Group2(), one + " 2:28.200000 5:29.100000 7:28.300000");

    // Inserting at 3 shifts every row from 3 on up by one (5 to 6, 7 to 8) and leaves channel 2 in
    // place.
    r = Cli({"insert-channel", file, "--group", "2", "--channel", "3"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "group 2: channel 5 -> 6\ngroup 2: channel 7 -> 8\n");
    EXPECT_EQ(Group2(), one + " 2:28.200000 6:29.100000 8:28.300000");

    // --channel may be repeated and given as "--channel=2"; deletions are printed in ascending
    // order, whatever the order given.
    r = Cli({"delete-channels", file, "--group", "2", "--channel", "8", "--channel=2"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "group 2: channel 2 deleted\ngroup 2: channel 8 deleted\n");
    EXPECT_EQ(Group2(), one + " 6:29.100000");

    // Sorting by frequency keeps 28.145 MHz first and brings 29.1 from 6 to 2; --lang zh
    // translates the printed line.
    r = Cli({"sort-group", file, "--group", "2", "--lang", "zh"});  // 28.145 MHz stays first
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "第 2 组: 信道 6 -> 2\n");
    EXPECT_EQ(Group2(), one + " 2:29.100000");
}

// Each refusal exits 1, says "nothing was saved", and leaves both files byte for byte as they
// were.
TEST_F(CliRows, RefusalsSaveNothingAndExitOne) {
    const std::string before = Bytes();
    struct Refusal {
        std::vector<std::string> args;
        const char* says;
    };
    const std::vector<Refusal> cases = {
        {{"move-channel", file, "--group", "2", "--from", "5", "--to", "1"}, "Group 2 has no channel 5."},
        {{"delete-channels", file, "--group", "2", "--channel", "6", "--channel", "9"},
         "channels 9 and 19 and the last channel of a group are never deleted; kept 9"},
        {{"delete-channels", file, "--group", "2", "--channel", "8"}, "Group 2 has no channel 8."},
    };
    for (const Refusal& c : cases) {
        ProgramResult r = Cli(c.args);
        EXPECT_EQ(r.status, 1) << c.args[0];
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("nothing was saved"), std::string::npos) << r.err;
        EXPECT_EQ(Bytes(), before) << c.args[0];
    }
    // Channel 40 in use: no row can be inserted.
    ProgramResult r = Cli({"move-channel", file, "--group", "2", "--from", "6", "--to", "40"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string full = Bytes();
    r = Cli({"insert-channel", file, "--group", "2", "--channel", "1"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Channel 40 is in use"), std::string::npos) << r.err;
    EXPECT_EQ(Bytes(), full);
}

TEST_F(CliRows, CommandLineMistakesExitTwoAndNothingToDoExitsZero) {
    const std::string before = Bytes();
    // Missing --to, group 21, channel 41, no --channel, a VFO for sort-group, and no file name:
    // each is a command-line mistake with exit 2.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"move-channel", file, "--group", "2", "--from", "4"},
             {"move-channel", file, "--group", "21", "--from", "4", "--to", "1"},
             {"insert-channel", file, "--group", "2", "--channel", "41"},
             {"delete-channels", file, "--group", "2"},
             {"sort-group", file, "--group", "VFO0"},
             {"sort-group", "--group", "2"},
         }) {
        ProgramResult r = Cli(args);
        EXPECT_EQ(r.status, 2) << ::testing::PrintToString(args) << r.err;
    }
    // Group 5 has a single channel, so sort-group exits 0, reports nothing to change, and writes
    // nothing.
    ProgramResult r = Cli({"sort-group", file, "--group", "5"});  // one channel: already in order
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("nothing to change"), std::string::npos);
    EXPECT_EQ(Bytes(), before);

    r = Cli({"help", "move-channel"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("Usage: zb347rx-cli move-channel FILE.dat --group G --from N --to M"), std::string::npos);
    r = Cli({"--help"});
    for (const char* name : {"move-channel", "insert-channel", "delete-channels", "sort-group"})
        EXPECT_NE(r.out.find(name), std::string::npos) << name;
}

#endif
