#pragma once
// A copy of every successful read: the image as the radio sent it and the document decoded
// from it, kept in the user's data folder under backups/, named by the time of the read
// (20261210-145000.img, .dat, .fre). A read is never undone by a backup that fails.

#include <chrono>
#include <optional>
#include <string>

#include "codeplug/codeplug_image.h"

namespace zb {

struct Codeplug;
struct Identity;

struct BackupFiles {
    std::string image;     // the 16384-byte image
    std::string data;      // the data file
    std::string channels;  // its channel file
};

// "YYYYMMDD-HHMMSS" in local time.
std::string BackupStamp(std::chrono::system_clock::time_point when);

// Writes the image and the document (stamped with the identity, as saving does) under `folder`
// (created when missing) as STAMP.img, STAMP.dat and STAMP.fre; when a file of that stamp
// exists already, "-2", "-3", ... is added, so an earlier backup is never overwritten. On
// failure returns nothing and says why in `error`.
std::optional<BackupFiles> WriteReadBackup(const CodeplugImage& image, const Codeplug& doc,
                                           const Identity& identity, const std::string& folder,
                                           const std::string& stamp, std::string* error);

// The folder backups go to: <user data folder>/backups.
std::string BackupFolder();

// After a successful read: the backup in BackupFolder(), stamped now. The window that ran the
// read calls it once the conversation has ended with the link's lastSucceeded set; a failure
// is for the user to be told about, the read itself stands.
std::optional<BackupFiles> KeepReadBackup(const CodeplugImage& image, const Codeplug& doc,
                                          const Identity& identity, std::string* error);

}  // namespace zb
