// The command line's radio commands against the simulator program on a pseudo-terminal:
// what a read saves equals what decoding the radio's memory gives, a write leaves the encoded
// document in the radio, and the questions of a conversation get the command line's answers.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "app/context.h"
#include "app/files_wiring.h"
#include "base/file_util.h"
#include "files/data_files.h"
#include "sim/radio_sim.h"
#include "support/pty_pair.h"
#include "support/run_program.h"
#include "support/sim_process.h"

#if defined(ZB_CLI_PATH) && defined(ZB_SIM_PATH)
using namespace zb;
using test::ProgramResult;
using test::SimProcess;
namespace fs = std::filesystem;

namespace {

struct CliRadio : ::testing::Test {
    test::TempDir dir;
    // Holds the value XDG_DATA_HOME had before the test, or nothing when it was unset, so that
    // TearDown can put the environment back exactly as it found it.
    std::optional<std::string> savedDataHome;
    void SetUp() override {
        // Skips the whole test when the help text lists no "  read " command, since every test
        // here needs the radio commands over the serial line.
        if (test::RunProgram(ZB_CLI_PATH, {"--help"}).out.find("  read ") == std::string::npos)
            GTEST_SKIP() << "command line built without the serial line";
        // The command line runs with the test folder as its base folder (see Cli), so that folder
        // has to hold the Version.ini from the build folder.
        fs::copy_file(fs::path(ZB_BINARY_DIR) / "Version.ini", dir.path / "Version.ini");
        // Backups of the reads go into the test's folder, never the user's.
        if (const char* home = std::getenv("XDG_DATA_HOME")) savedDataHome = home;
        // Overwrites any value it finds; later commands run as child processes and inherit this
        // value, so their backups land in dir/data.
        setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    }
    void TearDown() override {
        // Restores the saved value, or unsets the variable when there was none, so one test's
        // folder never leaks into the next test.
        if (savedDataHome) {
            setenv("XDG_DATA_HOME", savedDataHome->c_str(), 1);
        } else {
            unsetenv("XDG_DATA_HOME");
        }
    }
    // Lists the backup folder sorted by full path. Files of one read share a stem, so they sort by
    // extension: .dat, then .fre, then .img. An absent folder gives an empty list, not an error.
    std::vector<fs::path> Backups() {
        std::vector<fs::path> files;
        if (fs::is_directory(dir.path / "data/zb347rx/backups"))
            for (const auto& e : fs::directory_iterator(dir.path / "data/zb347rx/backups")) files.push_back(e.path());
        std::sort(files.begin(), files.end());
        return files;
    }
    // Appends --base-folder after the caller's arguments, so every command reads and writes inside
    // the test's folder.
    ProgramResult Cli(std::vector<std::string> args) {
        args.push_back("--base-folder");
        args.push_back(dir.path.string());
        return test::RunProgram(ZB_CLI_PATH, args);
    }
};

}  // namespace

