// Program and user folders on Windows.
#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/platform_paths.h"

namespace zb {
namespace {

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// %NAME%, or the folder below the user's profile it stands for when it is not set.
std::string KnownFolder(const char* name, const char* fallbackBelowProfile) {
    std::string root = Env(name);
    if (root.empty()) root = (std::filesystem::path(Env("USERPROFILE")) / fallbackBelowProfile).string();
    return root;
}

}  // namespace

std::string ExecutablePath() {
    wchar_t buffer[32768];
    DWORD n = GetModuleFileNameW(nullptr, buffer, static_cast<DWORD>(std::size(buffer)));
    if (n == 0 || n >= std::size(buffer)) return {};
    return std::filesystem::path(std::wstring(buffer, n)).string();
}

std::string UserConfigFolder() {
    return (std::filesystem::path(KnownFolder("APPDATA", "AppData\\Roaming")) / "zb347rx").string();
}

std::string UserDataFolder() {
    return (std::filesystem::path(KnownFolder("LOCALAPPDATA", "AppData\\Local")) / "zb347rx").string();
}

}  // namespace zb
