// What a save needs from a POSIX system (Linux, macOS).
#include "base/file_system.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace zb::sys {
namespace fs = std::filesystem;

namespace {

std::string Reason(int code) { return std::generic_category().message(code); }

// What is wrong with a file of this type as a save target; empty for a regular file.
std::string NotRegular(mode_t mode) {
    if (S_ISREG(mode)) return {};
    return S_ISDIR(mode) ? "is a folder" : "is not a regular file";
}

}  // namespace

std::optional<SaveTarget> ResolveSaveTarget(const std::string& path, std::string& error) {
    // What the links lead to, when it exists: a device or pipe reached through a link (such as
    // /dev/stdout) is refused before its name is looked at.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        if (std::string why = NotRegular(st.st_mode); !why.empty()) {
            error = why;
            return std::nullopt;
        }
    }
    fs::path at(path);
    for (int hops = 0; hops < 40; ++hops) {
        if (::lstat(at.c_str(), &st) != 0) {
            if (errno == ENOENT) return SaveTarget{at.string(), false};  // a new file, or a dangling link's target
            error = Reason(errno);
            return std::nullopt;
        }
        if (!S_ISLNK(st.st_mode)) {
            if (std::string why = NotRegular(st.st_mode); !why.empty()) {
                error = why;
                return std::nullopt;
            }
            return SaveTarget{at.string(), true};
        }
        std::error_code ec;
        const fs::path next = fs::read_symlink(at, ec);
        if (ec) {
            error = ec.message();
            return std::nullopt;
        }
        at = next.is_absolute() ? next : at.parent_path() / next;
    }
    error = Reason(ELOOP);
    return std::nullopt;
}

bool KeepModeAndOwner(std::FILE* temp, const std::string& replaced, std::string& error) {
    struct stat st {};
    if (::stat(replaced.c_str(), &st) != 0) return true;  // a new file: the usual mode
    const int fd = ::fileno(temp);
    // The owner first: a change of owner may clear mode bits. Only root may give a file to
    // another user; a group of the user's own is taken where the owner cannot be.
    if (st.st_uid != ::geteuid() || st.st_gid != ::getegid()) {
        if (::fchown(fd, st.st_uid, st.st_gid) != 0) (void)::fchown(fd, static_cast<uid_t>(-1), st.st_gid);
    }
    if (::fchmod(fd, st.st_mode & 07777) != 0) {
        error = Reason(errno);
        return false;
    }
    return true;
}

bool FlushFile(std::FILE* file, std::string& error) {
    if (std::fflush(file) != 0 || ::fsync(::fileno(file)) != 0) {
        error = Reason(errno ? errno : EIO);
        return false;
    }
    return true;
}

bool SyncFolder(const std::string& folder, std::string& error) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = Reason(errno);
        return false;
    }
    // Some file systems cannot sync a folder (EINVAL): their renames are as durable as they get.
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
    if (!ok) error = Reason(errno);
    ::close(fd);
    return ok;
}

bool ReplaceFile(const std::string& from, const std::string& to, std::string& error) {
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    error = Reason(errno);
    return false;
}

}  // namespace zb::sys
