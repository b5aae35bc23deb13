#pragma once
// The File menu's last eight data files and the folder the file dialogs start in. Both are
// kept in the settings file (section "RecentFiles"), which already follows the user: it
// moves to the user's configuration folder when the program's own folder cannot be written.

#include <string>
#include <vector>

#include "base/settings.h"

namespace zb {

inline constexpr int kRecentFileCount = 8;
inline constexpr const char* kRecentSection = "RecentFiles";

// The remembered files, newest first (keys File1..File8; empty and repeated entries skipped).
std::vector<std::string> LoadRecentFiles(const Settings& settings);

// Puts a file opened or saved first in the list (dropping the oldest past eight) and makes
// its folder the one the file dialogs start in. A path the settings file cannot hold (a line
// break in it) is not remembered.
void AddRecentFile(const Settings& settings, const std::string& path);
void RemoveRecentFile(const Settings& settings, const std::string& path);

// The folder of the last file opened or saved; empty when none is remembered.
std::string LastFileFolder(const Settings& settings);

// "&1 radio.dat  (/home/me/radio.dat)" style caption of entry index (0-based).
std::string RecentFileCaption(int index, const std::string& path);

}  // namespace zb
