// Whole-file reads that refuse what is not a plain file, and saves: several files as one step,
// only over regular files, flushed to the disk.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include "base/file_util.h"
#include "support/temp_dir.h"

using namespace zb;
namespace fs = std::filesystem;

namespace {

// Lists only the direct entries of a folder, by name, sorted so that two listings compare equal
// whatever order the directory iterator gives. The tests compare a listing from before a save with
// one from after it, to show that no temporary or kept copy is left behind.
std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The system's save steps, except that replacement number `failing` (counted from 1) fails.
struct FailingRename {
    // The replacement to refuse, counted from 1. Since `calls` is incremented before the
    // comparison, the value 0 never matches, so every replacement goes through.
    int failing = 0;
    // Counts replacement calls over the whole life of this object, so a fresh FailingRename is
    // needed for each save that should fail at a given step.
    int calls = 0;
    SaveSteps Steps() {
        SaveSteps steps = SystemSaveSteps();
        // The lambda captures `this`, so the FailingRename must outlive the returned steps. For
        // example, with failing = 2 the first call raises calls to 1 and performs the real rename,
        // and the second raises it to 2 and returns false with the test's error text.
        steps.replace = [this](const std::string& from, const std::string& to, std::string& error) {
            if (++calls == failing) {
                error = "refused by the test";
                return false;
            }
            // Every call that is not the refused one goes to the system's own replacement, so the
            // file system really changes up to the point of failure.
            return SystemSaveSteps().replace(from, to, error);
        };
        return steps;
    }
};

}  // namespace

TEST(FileRead, OnlyRegularFilesOfASaneSizeAreRead) {
    test::TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    fs::create_directory(dir / "folder");
    // Each of these would block, grow without end or read a folder: all are refused at once.
    for (const std::string& path : {dir / "pipe", std::string("/dev/zero"), dir / "folder", dir / "missing"}) {
        std::string reason;
        EXPECT_FALSE(ReadFileBytes(path, kWholeFileLimit, &reason)) << path;
        EXPECT_FALSE(ReadFileHead(path, 10, &reason)) << path;
        EXPECT_FALSE(reason.empty()) << path;
    }

    // A file of exactly ten bytes, so the size limit can be probed on both sides of its boundary.
    ASSERT_TRUE(WriteFileAtomically(dir / "ten", "0123456789"));
    std::string reason;
    // A limit equal to the size is accepted, so the limit includes its own value.
    EXPECT_EQ(ReadFileBytes(dir / "ten", 10).value_or(""), "0123456789");
    // One byte below the size is refused, and the reason names the limit that was passed in.
    EXPECT_FALSE(ReadFileBytes(dir / "ten", 9, &reason));
    EXPECT_NE(reason.find("larger than 9 bytes"), std::string::npos) << reason;
    // A head read returns only the first n bytes together with the full size: here "0123" and 10.
    const auto head = ReadFileHead(dir / "ten", 4);
    ASSERT_TRUE(head);
    EXPECT_EQ(head->bytes, "0123");
    EXPECT_EQ(head->size, 10u);
}

TEST(FileWrite, AFailedReplacementPutsEveryOldFileBack) {
    test::TempDir dir;
    const std::string a = dir / "x.dat", b = dir / "x.fre";
    // Creates the pair once, so there are old contents that a failed save must leave in place.
    ASSERT_TRUE(WriteFilesAtomically({{a, "old data"}, {b, "old channels"}}));
    const auto before = NamesIn(dir.path);

    // The second replacement fails, then the first: either way both old files stay byte for byte.
    for (int failing : {2, 1}) {
        // A new object for each round, so that the call counter starts again at zero.
        FailingRename rename{failing};
        std::string error;
        EXPECT_FALSE(WriteFilesAtomically({{a, "new data"}, {b, "new channels"}}, &error, rename.Steps()));
        // The error text from the refused step must reach the caller's error string.
        EXPECT_NE(error.find("refused by the test"), std::string::npos) << error;
        EXPECT_EQ(ReadFileBytes(a).value_or(""), "old data") << failing;
        EXPECT_EQ(ReadFileBytes(b).value_or(""), "old channels") << failing;
        EXPECT_EQ(NamesIn(dir.path), before) << "no temporary or kept copy left behind";
    }

    // A pair that did not exist yet is not left half there.
    FailingRename rename{2};
    // The first new file is already in place when the second replacement fails, and it must be
    // removed again. Passing nullptr for the error is accepted.
    EXPECT_FALSE(WriteFilesAtomically({{dir / "y.dat", "d"}, {dir / "y.fre", "c"}}, nullptr, rename.Steps()));
    EXPECT_EQ(NamesIn(dir.path), before);

    // One path twice is refused before anything is written.
    std::string error;
    // "/./x.dat" is a second spelling of `a`. It must be recognised as the same path and refused,
    // leaving `a` with its old data.
    EXPECT_FALSE(WriteFilesAtomically({{a, "1"}, {dir.path.string() + "/./x.dat", "2"}}, &error));
    EXPECT_EQ(ReadFileBytes(a).value_or(""), "old data");
    EXPECT_FALSE(error.empty());
}