TEST_F(CliRadio, ReadSavesWhatTheRadioHolds) {
    const std::string doc = dir / "doc.dat", image = dir / "doc.img";
    ASSERT_EQ(Cli({"new", doc}).status, 0);
    ASSERT_EQ(Cli({"encode", doc, image}).status, 0);
    // Decoding the encoded image gives the reference pair, decoded.dat and decoded.fre, that the
    // read must reproduce byte for byte.
    ASSERT_EQ(Cli({"decode", image, dir / "decoded.dat"}).status, 0);

    // The radio's status block says standard band, as the decoded document assumes.
    std::string memory = *ReadFileBytes(image);
    // 0x3F00 is the status-block byte that the comment above refers to; the image from encode is
    // used unchanged apart from this byte.
    memory[0x3F00] = 0x00;
    ASSERT_TRUE(WriteFileAtomically(dir / "radio.bin", memory));
    // The simulator starts with this file as its memory; an empty device name means it did not
    // start, so the test stops at once.
    SimProcess sim({"--memory", dir / "radio.bin"});
    ASSERT_FALSE(sim.device.empty());
    ProgramResult r = Cli({"read", dir / "read.dat", "--device", sim.device});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("Read Data Completed."), std::string::npos);
    EXPECT_EQ(ReadFileBytes(dir / "read.dat"), ReadFileBytes(dir / "decoded.dat"));
    // A read saves a .fre next to the .dat with the same stem, just as decode does.
    EXPECT_EQ(ReadFileBytes(dir / "read.fre"), ReadFileBytes(dir / "decoded.fre"));
    // Standard error is a pipe here, not a terminal, so no percentage may appear in it.
    EXPECT_EQ(r.err.find('%'), std::string::npos);  // no progress into a file

    // The backup holds the image read and the same document.
    const auto backups = Backups();
    // One read leaves three backups: the .dat, the .fre and the raw .img, in that order after
    // Backups sorts them.
    ASSERT_EQ(backups.size(), 3u);
    EXPECT_EQ(backups[0].extension(), ".dat");
    EXPECT_EQ(backups[2].extension(), ".img");
    // Compares only the length of the stem, 15 characters, because its digits change with the time
    // of the run.
    EXPECT_EQ(backups[0].stem().string().size(), std::string("20261210-145000").size());
    EXPECT_EQ(ReadFileBytes(backups[0]), ReadFileBytes(dir / "read.dat"));
    EXPECT_EQ(ReadFileBytes(backups[1]), ReadFileBytes(dir / "read.fre"));
    const auto kept = ReadFileBytes(backups[2]);
    // The image kept is the full memory, 16384 bytes, that is 0x4000.
    ASSERT_TRUE(kept && kept->size() == 16384u);
    // Only the first 0x3DC0 bytes (15808) must equal what the radio held; the bytes after that
    // offset are not compared.
    EXPECT_EQ(kept->substr(0, 0x3DC0), memory.substr(0, 0x3DC0));
}

TEST_F(CliRadio, BackupThatCannotBeWrittenOnlyWarns) {
    // A plain file named "data" sits where XDG_DATA_HOME points, so the backup folder below it
    // cannot be created.
    ASSERT_TRUE(WriteFileAtomically(dir / "data", "a file where the data folder should be"));
    SimProcess sim({});
    ProgramResult r = Cli({"read", dir / "read.dat", "--port", sim.device});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("warning: no backup of this read was kept"), std::string::npos) << r.err;
    // The read still saves its document and exits with 0; the failed backup only adds a warning.
    EXPECT_TRUE(fs::exists(dir / "read.dat"));
}

TEST_F(CliRadio, WriteLeavesTheEncodedDocumentInTheRadio) {
    const std::string doc = dir / "doc.dat", image = dir / "doc.img", memory = dir / "radio.bin";
    ASSERT_EQ(Cli({"new", doc}).status, 0);
    ASSERT_EQ(Cli({"encode", doc, image}).status, 0);

    // With --save the simulator writes its memory to this file, which is why Stop runs before the
    // file is read.
    SimProcess sim({"--save", memory});
    ProgramResult r = Cli({"write", doc, "--device", sim.device});
    ASSERT_EQ(r.status, 0) << r.err;
    sim.Stop();
    const auto written = ReadFileBytes(memory), expected = ReadFileBytes(image);
    ASSERT_TRUE(written && expected);
    ASSERT_EQ(written->size(), 16384u);
    // Compares 0x10 to 0x3D8F, 0x3D80 bytes; the first 16 bytes and everything from 0x3D90 on are
    // left out.
    EXPECT_EQ(written->substr(0x10, 0x3D90 - 0x10), expected->substr(0x10, 0x3D90 - 0x10));
}

