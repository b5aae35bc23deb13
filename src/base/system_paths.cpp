// Program and user folders on Linux and macOS.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#if defined(__APPLE__)
#include <mach-o/dyld.h>
#endif

#include "base/platform_paths.h"

namespace zb {
namespace {

// An unset variable and an empty one both give empty text.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::string HomeFolder() { return Env("HOME"); }

}  // namespace

std::string ExecutablePath() {
#if defined(__APPLE__)
    uint32_t size = 0;
    // This first call, with no buffer, only stores the needed size, the terminator included.
    _NSGetExecutablePath(nullptr, &size);
    std::string buffer(size, '\0');
    if (_NSGetExecutablePath(buffer.data(), &size) != 0) return {};
    // Cuts at the first NUL, dropping the terminator and any spare bytes.
    buffer.resize(std::char_traits<char>::length(buffer.c_str()));
    std::error_code ec;
    auto canonical = std::filesystem::canonical(buffer, ec);
    // canonical resolves links and dot parts; when it fails, the unresolved path is still
    // returned.
    return ec ? buffer : canonical.string();
#else
    std::error_code ec;
    // The link /proc/self/exe names the running executable; when it cannot be read, the result is
    // empty.
    auto target = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : target.string();
#endif
}

std::string UserConfigFolder() {
    namespace fs = std::filesystem;
#if defined(__APPLE__)
    std::string root = (fs::path(HomeFolder()) / "Library" / "Application Support").string();
#else
    std::string root = Env("XDG_CONFIG_HOME");
    // When HOME is unset as well, this gives the relative path .config.
    if (root.empty()) root = (fs::path(HomeFolder()) / ".config").string();
#endif
    return (fs::path(root) / "zb347rx").string();
}

std::string UserDataFolder() {
    namespace fs = std::filesystem;
#if defined(__APPLE__)
    // On macOS, data and configuration share one folder.
    return UserConfigFolder();
#else
    std::string root = Env("XDG_DATA_HOME");
    if (root.empty()) root = (fs::path(HomeFolder()) / ".local" / "share").string();
    return (fs::path(root) / "zb347rx").string();
#endif
}

}  // namespace zb
