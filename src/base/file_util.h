#pragma once
// Whole-file reads that refuse what is not a plain file of a sane size, and the one way the
// program saves a file: never a half-written file in place, never anything but a regular file
// replaced, and on the disk before the save says it is done.

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zb {

// The largest file ReadFileBytes reads whole: far above any file of this program.
inline constexpr std::size_t kWholeFileLimit = 16u << 20;

// The first `limit` bytes of a regular file, and the file's whole size on disk.
struct FileHead {
    std::string bytes;
    std::uintmax_t size = 0;
};

// Reads at most `limit` bytes of a regular file. A missing file, a folder, a device or a pipe
// gives nothing at once (nothing but a regular file is opened, so a pipe cannot block), with
// the system's reason in *error.
std::optional<FileHead> ReadFileHead(const std::string& path, std::size_t limit,
                                     std::string* error = nullptr);

// A whole regular file of at most `limit` bytes; nothing (and the reason) otherwise.
std::optional<std::string> ReadFileBytes(const std::string& path,
                                         std::size_t limit = kWholeFileLimit,
                                         std::string* error = nullptr);

// The steps of a save that reach the system; tests put failing or watching ones in place.
struct SaveSteps {
    // Everything written to the open temporary file at path reaches the disk.
    std::function<bool(std::FILE* file, const std::string& path, std::string& error)> flush;
    // Replaces `to` with `from` in one step.
    std::function<bool(const std::string& from, const std::string& to, std::string& error)> replace;
    // The folder's new entries reach the disk (nothing where the system has no such step).
    std::function<bool(const std::string& folder, std::string& error)> syncFolder;
};
const SaveSteps& SystemSaveSteps();

// Whether a save may write path: false (and the reason) when what stands there, after its
// symbolic links are followed, is not a regular file (a folder, a device, a pipe, a socket).
bool CanSaveTo(const std::string& path, std::string* error = nullptr);

// True when a and b both exist and are one file (the same device and file number), whatever
// their spellings or the links between them.
bool SameFile(const std::string& a, const std::string& b);

// Writes bytes to a temporary file beside path, then replaces path with it. On failure the old
// file is left whole and false is returned, with the reason in *error.
bool WriteFileAtomically(const std::string& path, const std::string& bytes,
                         std::string* error = nullptr);

// Replaces several files as one step. A symbolic link is followed: the file it names is
// replaced and the link stays. A target that is not a regular file is refused before anything
// is created. Every (path, bytes) pair is first written completely to a temporary file of its
// own (a short name in the target's folder, so the longest names still work), given the mode
// and, where the program may, the owner of the file it replaces, and flushed to the disk; then
// the files are replaced one after the other and their folders flushed. When a replacement
// fails, the files already replaced get their old contents back (or are removed when they did
// not exist), so after a false return every old file is as it was; *error then names the file
// and the reason. The same file twice is refused.
bool WriteFilesAtomically(const std::vector<std::pair<std::string, std::string>>& files,
                          std::string* error = nullptr,
                          const SaveSteps& steps = SystemSaveSteps());

}  // namespace zb