TEST_F(CliRadio, ImageFileKeepsEveryCompletedWriteWhileTheRadioRuns) {
    const std::string doc = dir / "doc.dat", image = dir / "doc.img", memory = dir / "radio.img";
    ASSERT_EQ(Cli({"new", doc}).status, 0);
    ASSERT_EQ(Cli({"encode", doc, image}).status, 0);
    // --image starts a fresh radio that writes its file only once it has been written to,
    // --band-flags sets both band flags, and drop-read=3 loses the third read request.
    SimProcess sim({"--image", memory, "--band-flags", "0,1", "--fault", "drop-read=3"});
    ASSERT_FALSE(sim.device.empty());
    EXPECT_FALSE(fs::exists(memory)) << "a fresh radio until something is written";

    ProgramResult r = Cli({"write", doc, "--port", sim.device});
    ASSERT_EQ(r.status, 0) << r.err;
    // The simulator saves while it keeps running, so the test polls for the file rather than
    // stopping the process.
    ASSERT_TRUE(test::WaitFor([&] { return fs::exists(memory); }));
    const auto written = ReadFileBytes(memory), expected = ReadFileBytes(image);
    ASSERT_TRUE(written && expected && written->size() == 16384u);
    EXPECT_EQ(written->substr(0x10, 0x3D90 - 0x10), expected->substr(0x10, 0x3D90 - 0x10));

    // The lost third read request is asked again; the band comes from flag B.
    r = Cli({"read", dir / "read.dat", "--port", sim.device});
    ASSERT_EQ(r.status, 0) << r.err;
    // With flag B set, show prints the 24.000000 - 30.105000 MHz band for the document that was
    // read.
    EXPECT_NE(Cli({"show", dir / "read.dat"}).out.find("24.000000 - 30.105000 MHz"), std::string::npos);

    // The simulator itself rejects an unknown fault name with status 2.
    const auto bad = test::RunProgram(ZB_SIM_PATH, {"--fault", "explode"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("bad argument --fault"), std::string::npos);
}

TEST_F(CliRadio, WriteVerifyReadsBackAndNamesTheFirstDifference) {
    const std::string doc = dir / "doc.dat";
    ASSERT_EQ(Cli({"new", doc}).status, 0);
    {
        SimProcess sim({});
        ProgramResult r = Cli({"write", doc, "--verify", "--port", sim.device});
        EXPECT_EQ(r.status, 0) << r.err;
        // The verified range is the one the write tests compare, 0x0010 to 0x3D8F.
        EXPECT_NE(r.err.find("Verified: 0x0010 to 0x3D8F match."), std::string::npos) << r.err;
    }
    // A cell of the channel bitmap (written 0x00) that keeps its 0xFF.
    SimProcess sim({"--stuck", "0x3240"});
    ProgramResult r = Cli({"write", doc, "--verify", "--port", sim.device});
    // The write itself finishes, as the message below shows, but the failed verify makes the exit
    // status 1.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Write Data Completed."), std::string::npos);
    EXPECT_NE(r.err.find("differs from what was written at 0x3240 (written 0x00, read 0xFF)"), std::string::npos)
        << r.err;

    // A byte of a channel's transmit frequency: the list says which channel and field.
    SimProcess stuckTx({"--stuck", "0x0015"});
    r = Cli({"write", doc, "--verify", "--port", stuckTx.device});
    EXPECT_EQ(r.status, 1);
    // A stuck byte at 0x0015 makes the read-back frequency of group 1 channel 1 decode to none, so
    // the report names the channel and the field instead of an address.
    EXPECT_NE(r.err.find("verify: Group 1 channel 1: TxFreq 28.015000 -> none\n"), std::string::npos) << r.err;
}

// A radio whose production and sales record is filled in.
std::string MemoryWithRecord() {
    // Starts from 16384 bytes of 0xFF. put overwrites exactly text.size() bytes and writes no
    // terminator, so every byte it leaves alone stays 0xFF.
    std::string memory(16384, '\xFF');
    auto put = [&](int address, const std::string& text) { memory.replace(address, text.size(), text); };
    memory[0x3F00] = 0x00;
    put(0x3F08, "0086");
    put(0x3F10, "SN-000123");
    put(0x3F20, "2025/01/02");
    put(0x3F30, "01-1-E-1");
    put(0x3F38, "001A");
    // Built with an explicit length of 11 so that the zero byte after the date is written too; a
    // literal alone would stop at that zero.
    put(0x3F40, std::string("2025/06/30\0", 11));
    // Info shows this field as "D42"; the two trailing blanks are dropped.
    put(0x3F50, "D42  ");  // trailing blanks are not shown
    put(0x3F60, "2025/02/03");
    put(0x3F70, "2025/03/04");
    put(0x3F80, "Li Lei");
    put(0x3F90, "Replaced the PTT switch");
    return memory;
}

TEST_F(CliRadio, InfoPrintsTheProductionAndSalesRecord) {
    ASSERT_TRUE(WriteFileAtomically(dir / "radio.bin", MemoryWithRecord()));
    // --band-b is why the expected output below shows the 24.000000 - 30.105000 MHz band.
    SimProcess sim({"--memory", dir / "radio.bin", "--band-b"});
    ProgramResult r = Cli({"info", "--port", sim.device});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "Area Code:              0086\n"
              "Manufacture Code:       01-1-E-1\n"
              "User Code:              001A\n"
              "Radio Type:             ZB_347RX\n"
              "Frequency:              24.000000 - 30.105000 MHz\n"
              "Serial Number:          SN-000123\n"
              "Producted Date:         2025/01/02\n"
              "Maintained Date:        2025/06/30\n"
              "Version:                V2.00\n"
              "Maintained Description: Replaced the PTT switch\n"
              "Dealer Information\n"
              "  Dealer Code:          D42\n"
              "  Stock Date:           2025/02/03\n"
              "  Sell Date:            2025/03/04\n"
              "  Seller:               Li Lei\n");
}

