#include "base/platform_paths.h"

#include <filesystem>
#include <string>
#include <system_error>

// The parts that differ by system (ExecutablePath, UserConfigFolder, UserDataFolder) are in
// system_paths.cpp and system_paths_win.cpp.

namespace zb {

std::string ExecutableFolder() {
    std::string path = ExecutablePath();
    if (path.empty()) return {};
    return std::filesystem::path(path).parent_path().string();
}

std::string ExecutableFileName() {
    std::string path = ExecutablePath();
    return path.empty() ? std::string() : std::filesystem::path(path).filename().string();
}

std::string PortNumbersFile() {
    const std::string folder = UserConfigFolder();
    if (folder.empty()) return {};
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return ec ? std::string() : (std::filesystem::path(folder) / "ports.ini").string();
}

}  // namespace zb
