#include "app/settings_file.h"

#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

#include "app/context.h"
#include "base/file_util.h"
#include "base/ini_file.h"
#include "codeplug/identity.h"

namespace zb {
namespace {

constexpr const char* kSection = kSettingsSection;

int ReadInt(const IniFile& ini, const char* key, int fallback) {
    auto text = ini.Get(kSection, key);
    if (!text) return fallback;
    auto value = ParseInt16(*text);
    return value ? *value : fallback;
}

}  // namespace

// True when a save can replace the file at path: a regular file (or none yet) that opens for
// appending (nothing is added), in a folder where the save's temporary file can be created
// (the probe is removed again). A pipe is refused before anything opens it.
bool CanWriteAt(const std::string& pathText) {
    const std::filesystem::path path(pathText);
    if (!CanSaveTo(pathText)) return false;
    std::error_code ec;
    if (std::filesystem::exists(path, ec) && !std::ofstream(path, std::ios::binary | std::ios::app).is_open())
        return false;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::filesystem::path probePath = path;
    probePath += ".probe";
    bool ok = std::ofstream(probePath, std::ios::binary).is_open();
    std::filesystem::remove(probePath, ec);
    return ok;
}

std::string ChooseSettingsPath(const std::string& baseFolder, const std::string& userConfigFolder,
                               const std::function<bool(const std::string&)>& canWrite) {
    namespace fs = std::filesystem;
    const fs::path installed = fs::path(baseFolder) / "language" / "mysetup.ini";
    if (userConfigFolder.empty() || canWrite(installed.string())) return installed.string();
    const fs::path own = fs::path(userConfigFolder) / "mysetup.ini";
    std::error_code ec;
    if (!fs::exists(own, ec) && fs::exists(installed, ec)) {
        fs::create_directories(own.parent_path(), ec);
        if (auto seed = ReadFileBytes(installed.string())) WriteFileAtomically(own.string(), *seed);
    }
    return own.string();
}

void LoadSettings(AppContext& ctx, int systemLanguage) {
    Settings& s = ctx.settings;
    if (s.settingsPath.empty()) s.settingsPath = ctx.folders.baseFolder + "/language/mysetup.ini";
    s.LanguageIndex = s.SystemLanguage = s.PreviousLanguage = systemLanguage;

    const IniFile ini = IniFile::Load(s.settingsPath);
    const bool firstRun = ReadInt(ini, "IsFirstRun", 0) != 0;
    ctx.identity = Identity{};
    s.ComPort = ReadInt(ini, "comPort", 1);
    s.Handshaking = ReadInt(ini, "Handshaking", 0);
    s.StopBit = ReadInt(ini, "StopBit", 1);
    if (firstRun) {
        WriteSettingKey(ctx.settings, "IsFirstRun", 0);
    } else {
        int language = ReadInt(ini, "CurrentLanguage", systemLanguage);
        // Only 1 and 2 select a text; anything else would index outside the text tables.
        s.LanguageIndex = (language == 1 || language == 2) ? language : systemLanguage;
    }
    WriteSettingKey(ctx.settings, "comPort", s.ComPort);
    WriteSettingKey(ctx.settings, "CurrentLanguage", s.LanguageIndex);
    SetBandLimits(ctx.identity);
    ctx.groupWrite = GroupWriteState{};
}

}  // namespace zb
