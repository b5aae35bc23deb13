/*
 * Saves a copy of each successful read. KeepReadBackup finds the backups folder under the user
 * data folder, stamps the current local time and calls WriteReadBackup. WriteReadBackup picks a
 * free base name and writes the image together with the document's data and channel files.
 */
#include "link/read_backup.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "base/file_util.h"
#include "base/platform_paths.h"
#include "files/data_files.h"

namespace zb {

namespace fs = std::filesystem;

std::string BackupStamp(std::chrono::system_clock::time_point when) {
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
#if defined(_WIN32)
    // localtime_s and localtime_r take their two arguments in opposite order.
    localtime_s(&local, &t);
#else
    localtime_r(&t, &local);
#endif
    char buffer[32];
    // The year is taken modulo 10000 so each field keeps its width, and the stamp is always 15
    // characters: 8 digits, a dash and 6 digits.
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d-%02d%02d%02d", (local.tm_year + 1900) % 10000,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return buffer;
}

std::optional<BackupFiles> WriteReadBackup(const CodeplugImage& image, const Codeplug& doc,
                                           const Identity& identity, const std::string& folder,
                                           const std::string& stamp, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<BackupFiles> {
        if (error) *error = why;
        return std::nullopt;
    };
    std::error_code ec;
    // The result of create_directories is not checked; whether the folder exists afterwards
    // decides.
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder, ec)) return fail("cannot create the folder " + folder);

    BackupFiles files;
    // A stamp S gives S.img, S.dat and S.fre, then S-2, S-3 and so on up to S-999; a name is taken
    // only when none of its three files exists.
    for (int n = 1;; ++n) {
        if (n > 999) return fail("no free backup name in " + folder);
        const std::string base =
            (fs::path(folder) / (n == 1 ? stamp : stamp + "-" + std::to_string(n))).string();
        files = {base + ".img", base + ".dat", base + ".fre"};
        if (!fs::exists(files.image, ec) && !fs::exists(files.data, ec) && !fs::exists(files.channels, ec))
            break;
    }
    const auto [data, channels] = DocumentFileBytes(doc, identity);
    // The image is copied into a string so that all three files go to one WriteFilesAtomically
    // call.
    const std::string imageBytes(image.begin(), image.end());
    if (!WriteFilesAtomically({{files.image, imageBytes}, {files.data, data}, {files.channels, channels}}))
        return fail("cannot write " + files.image + " and its document");
    return files;
}

std::string BackupFolder() {
    const std::string data = UserDataFolder();
    // Empty when there is no user data folder, which KeepReadBackup turns into an error.
    return data.empty() ? std::string() : (fs::path(data) / "backups").string();
}

std::optional<BackupFiles> KeepReadBackup(const CodeplugImage& image, const Codeplug& doc,
                                          const Identity& identity, std::string* error) {
    const std::string folder = BackupFolder();
    if (folder.empty()) {
        if (error) *error = "there is no user data folder";
        return std::nullopt;
    }
    return WriteReadBackup(image, doc, identity, folder,
                           BackupStamp(std::chrono::system_clock::now()), error);
}

}  // namespace zb