TEST(FileWrite, TheLongestFileNamesSave) {
    test::TempDir dir;
    // 255 bytes is the usual limit for one file name on Linux file systems. A save at that length
    // works only if it never needs a name longer than the target's in the target's folder.
    for (std::size_t length : {247u, 255u}) {
        // Both `/` and `+` act on strings here. length - 4 'n' characters plus ".dat" make a name
        // exactly `length` long, for example 251 + 4 = 255.
        const std::string path = dir / std::string(length - 4, 'n') + ".dat";
        // The second file keeps the same stem and swaps "dat" for "fre", so it has the same
        // length.
        ASSERT_TRUE(WriteFilesAtomically({{path, "data"}, {path.substr(0, path.size() - 3) + "fre", "ch"}}))
            << length;
        EXPECT_EQ(ReadFileBytes(path).value_or(""), "data");
        EXPECT_EQ(NamesIn(dir.path).size(), 2u);
        // Empties the folder by removing it and creating it again, so the next length starts from
        // no files.
        fs::remove_all(dir.path);
        fs::create_directories(dir.path);
    }
}

namespace {

// What stands at a save target, made fresh for each case.
struct TargetCase {
    // Shown through SCOPED_TRACE, so a failure can be traced to its case.
    const char* name;
    // Builds whatever should stand at the target. Returning false means the case cannot be set up
    // in this environment, for example without root, and the loop skips it.
    std::function<bool(const test::TempDir& dir, const std::string& target)> make;  // false: skip
    // Text expected inside both the save's error and the reason given by CanSaveTo.
    const char* refusedWith;  // nullptr: the save goes through
    // Runs after the save in both outcomes, to inspect what remains at and around the target.
    std::function<void(const test::TempDir& dir, const std::string& target)> check;
};

bool MakeSocket(const std::string& path) {
    // Binding a Unix-domain socket to a path creates a socket file there. Closing the descriptor
    // afterwards leaves that file in place, which is all the case needs.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // snprintf bounds the copy by the size of sun_path and always terminates it with a zero byte.
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    // Returns false when either the socket or the bind fails, so the case is skipped rather than
    // failed.
    const bool ok = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0) ::close(fd);
    return ok;
}

mode_t ModeOf(const std::string& path) {
    // If stat fails, `st` stays zeroed and the result is 0. The 07777 mask keeps the permission
    // bits plus setuid, setgid and sticky, and drops the file type.
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

}  // namespace

