// What a save needs from Windows. Paths are narrow strings in the system's code page, as the
// rest of the program passes them to fopen.
#include "base/file_system.h"

#include <filesystem>
#include <io.h>
#include <system_error>
#include <windows.h>

// <windows.h> names ReplaceFile a macro for ReplaceFileW; ours is the function of file_system.h.
#undef ReplaceFile

namespace zb::sys {
namespace fs = std::filesystem;

namespace {

std::wstring Wide(const std::string& path) { return fs::path(path).wstring(); }

std::string LastError() {
    const DWORD code = ::GetLastError();
    return std::system_category().message(static_cast<int>(code));
}

bool IsMissing(DWORD code) { return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND; }

// A name such as NUL, CON or COM1 opens a device, not a file on a disk.
bool IsDiskFile(const std::wstring& path) {
    const HANDLE h = ::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                   nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    const bool disk = ::GetFileType(h) == FILE_TYPE_DISK;
    ::CloseHandle(h);
    return disk;
}

}  // namespace

std::optional<SaveTarget> ResolveSaveTarget(const std::string& path, std::string& error) {
    fs::path at(path);
    for (int hops = 0; hops < 40; ++hops) {
        const std::wstring wide = at.wstring();
        const DWORD attributes = ::GetFileAttributesW(wide.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES) {
            const DWORD code = ::GetLastError();
            if (IsMissing(code)) return SaveTarget{at.string(), false};
            ::SetLastError(code);
            error = LastError();
            return std::nullopt;
        }
        if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
            error = "is a folder";
            return std::nullopt;
        }
        if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
            // A symbolic link is followed; any other reparse point is not a plain file.
            std::error_code ec;
            const fs::path next = fs::read_symlink(at, ec);
            if (ec) {
                error = "is not a regular file";
                return std::nullopt;
            }
            at = next.is_absolute() ? next : at.parent_path() / next;
            continue;
        }
        if (!IsDiskFile(wide)) {
            error = "is not a regular file";
            return std::nullopt;
        }
        return SaveTarget{at.string(), true};
    }
    error = "too many levels of symbolic links";
    return std::nullopt;
}

bool KeepModeAndOwner(std::FILE*, const std::string&, std::string&) {
    // ReplaceFileW keeps the replaced file's attributes, owner and access list.
    return true;
}

bool FlushFile(std::FILE* file, std::string& error) {
    if (std::fflush(file) != 0) {
        error = "write error";
        return false;
    }
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(file)));
    if (handle == INVALID_HANDLE_VALUE || !::FlushFileBuffers(handle)) {
        error = LastError();
        return false;
    }
    return true;
}

bool SyncFolder(const std::string&, std::string&) {
    // Windows offers no flush of a folder to ordinary users; ReplaceFile writes the
    // replacement through instead.
    return true;
}

bool ReplaceFile(const std::string& from, const std::string& to, std::string& error) {
    const std::wstring wideFrom = Wide(from), wideTo = Wide(to);
    if (::GetFileAttributesW(wideTo.c_str()) != INVALID_FILE_ATTRIBUTES &&
        ::ReplaceFileW(wideTo.c_str(), wideFrom.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                       nullptr, nullptr)) {
        return true;
    }
    // A new file, or one ReplaceFileW cannot take over: a plain move, written through.
    if (::MoveFileExW(wideFrom.c_str(), wideTo.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    error = LastError();
    return false;
}

}  // namespace zb::sys
