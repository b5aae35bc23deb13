// What the command line's saves may replace: only regular files (through links), never one of
// the command's inputs or another document's channel file, never a document without --force,
// and "-" for standard output where a command writes text.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include "base/file_util.h"
#include "support/run_program.h"

#ifdef ZB_CLI_PATH
using namespace zb;
using test::ProgramResult;
namespace fs = std::filesystem;

namespace {

// Fixture: SetUp creates a.dat with its channel file a.fre and encodes it to a.img, so each test
// starts with a document and an image to use as inputs or targets.
struct CliSaves : ::testing::Test {
    test::TempDir dir;
    void SetUp() override {
        fs::copy_file(fs::path(ZB_BINARY_DIR) / "Version.ini", dir.path / "Version.ini");
        ASSERT_EQ(Cli({"new", dir / "a.dat"}).status, 0);
        ASSERT_EQ(Cli({"encode", dir / "a.dat", dir / "a.img"}).status, 0);
    }
    ProgramResult Cli(std::vector<std::string> args) {
        args.push_back("--base-folder");
        args.push_back(dir.path.string());
        return test::RunProgram(ZB_CLI_PATH, args);
    }
    // Every file of the folder with its type and bytes, to see that nothing changed.
    std::map<std::string, std::string> Snapshot() {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::recursive_directory_iterator(dir.path)) {
            const auto type = static_cast<int>(e.symlink_status().type());
            // symlink_status reports a link as a link rather than as its target; entries whose
            // bytes cannot be read count as empty.
            files[e.path().string()] = std::to_string(type) + ":" + ReadFileBytes(e.path()).value_or("");
        }
        return files;
    }
};

// Permission bits of path, the file type bits masked off; if stat fails the zeroed struct gives 0.
mode_t ModeOf(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

}  // namespace