// A block of the record lost on the way: retry asks for that block again, cancel prints nothing.
TEST_F(CliRadio, InfoRetriesALostBlockOrGivesUp) {
    ASSERT_TRUE(WriteFileAtomically(dir / "radio.bin", MemoryWithRecord()));
    // The same lost block is answered twice: once with one retry allowed, once with none.
    for (const char* retries : {"1", "0"}) {
        SCOPED_TRACE(retries);
        // Read requests: the status block, then 0x3F00, 0x3F10, 0x3F20, 0x3F30 (lost), ...
        SimProcess sim({"--memory", dir / "radio.bin", "--drop-read", "5"});
        ProgramResult r = Cli({"info", "--port", sim.device, "--retries", retries});
        EXPECT_NE(r.err.find("Check Connection. Retry or Cancel?"), std::string::npos) << r.err;
        if (std::string(retries) == "1") {
            EXPECT_EQ(r.status, 0) << r.err;
            EXPECT_NE(r.out.find("Manufacture Code:       01-1-E-1\n"), std::string::npos) << r.out;
            EXPECT_NE(r.out.find("User Code:              001A\n"), std::string::npos) << r.out;
        } else {
            // When the question is answered with cancel, the exit status is 1 and nothing at all
            // goes to standard output, not even the blocks already read.
            EXPECT_EQ(r.status, 1);
            EXPECT_EQ(r.out, "");
        }
    }
}

TEST_F(CliRadio, RadioInfoSendsTheValuesByTheWindowsRules) {
    const std::string info = dir / "info.bin";
    {
        // The simulator stores the bytes of the radio-info message it receives in this file;
        // leaving the block stops the simulator before the file is read.
        SimProcess sim({"--save-info", info});
        ProgramResult r = Cli({"radio-info", "--port", sim.device, "--model", "ZB3", "--band", "1", "--serial",
                               "A1234", "--version", "201"});
        ASSERT_EQ(r.status, 0) << r.err;
    }
    const auto bytes = ReadFileBytes(info);
    // The message is 44 bytes. Band 1 lands at offset 13, the serial is padded with 0xFF to 8
    // bytes, and version 201 is sent as "V201" followed by a zero byte and 0xFF fill to 10 bytes.
    ASSERT_TRUE(bytes && bytes->size() == 44u);
    EXPECT_EQ(bytes->substr(0, 9), std::string("NTKKZB3\0C", 9));
    EXPECT_EQ((*bytes)[13], '\x01');
    EXPECT_EQ(bytes->substr(17, 8), "A1234\xFF\xFF\xFF");
    EXPECT_EQ(bytes->substr(34), std::string("V201\0\xFF\xFF\xFF\xFF\xFF", 10));
}