// A save replaces only a regular file: it follows links to theirs, keeps its mode and owner,
// and refuses anything else before it creates or removes a file.
TEST(FileWrite, ASaveReplacesOnlyARegularFileAndKeepsItsModeAndOwner) {
    const TargetCase cases[] = {
        {"a link to a file (through a second link)",
         [](const test::TempDir& dir, const std::string& target) {
             // Builds the chain target -> hop -> real/doc.dat. Each link holds a relative text,
             // which is resolved from the folder the link itself is in.
             fs::create_directory(dir / "real");
             EXPECT_TRUE(WriteFileAtomically(dir / "real/doc.dat", "old"));
             fs::create_symlink("real/doc.dat", dir / "hop");
             fs::create_symlink("hop", target);
             return true;
         },
         nullptr,
         [](const test::TempDir& dir, const std::string& target) {
             EXPECT_TRUE(fs::is_symlink(target));
             EXPECT_TRUE(fs::is_symlink(dir / "hop"));
             EXPECT_EQ(ReadFileBytes(dir / "real/doc.dat").value_or(""), "new");
             // The real folder still holds only doc.dat, so nothing is left beside the file that
             // was finally written.
             EXPECT_EQ(NamesIn(dir / "real"), std::vector<std::string>{"doc.dat"});
         }},
        {"a link to a file that does not exist yet",
         [](const test::TempDir&, const std::string& target) {
             // A dangling link: the save must create the file the link names, and leave the link
             // itself in place.
             fs::create_symlink("made.dat", target);
             return true;
         },
         nullptr,
         [](const test::TempDir& dir, const std::string& target) {
             EXPECT_TRUE(fs::is_symlink(target));
             EXPECT_EQ(ReadFileBytes(dir / "made.dat").value_or(""), "new");
         }},
        {"a private file",
         [](const test::TempDir&, const std::string& target) {
             EXPECT_TRUE(WriteFileAtomically(target, "old"));
             ::chmod(target.c_str(), 0600);
             return true;
         },
         nullptr,
         [](const test::TempDir&, const std::string& target) { EXPECT_EQ(ModeOf(target), 0600u); }},
        {"a read-only file with the group's write bit",
         [](const test::TempDir&, const std::string& target) {
             EXPECT_TRUE(WriteFileAtomically(target, "old"));
             ::chmod(target.c_str(), 0464);
             return true;
         },
         nullptr,
         [](const test::TempDir&, const std::string& target) { EXPECT_EQ(ModeOf(target), 0464u); }},
        {"a file of another user (as root)",
         [](const test::TempDir&, const std::string& target) {
             // Only root may change a file's owner, so without root the case is skipped.
             if (::geteuid() != 0) return false;
             EXPECT_TRUE(WriteFileAtomically(target, "old"));
             // Gives the file to another user and group, whose ids the check then expects to find
             // unchanged after the save.
             EXPECT_EQ(::chown(target.c_str(), 65534, 65534), 0);
             return true;
         },
         nullptr,
         [](const test::TempDir&, const std::string& target) {
             struct stat st {};
             ::stat(target.c_str(), &st);
             EXPECT_EQ(st.st_uid, 65534u);
             EXPECT_EQ(st.st_gid, 65534u);
         }},
        {"a pipe",
         [](const test::TempDir&, const std::string& target) { return ::mkfifo(target.c_str(), 0600) == 0; },
         "is not a regular file",
         [](const test::TempDir&, const std::string& target) {
             EXPECT_EQ(fs::status(target).type(), fs::file_type::fifo);
         }},
        {"a device (as root)",
         [](const test::TempDir&, const std::string& target) {
             // Creating a character device needs privilege. Where mknod fails, the case is
             // skipped.
             return ::mknod(target.c_str(), S_IFCHR | 0600, makedev(1, 7)) == 0;  // /dev/full
         },
         "is not a regular file",
         [](const test::TempDir&, const std::string& target) { EXPECT_TRUE(fs::is_character_file(target)); }},
        {"a socket",
         [](const test::TempDir&, const std::string& target) { return MakeSocket(target); },
         "is not a regular file",
         [](const test::TempDir&, const std::string& target) { EXPECT_TRUE(fs::is_socket(target)); }},
        {"a folder",
         [](const test::TempDir&, const std::string& target) { return fs::create_directory(target); },
         "is a folder",
         [](const test::TempDir&, const std::string& target) { EXPECT_TRUE(fs::is_empty(target)); }},
        {"a link to a pipe",
         [](const test::TempDir& dir, const std::string& target) {
             // A symbolic link can be made before its target exists, so the pipe can be created
             // afterwards.
             fs::create_symlink(dir / "pipe", target);
             return ::mkfifo((dir / "pipe").c_str(), 0600) == 0;
         },
         "is not a regular file",
         [](const test::TempDir& dir, const std::string& target) {
             EXPECT_TRUE(fs::is_symlink(target));
             EXPECT_EQ(fs::status(dir / "pipe").type(), fs::file_type::fifo);
         }},
        {"a link loop",
         [](const test::TempDir& dir, const std::string& target) {
             // Two links naming each other, so resolving either one never ends. The refusal is
             // expected to mention symbolic links.
             fs::create_symlink(dir / "other", target);
             fs::create_symlink(target, dir / "other");
             return true;
         },
         "symbolic links",
         [](const test::TempDir&, const std::string& target) { EXPECT_TRUE(fs::is_symlink(target)); }},
    };
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so that no case sees another's files.
        test::TempDir dir;
        const std::string target = dir / "target.dat";
        if (!c.make(dir, target)) continue;
        const auto before = NamesIn(dir.path);
        std::string error;
        // The target is saved together with a second file, so a refusal must also keep that second
        // file from being created. The listing check below shows this.
        const bool saved = WriteFilesAtomically({{target, "new"}, {dir / "target.fre", "ch"}}, &error);
        if (c.refusedWith) {
            EXPECT_FALSE(saved);
            // The error must name the offending path, followed by ": ".
            EXPECT_NE(error.find(target + ": "), std::string::npos) << error;
            EXPECT_NE(error.find(c.refusedWith), std::string::npos) << error;
            EXPECT_EQ(NamesIn(dir.path), before) << "nothing created or removed";
            std::string reason;
            // CanSaveTo must give the same verdict as the save itself, without writing anything.
            EXPECT_FALSE(CanSaveTo(target, &reason));
            EXPECT_NE(reason.find(c.refusedWith), std::string::npos) << reason;
        } else {
            EXPECT_TRUE(saved) << error;
            EXPECT_TRUE(CanSaveTo(target));
            EXPECT_EQ(ReadFileBytes(target).value_or(""), "new");
        }
        c.check(dir, target);
    }
}