TEST_F(CliSaves, ATargetThatMayNotBeReplacedIsRefusedAndNothingChanges) {
    struct Case {
        const char* name;
        std::function<void()> make;
        std::vector<std::string> args;
        std::string says;
    };
    const std::string a = dir / "a.dat";
    // Each case makes its obstacle, takes a snapshot, runs the command, and expects exit 1, its
    // message and an identical snapshot.
    const Case cases[] = {
        {"encode onto a pipe", [&] { ::mkfifo((dir / "p.img").c_str(), 0600); },
         {"encode", a, dir / "p.img"}, "p.img: is not a regular file"},
        {"encode onto a device", [&] { ::mknod((dir / "full.img").c_str(), S_IFCHR | 0666, makedev(1, 7)); },
         {"encode", a, dir / "full.img"}, "full.img: is not a regular file"},
        {"export onto a folder", [&] { fs::create_directory(dir / "f.csv"); },
         {"export-csv", a, dir / "f.csv"}, "f.csv: is a folder"},
        {"export onto a link to a pipe", [&] {
             ::mkfifo((dir / "p2").c_str(), 0600);
             fs::create_symlink("p2", dir / "l.csv");
         }, {"export-csv", a, dir / "l.csv"}, "l.csv: is not a regular file"},
        {"new with a channel file that is a folder", [&] { fs::create_directory(dir / "n.fre"); },
         {"new", dir / "n.dat"}, "n.fre: is a folder"},
        {"encode onto its input", [] {}, {"encode", a, a}, "a.dat: is the same file as the input"},
        {"encode onto its input's channel file", [] {}, {"encode", a, dir / "a.fre"}, "is the same file as the input"},
        {"encode onto a link to its input", [&] { fs::create_symlink("a.dat", dir / "to-a.img"); },
         {"encode", a, dir / "to-a.img"}, "to-a.img: is the same file as the input " + a},
        {"decode onto its input", [] {}, {"decode", dir / "a.img", dir / "a.img"}, "is the same file as the input"},
        {"decode onto a hard link of its input", [&] { fs::create_hard_link(dir / "a.img", dir / "h.img"); },
         {"decode", dir / "a.img", dir / "h.img"}, "h.img: is the same file as the input"},
        {"export onto its input's channel file", [] {}, {"export-csv", a, dir / "a.fre"}, "a.fre: is the same file"},
        {"encode onto another document's channel file", [&] { fs::copy_file(a, dir / "b.dat"); },
         {"encode", a, dir / "b.fre"}, "b.fre: is the channel file of the data file " + dir / "b.dat"},
        {"import from the document's channel file", [] {}, {"import-csv", a, dir / "a.fre", "--group", "1"},
         "is the same file as the input"},
        {"new over a document", [] {}, {"new", a}, "a document of this name exists"},
        {"new over another document's channel file", [] {}, {"new", dir / "a.bak", "--force"},
         "belongs to another data file"},
        {"new over another document's channel file, in another case", [] {}, {"new", dir / "a.DAT"},
         "belongs to another data file"},
        {"decode over another document's channel file", [] {}, {"decode", dir / "a.img", dir / "a.xyz"},
         "Other data file: " + a},
        {"read into another document's channel file (before the radio is asked)", [] {},
         {"read", dir / "a.bak", "--port", dir / "no-such-port"}, "belongs to another data file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        const auto before = Snapshot();
        const ProgramResult r = Cli(c.args);
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(Snapshot(), before) << "nothing created, removed or changed";
    }
}

// Saves through symbolic links replace the target file, keep the link and the target's permission
// bits, and leave no temporary files behind.
TEST_F(CliSaves, ASaveFollowsLinksAndKeepsTheMode) {
    const std::string a = dir / "a.dat";
    fs::create_directory(dir / "real");
    ASSERT_EQ(Cli({"encode", a, dir / "real/x.img"}).status, 0);
    ::chmod((dir / "real/x.img").c_str(), 0600);
    fs::create_symlink("real/x.img", dir / "x.img");
    ASSERT_TRUE(WriteFileAtomically(dir / "real/x.csv", "old"));
    ::chmod((dir / "real/x.csv").c_str(), 0640);
    fs::create_symlink("real/x.csv", dir / "x.csv");
    ::chmod(a.c_str(), 0600);

    // Both targets already exist behind links, with modes 0600 and 0640 set before the runs.
    ProgramResult r = Cli({"encode", a, dir / "x.img"});
    ASSERT_EQ(r.status, 0) << r.err;
    r = Cli({"export-csv", a, dir / "x.csv"});
    ASSERT_EQ(r.status, 0) << r.err;
    // edit saves a.dat in place; its mode 0600 must survive as well.
    r = Cli({"edit", a, "--group", "1", "--channel", "1", "--field", "Scan", "--value", "0"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::is_symlink(dir / "x.img"));
    EXPECT_TRUE(fs::is_symlink(dir / "x.csv"));
    EXPECT_EQ(ReadFileBytes(dir / "real/x.img").value_or("").size(), 16384u);
    EXPECT_EQ(ReadFileBytes(dir / "real/x.csv").value_or("").rfind("Location,", 0), 0u);
    EXPECT_EQ(ModeOf(dir / "real/x.img"), 0600u);
    EXPECT_EQ(ModeOf(dir / "real/x.csv"), 0640u);
    EXPECT_EQ(ModeOf(a), 0600u);
    EXPECT_EQ(fs::directory_iterator(dir / "real") == fs::directory_iterator(), false);
    // real holds only x.img and x.csv after the saves, so nothing written beside them remained.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "real"), fs::directory_iterator()), 2)
        << "no temporary left beside the real files";

    // --force replaces a document; "-" is standard output for text and refused elsewhere.
    r = Cli({"new", a, "--force"});
    EXPECT_EQ(r.status, 0) << r.err;
    r = Cli({"export-csv", a, "-", "--group", "1"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("Location,Name,Frequency", 0), 0u) << r.out;
    EXPECT_FALSE(fs::exists("-"));
    // Commands that write binary data or documents refuse "-" as a usage mistake with exit 2.
    for (std::vector<std::string> args : {std::vector<std::string>{"encode", a, "-"},
                                          std::vector<std::string>{"decode", dir / "a.img", "-"},
                                          std::vector<std::string>{"new", "-"}}) {
        r = Cli(args);
        EXPECT_EQ(r.status, 2) << args[0];
        EXPECT_NE(r.err.find("standard output"), std::string::npos) << r.err;
    }
}

TEST_F(CliSaves, ADocumentWithUnreadChannelsIsNotSavedWithoutForce) {
    const std::string a = dir / "a.dat";
    const std::string full = *ReadFileBytes(dir / "a.fre");
    // The channel file must be longer than 88 bytes, so that cutting it to 44 leaves channels that
    // cannot be read.
    ASSERT_GT(full.size(), 44u * 2);
    ASSERT_TRUE(WriteFileAtomically(dir / "a.fre", full.substr(0, 44)));
    ASSERT_TRUE(WriteFileAtomically(dir / "g.csv", "Location,Frequency\n5,28.5\n"));
    const std::string dataBefore = *ReadFileBytes(a);

    const std::vector<std::string> edit = {"edit", a, "--group", "1", "--channel", "1", "--field", "Scan", "--value", "0"};
    const std::vector<std::string> import = {"import-csv", a, dir / "g.csv", "--group", "2"};
    const std::vector<std::string> sort = {"sort-group", a, "--group", "1"};
    const std::vector<std::string> insert = {"insert-channel", a, "--group", "1", "--channel", "1"};
    // Every saving command must refuse with exit 1, point to --force, and leave both files as they
    // were.
    for (const auto& args : {edit, import, sort, insert}) {
        ProgramResult r = Cli(args);
        EXPECT_EQ(r.status, 1) << args[0] << r.err;
        EXPECT_NE(r.err.find("could not be read from its channel file"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("--force"), std::string::npos) << r.err;
        EXPECT_EQ(*ReadFileBytes(dir / "a.fre"), full.substr(0, 44));
        EXPECT_EQ(*ReadFileBytes(a), dataBefore);
    }

    // Forced, the unread channels become blank records: show counts them instead of listing
    // "CH 0" rows, diff does not call them a channel 0, and write refuses the document.
    ProgramResult r = Cli({"edit", a, "--force", "--group", "1", "--channel", "1", "--field", "Scan", "--value", "0"});
    ASSERT_EQ(r.status, 0) << r.err;
    r = Cli({"show", a});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.find("CH 0"), std::string::npos) << r.out;
    // show counts the blank records on standard output and names them again on standard error.
    EXPECT_NE(r.out.find("record(s) without a channel number"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("Records without a channel number: "), std::string::npos) << r.err;
    r = Cli({"diff", a, dir / "a.img"});
    EXPECT_EQ(r.out.find("channel 0"), std::string::npos) << r.out;
    // write refuses the document before it reaches the radio, so the missing port makes no
    // difference.
    r = Cli({"write", a, "--port", dir / "no-such-port"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("not written to the radio"), std::string::npos) << r.err;
}

// Read and write errors name the path together with the reason.
TEST_F(CliSaves, ReadAndWriteFailuresSayWhy) {
    const std::string a = dir / "a.dat";
    ProgramResult r = Cli({"export-csv", a, dir / "no/such/x.csv"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("cannot write " + dir / "no/such/x.csv: No such file or directory"), std::string::npos)
        << r.err;
    ASSERT_TRUE(WriteFileAtomically(dir / "huge.csv", ""));
    // A sparse 1 GiB file is refused for its size in the message, with exit 1.
    fs::resize_file(dir / "huge.csv", std::uintmax_t{1} << 30);  // sparse
    r = Cli({"import-csv", a, dir / "huge.csv", "--group", "1"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("cannot read " + dir / "huge.csv: is larger than"), std::string::npos) << r.err;
    // A run in Chinese before the truncation; the English message expected afterwards shows that
    // --lang zh did not carry over to the next run.
    r = Cli({"show", a, "--lang", "zh"});
    EXPECT_EQ(r.status, 0);
    // At 300 bytes the data file is refused, and the message gives both its size and the 1653
    // bytes a data file has.
    fs::resize_file(a, 300);
    r = Cli({"show", a});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Fail to start the software. This version does not exist.\n" + a +
                         ": 300 bytes; a data file has 1653 bytes"), std::string::npos) << r.err;
}
#endif