TEST_F(CliRadio, RadioInfoRefusesValuesTheRadioCannotKeep) {
    // A valid set of arguments; each case replaces one value in it. Port /dev/null is enough
    // because each case must end with status 2 and its message.
    const std::vector<std::string> good{"--port", "/dev/null", "--model", "ZB3", "--band", "0",
                                        "--serial", "1234", "--version", "V200"};
    const struct {
        const char* option;
        const char* value;
        const char* message;
    } cases[] = {
        {"--model", "ZB347", "--model takes 1 to 4"},
        {"--model", "", "--model takes 1 to 4"},
        {"--band", "2", "--band takes 0, 1"},
        {"--band", "28.000000 - 29.700000", "--band takes 0, 1"},
        {"--serial", "123456789", "--serial takes at most 8"},
        {"--serial", "12\xC3\xA9" "34", "--serial takes at most 8 plain"},
        {"--version", "V20011", "--version takes at most 5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " " + c.value);
        auto args = good;
        // Puts the case's value in place of the value after the matching option; i + 1 < size
        // keeps the index inside the vector.
        for (size_t i = 0; i + 1 < args.size(); ++i)
            if (args[i] == c.option) args[i + 1] = c.value;
        // The subcommand is put in front only after the options have been edited.
        args.insert(args.begin(), "radio-info");
        ProgramResult r = Cli(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    // Leaving out --version alone is also a status-2 error.
    ProgramResult r = Cli({"radio-info", "--port", "/dev/null", "--model", "ZB3", "--band", "0", "--serial", "1"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("radio-info needs --version"), std::string::npos) << r.err;
}

// "Check Connection" is answered with retry --retries times (2 unless given), then cancel.
TEST_F(CliRadio, RetriesCountTheCheckConnectionQuestions) {
    // Loses three read requests, the 5th, the 100th and the 200th, so three "Check Connection"
    // questions come up during one read.
    const std::vector<std::string> threeLostBlocks{"--drop-read", "5", "--drop-read", "100", "--drop-read", "200"};
    auto questions = [](const std::string& err) {
        size_t n = 0;
        // Counts every match; ++p moves past the current hit so the same one is not found again.
        for (size_t p = 0; (p = err.find("Check Connection. Retry or Cancel?", p)) != std::string::npos; ++p) ++n;
        return n;
    };
    {
        // With the default of 2 retries, the third question is answered with cancel: status 1,
        // three questions in all, and no file saved.
        SimProcess sim(threeLostBlocks);
        ProgramResult r = Cli({"read", dir / "a.dat", "--port", sim.device});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(questions(r.err), 3u);
        EXPECT_FALSE(fs::exists(dir / "a.dat"));
    }
    SimProcess sim(threeLostBlocks);
    // With 3 retries every loss is retried, so the read succeeds after the same three questions.
    ProgramResult r = Cli({"read", dir / "b.dat", "--port", sim.device, "--retries", "3"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(questions(r.err), 3u);
    EXPECT_TRUE(fs::exists(dir / "b.dat"));
}

TEST_F(CliRadio, AnotherFirmwareVersionFailsWithTheQuestionAndStartsNothing) {
    // A firmware version other than the one expected makes read stop before any transfer: no
    // document, no backup, and no completion message.
    SimProcess sim({"--firmware", "V210"});
    ProgramResult r = Cli({"read", dir / "read.dat", "--port", sim.device});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("incompatible version. It may cause unknown error."), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("Read Data Completed."), std::string::npos);
    EXPECT_FALSE(fs::exists(dir / "read.dat"));
    EXPECT_TRUE(Backups().empty());
}

TEST_F(CliRadio, UnansweredEndRequestStillCompletesTheRead) {
    // The status block and 247 blocks come to 248 answered requests. After that the end request
    // gets no reply, yet the read still completes.
    SimProcess sim({"--silent-after", "248"});  // the status block and 247 blocks, then nothing
    ProgramResult r = Cli({"read", dir / "read.dat", "--port", sim.device});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("Read Data Completed."), std::string::npos);
}

TEST_F(CliRadio, PortThatCannotOpenSaysWhy) {
    // A path that does not exist; the error names that path and then points to the Check Cable
    // hint.
    ProgramResult r = Cli({"info", "--port", dir / "no-such-tty"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Cannot Open Communication Port.\nThere is no serial port " + dir / "no-such-tty"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("Check Cable... in Setup > Communication Port (or zb347rx-cli doctor) says why."),
              std::string::npos)
        << r.err;
}

// On a terminal each radio command shows how far it is.
TEST_F(CliRadio, ProgressGoesToATerminal) {
    ASSERT_EQ(Cli({"new", dir / "doc.dat"}).status, 0);
    const struct {
        std::vector<std::string> args;
        const char* last;  // the progress shown last
        const char* done;  // what ends the command's output
    } cases[] = {
        {{"read", dir / "read.dat"}, "Read data from radio: 100%", "zb347rx-cli: Read Data Completed."},
        {{"write", dir / "doc.dat"}, "Write data to radio: 100%", "zb347rx-cli: Write Data Completed."},
        {{"info"}, "Embedded Message: 100%", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0]);
        // Standard error goes to a pseudo-terminal, so the command sees a terminal and shows its
        // progress; standard output is thrown away.
        test::PtyPair terminal;
        ASSERT_TRUE(terminal.ok());
        SimProcess sim({});
        std::string command = test::ShellQuoted(ZB_CLI_PATH);
        auto args = c.args;
        for (const std::string& a : {std::string("--port"), sim.device, std::string("--base-folder"), dir.path.string()})
            args.push_back(a);
        for (const auto& a : args) command += " " + test::ShellQuoted(a);
        command += " >/dev/null 2>" + test::ShellQuoted(terminal.path()) + " </dev/null";
        std::atomic<bool> finished{false};
        int status = -1;
        // The command runs on its own thread so the test can drain the terminal while it runs;
        // otherwise its output could fill the terminal's buffer and block it.
        std::thread run([&] {
            status = std::system(command.c_str());
            finished = true;
        });
        std::string shown;
        // Reads for at most 100 rounds while the command runs. The one read after join collects
        // what was written just before it ended.
        for (int i = 0; i < 100 && !finished; ++i) {
            const auto bytes = terminal.Receive(1 << 16, 100);
            shown.append(bytes.begin(), bytes.end());
        }
        run.join();
        const auto bytes = terminal.Receive(1 << 16, 100);
        shown.append(bytes.begin(), bytes.end());
        EXPECT_EQ(status, 0);
        // Each progress update starts with a carriage return, so it redraws the same line.
        EXPECT_NE(shown.find(std::string("\r") + c.last), std::string::npos) << shown;
        // The line ends before the next message; no percentage is shown twice.
        EXPECT_NE(shown.find(std::string(c.last) + "   \n" + c.done), std::string::npos) << shown;
        EXPECT_EQ(shown.find(std::string(c.last) + "   \r"), std::string::npos) << shown;
        // At least one update between the start and the end must have been shown.
        EXPECT_NE(shown.find(": 50%"), std::string::npos) << shown;
    }
}

// Every radio command explains its link options.
TEST_F(CliRadio, HelpOfEachRadioCommandNamesThePort) {
    // The five commands that talk to the radio; each one's help must describe --port.
    for (const char* command : {"read", "write", "info", "radio-info", "test-channels"}) {
        ProgramResult r = Cli({command, "--help"});
        EXPECT_EQ(r.status, 0);
        EXPECT_NE(r.out.find("--port DEV|N"), std::string::npos) << command << ":\n" << r.out;
    }
}

TEST_F(CliRadio, SilentRadioFailsWithoutSavingAnything) {
    SimProcess sim({"--silent"});
    // A radio that never answers, with 0 retries: the first question is answered with cancel, and
    // nothing is saved.
    ProgramResult r = Cli({"read", dir / "read.dat", "--device", sim.device, "--retries", "0"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Check Connection. Retry or Cancel?"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir / "read.dat"));
}

// Gives a data file written by `new` the test frequencies.
void SetTestFrequencies(const std::string& path, const std::vector<std::array<const char*, 3>>& freqs) {
    // Loads the file into the staged document, edits its test frequencies and saves all the
    // document's files again. A failed ASSERT here returns only from this helper.
    AppContext ctx;
    ASSERT_TRUE(PlainLoad(StagedDocumentOf(ctx), path));
    auto& o = ctx.Doc.Data.OptionSettings;
    // The count is the number of entries given; entries after it keep what new gave them.
    // Frequencies are given in Hz, so "28015000" is shown as 28.015000 MHz.
    o.TestFreqCount = static_cast<int16_t>(freqs.size());
    for (size_t i = 0; i < freqs.size(); ++i) {
        o.TestFreqList[i].ChNo = static_cast<int16_t>(std::atoi(freqs[i][0]));
        o.TestFreqList[i].RxFreq.Set(freqs[i][1]);
        o.TestFreqList[i].TxFreq.Set(freqs[i][2]);
    }
    ASSERT_TRUE(SaveFiles(DocumentFilesOf(ctx), path));
}

// The radio's test channels against a data file: they match, they differ, the radio is silent.
TEST_F(CliRadio, TestChannelsComparesTheRadioWithTheFile) {
    const std::string radioDoc = dir / "radio.dat", otherDoc = dir / "other.dat";
    ASSERT_EQ(Cli({"new", radioDoc}).status, 0);
    ASSERT_EQ(Cli({"new", otherDoc}).status, 0);
    SetTestFrequencies(radioDoc, {{"1", "28015000", "28015000"}, {"4", "29600000", "29610000"}});
    SetTestFrequencies(otherDoc, {{"1", "28015000", "28015000"}, {"4", "29600000", "29620000"}});
    // The simulator takes its test channels from radioDoc, so comparing against that same file
    // must give a match.
    SimProcess sim({"--test-channels", radioDoc});
    ASSERT_FALSE(sim.device.empty());

    ProgramResult same = Cli({"test-channels", radioDoc, "--port", sim.device});
    EXPECT_EQ(same.status, 0) << same.err;
    // A row gives its number, then channel, Rx and Tx as the radio holds them and as the file
    // holds them. A trailing "<>" marks a row that differs.
    EXPECT_NE(same.out.find("2   4    29.600000   29.610000   4    29.600000   29.610000\n"), std::string::npos) << same.out;
    EXPECT_EQ(same.out.find("<>"), std::string::npos) << same.out;

    // The radio left test mode: it can be checked again at once.
    ProgramResult other = Cli({"test-channels", otherDoc, "--port", sim.device});
    EXPECT_EQ(other.status, 1);
    EXPECT_NE(other.err.find("Test Frequency nismatch."), std::string::npos) << other.err;
    EXPECT_NE(other.out.find("2   4    29.600000   29.610000   4    29.600000   29.620000   <>\n"), std::string::npos) << other.out;

    // This fault makes the simulator stop answering once it is in test mode, so with 1 retry the
    // command asks once and then gives up, printing no table.
    SimProcess silent({"--test-channels", radioDoc, "--fault", "silent-test-mode"});
    ProgramResult none = Cli({"test-channels", radioDoc, "--port", silent.device, "--retries", "1"});
    EXPECT_EQ(none.status, 1);
    EXPECT_NE(none.err.find("Check Connection. Retry or Cancel?"), std::string::npos) << none.err;
    EXPECT_TRUE(none.out.empty()) << none.out;
}

// --lang zh covers the reports of the radio commands too.
TEST_F(CliRadio, ChineseReportsOfReadAndVerifiedWrite) {
    const std::string doc = dir / "doc.dat";
    ASSERT_EQ(Cli({"new", doc}).status, 0);
    // --virtual-radio needs no simulator process; the Chinese report prints the backup folder and
    // no English "backup:" label.
    ProgramResult r = Cli({"read", dir / "read.dat", "--virtual-radio", "--lang", "zh"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("备份: " + (dir / "data/zb347rx/backups/")), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("backup:"), std::string::npos) << r.err;
    r = Cli({"write", doc, "--virtual-radio", "--verify", "--lang", "zh"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The verify after the write is reported in Chinese too, and the English "Verif" text must not
    // appear anywhere.
    EXPECT_NE(r.err.find("校验：从对讲机读回\n"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("已校验：0x"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("Verif"), std::string::npos) << r.err;
}

// A file that lists the radio's test frequencies in another order: the check compares entry
// by entry, so the verdict is a mismatch, and the table shows the same entries as different.
TEST_F(CliRadio, TestChannelsTableAndVerdictComeFromOneComparison) {
    const std::string radioDoc = dir / "radio.dat", swapped = dir / "swapped.dat";
    ASSERT_EQ(Cli({"new", radioDoc}).status, 0);
    ASSERT_EQ(Cli({"new", swapped}).status, 0);
    SetTestFrequencies(radioDoc, {{"1", "28015000", "28015000"}, {"4", "29600000", "29610000"}});
    SetTestFrequencies(swapped, {{"4", "29600000", "29610000"}, {"1", "28015000", "28015000"}});
    SimProcess sim({"--test-channels", radioDoc});
    ASSERT_FALSE(sim.device.empty());

    // With the same entries in another order, every row is compared with the entry at its own
    // position, so both rows get "<>".
    ProgramResult r = Cli({"test-channels", swapped, "--port", sim.device});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Test Frequency nismatch."), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("1   1    28.015000   28.015000   4    29.600000   29.610000   <>\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("2   4    29.600000   29.610000   1    28.015000   28.015000   <>\n"), std::string::npos) << r.out;
}

// The command gives up at its deadline while the radio is in test mode: it tells the radio to
// leave test mode (as the program does when it closes), not only the serial line.
TEST_F(CliRadio, TestChannelsLeavesTestModeAtTheDeadline) {
    const std::string doc = dir / "doc.dat";
    ASSERT_EQ(Cli({"new", doc}).status, 0);
    // The test plays the radio itself: bytes read from the pseudo-terminal go into RadioSim, and
    // its replies are sent back.
    test::PtyPair line;
    ASSERT_TRUE(line.ok());
    sim::RadioSim radio;
    radio.faults.silentInTestMode = true;  // takes "TUNING ", then never answers
    std::string command = test::ShellQuoted(ZB_CLI_PATH);
    // --timeout 1 with 1000 retries, so the deadline, not the retries running out, is what ends
    // the command.
    for (const std::string& a : {std::string("test-channels"), doc, std::string("--port"), line.path(),
                                 std::string("--timeout"), std::string("1"), std::string("--retries"),
                                 std::string("1000"), std::string("--base-folder"), dir.path.string()})
        command += " " + test::ShellQuoted(a);
    command += " >/dev/null 2>/dev/null </dev/null";
    std::atomic<bool> finished{false};
    int status = -1;
    std::thread run([&] {
        status = std::system(command.c_str());
        finished = true;
    });
    // Relays for at most 200 rounds while the command runs. The relay after join handles the last
    // request the command wrote before it exited.
    for (int i = 0; i < 200 && !finished; ++i) line.Send(radio.Feed(line.Receive(1 << 12, 50)));
    run.join();
    line.Send(radio.Feed(line.Receive(1 << 12, 200)));

    EXPECT_NE(status, 0);
    // Test mode was entered exactly once, and the last request the radio got starts with 'E'.
    EXPECT_EQ(radio.counters.testModeEntries, 1);
    ASSERT_FALSE(radio.test.requests.empty());
    EXPECT_EQ(radio.test.requests.back().front(), 'E') << "the last request leaves test mode";
}

#endif