TEST(FileWrite, TheSameFileUnderTwoNamesIsRefused) {
    test::TempDir dir;
    ASSERT_TRUE(WriteFileAtomically(dir / "a.dat", "old"));
    // A symbolic link and a hard link reach the same file under other names. The hard link can
    // only be found as the same file by its identity, not by comparing paths.
    fs::create_symlink("a.dat", dir / "link.dat");
    fs::create_hard_link(dir / "a.dat", dir / "hard.dat");
    for (const std::string& other : {dir / "link.dat", dir / "hard.dat"}) {
        std::string error;
        // A pair that reaches one file twice is refused, and `a.dat` keeps "old".
        EXPECT_FALSE(WriteFilesAtomically({{dir / "a.dat", "1"}, {other, "2"}}, &error)) << other;
        EXPECT_NE(error.find("would be written twice"), std::string::npos) << error;
        EXPECT_TRUE(SameFile(dir / "a.dat", other));
    }
    EXPECT_EQ(ReadFileBytes(dir / "a.dat").value_or(""), "old");
    // A path that does not exist is never the same file as an existing one.
    EXPECT_FALSE(SameFile(dir / "a.dat", dir / "missing.dat"));
}

// Every temporary file reaches the disk before it replaces a file, and the folder after the
// last replacement, so a power cut leaves the old files or the new ones, never empty ones.
TEST(FileWrite, TemporariesAreFlushedBeforeTheyReplaceAndTheFolderAfter) {
    test::TempDir dir;
    fs::create_directory(dir / "sub");
    std::vector<std::string> events;
    SaveSteps steps = SystemSaveSteps();
    steps.flush = [&](std::FILE* file, const std::string& path, std::string& error) {
        // ftell gives the number of bytes written before the flush, which shows that the whole
        // content was written before flushing.
        events.push_back("flush " + path + " " + std::to_string(std::ftell(file)));
        // Each recording step hands over to the system's own step, so the save really happens.
        return SystemSaveSteps().flush(file, path, error);
    };
    steps.replace = [&](const std::string& from, const std::string& to, std::string& error) {
        events.push_back("replace " + from + " " + to);
        return SystemSaveSteps().replace(from, to, error);
    };
    steps.syncFolder = [&](const std::string& folder, std::string& error) {
        events.push_back("folder " + folder);
        return SystemSaveSteps().syncFolder(folder, error);
    };
    // The second file is in a subfolder, so two different folders need syncing.
    const std::string a = dir / "x.dat", b = dir / "sub/x.fre";
    ASSERT_TRUE(WriteFilesAtomically({{a, "data"}, {b, "channels"}}, nullptr, steps));
    // Six events: two flushes, two replacements and two folder syncs.
    ASSERT_EQ(events.size(), 6u);
    // flush A, flush B, replace A, replace B, then each folder once.
    const std::string tempA = events[0].substr(6, events[0].rfind(' ') - 6);
    const std::string tempB = events[1].substr(6, events[1].rfind(' ') - 6);
    // 4 and 8 are the lengths of "data" and "channels".
    EXPECT_EQ(events[0], "flush " + tempA + " 4") << "flushed with every byte written";
    EXPECT_EQ(events[1], "flush " + tempB + " 8");
    EXPECT_EQ(events[2], "replace " + tempA + " " + a);
    EXPECT_EQ(events[3], "replace " + tempB + " " + b);
    // Folders are synced after all replacements, in the order of their files.
    EXPECT_EQ(events[4], "folder " + dir.path.string());
    EXPECT_EQ(events[5], "folder " + (dir.path / "sub").string());

    // A flush that fails is a failed save: nothing replaced, no temporary left.
    steps.flush = [](std::FILE*, const std::string&, std::string& error) {
        error = "flush refused by the test";
        return false;
    };
    std::string error;
    EXPECT_FALSE(WriteFilesAtomically({{a, "new"}}, &error, steps));
    EXPECT_NE(error.find("flush refused by the test"), std::string::npos) << error;
    EXPECT_EQ(ReadFileBytes(a).value_or(""), "data");
    // Only the subfolder and the earlier file remain, so the temporary of the failed save was
    // removed.
    EXPECT_EQ(NamesIn(dir.path), (std::vector<std::string>{"sub", "x.dat"}));
}
