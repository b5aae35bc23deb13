/*
 * Keeps the recent-files list and the dialogs' start folder in the RecentFiles section of the
 * settings file. Each change loads the list afresh, edits it, and writes all eight File keys back
 * through Store, so slots past the list's end are blanked. A read-only settings file is never
 * written. Added paths are made absolute and normalised first, while removal matches the stored
 * text as given.
 */
#include "app/recent_files.h"

#include <algorithm>
#include <filesystem>

#include "base/file_util.h"
#include "base/ini_file.h"

namespace zb {
namespace {

constexpr const char* kFolderKey = "LastFolder";

// Keys are one-based: index 0 gives File1 and index 7 gives File8.
std::string FileKey(int index) { return "File" + std::to_string(index + 1); }

// A line break would split the value across lines of the settings file, so such a path is refused.
bool Storable(const std::string& path) {
    return !path.empty() && path.find_first_of("\r\n") == std::string::npos;
}

// Values are written in quotes, so that blanks at either end of a name survive the reading.
std::string Quoted(const std::string& value) { return "\"" + value + "\""; }

// A null folder leaves the stored last folder as it is, which RemoveRecentFile relies on.
void Store(const Settings& settings, const std::vector<std::string>& files, const std::string* folder) {
    if (settings.readOnly) return;
    IniFile ini = IniFile::Load(settings.settingsPath);
    for (int i = 0; i < kRecentFileCount; ++i)
        ini.Set(kRecentSection, FileKey(i), i < static_cast<int>(files.size()) ? Quoted(files[static_cast<size_t>(i)]) : "");
    if (folder) ini.Set(kRecentSection, kFolderKey, Quoted(*folder));
    WriteFileAtomically(settings.settingsPath, ini.Text());  // a settings file that cannot be written keeps no list
}

}  // namespace

std::vector<std::string> LoadRecentFiles(const Settings& settings) {
    const IniFile ini = IniFile::Load(settings.settingsPath);
    std::vector<std::string> files;
    for (int i = 0; i < kRecentFileCount; ++i) {
        const auto value = ini.Get(kRecentSection, FileKey(i));
        // Missing, empty or repeated keys are skipped and the list closes up: with File1 empty and
        // File2 set, one entry is returned.
        if (!value || value->empty() || std::find(files.begin(), files.end(), *value) != files.end()) continue;
        files.push_back(*value);
    }
    return files;
}

void AddRecentFile(const Settings& settings, const std::string& path) {
    if (!Storable(path)) return;
    std::error_code ec;
    // For example, "/data/./x/../radio.dat" becomes "/data/radio.dat". When no absolute form can
    // be made, the path is kept as given.
    std::string full = std::filesystem::absolute(path, ec).lexically_normal().string();
    if (ec) full = path;
    std::vector<std::string> files = LoadRecentFiles(settings);
    // Removing an earlier copy first moves a reopened file to the front instead of listing it
    // twice.
    std::erase(files, full);
    files.insert(files.begin(), full);
    // With eight files already stored, a new file becomes the ninth entry and the oldest one is
    // dropped.
    if (files.size() > static_cast<size_t>(kRecentFileCount)) files.resize(kRecentFileCount);
    const std::string folder = std::filesystem::path(full).parent_path().string();
    Store(settings, files, &folder);
}

void RemoveRecentFile(const Settings& settings, const std::string& path) {
    std::vector<std::string> files = LoadRecentFiles(settings);
    // Nothing is written when no stored entry matches the path exactly.
    if (std::erase(files, path) == 0) return;
    Store(settings, files, nullptr);
}

std::string LastFileFolder(const Settings& settings) {
    const auto folder = IniFile::Load(settings.settingsPath).Get(kRecentSection, kFolderKey);
    return folder ? *folder : std::string();
}

std::string RecentFileCaption(int index, const std::string& path) {
    // A menu caption shows "&&" as "&"; a single one would mark the next letter as access key.
    auto escaped = [](std::string text) {
        // The search goes on at at+2, past the doubled pair, so "a&b" becomes "a&&b" and the
        // ampersand just inserted is not found again.
        for (std::size_t at = text.find('&'); at != std::string::npos; at = text.find('&', at + 2)) text.insert(at, "&");
        return text;
    };
    const std::string name = std::filesystem::path(path).filename().string();
    // Index 0 gives "&1 name  (path)", so the list number becomes the entry's access key.
    return "&" + std::to_string(index + 1) + " " + escaped(name) + "  (" + escaped(path) + ")";
}

}  // namespace zb
