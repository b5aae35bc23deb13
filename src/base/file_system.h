#pragma once
// What a save needs from the operating system. One implementation per system, chosen by the
// build: file_system_posix.cpp (Linux, macOS) and file_system_win.cpp (Windows).

#include <cstdio>
#include <optional>
#include <string>

namespace zb::sys {

// The file a save replaces: the path after following symbolic links, and whether a file is
// there already.
struct SaveTarget {
    std::string path;
    bool exists = false;
};

// Follows the symbolic links at path to the file they name. Nothing (and the reason) when what
// stands there is not a regular file: a folder, a device, a pipe, a socket, a link loop.
std::optional<SaveTarget> ResolveSaveTarget(const std::string& path, std::string& error);

// Gives the open temporary file the mode and, where the program may, the owner of the file it
// is about to replace, so a private file stays private.
bool KeepModeAndOwner(std::FILE* temp, const std::string& replaced, std::string& error);

// Everything written to file reaches the disk before it returns.
bool FlushFile(std::FILE* file, std::string& error);

// The folder's entries (a rename into it) reach the disk. Where the system has no such step
// the replacement itself is written through, and this does nothing.
bool SyncFolder(const std::string& folder, std::string& error);

// Replaces `to` by `from` in one step (to need not exist).
bool ReplaceFile(const std::string& from, const std::string& to, std::string& error);

}  // namespace zb::sys
