#pragma once
// Data files on disk, always through the document's staging copy: the data file X.dat holds the
// CodeplugData, the channel file X.fre the used channels of groups 0..19 in table order.

#include <optional>
#include <string>
#include <utility>

#include "base/settings.h"
#include "base/shell_views.h"
#include "codeplug/document_state.h"
#include "codeplug/identity.h"
#include "codeplug/records.h"
#include "files/document_files.h"
#include "files/staged_document.h"
#include "files/version_table.h"

namespace zb {

// "ZB_347RX[Data File:new.dat]" in the current language: the main window's caption names the
// document's data file.
std::string CaptionText(const Settings& settings, const DocumentState& document);
void SetDocumentCaption(ShellViews& shell, const Settings& settings, const DocumentState& document);

// Document -> stage, with the model identity and "V200" stamped into the document first.
void CopyToStage(const StagedDocument& staged);
// Stage -> document, and the identity the stage names.
void CopyFromStage(const StagedDocument& staged);

// Writes both files as one step: both are replaced only once both are complete, and when the
// second cannot be replaced the first gets its old contents back. On failure shows "file
// error." (naming the file and the reason) and leaves the old files and the untitled flag as
// they were. A name whose channel file would be the data file itself, or is another
// document's channel file, is refused before anything is written.
bool SaveFiles(const DocumentFiles& files, const std::string& path);

// What SaveFiles checks before it writes anything, with the same messages: the name's channel
// file is neither the data file itself nor another document's, and both files may be
// replaced (regular files, through any links). A command checks early with it, before work
// it would lose.
bool CheckSaveFiles(Prompter& prompter, const Settings& settings, const std::string& path);

// Another data file beside dataPath whose channel file is dataPath's (the same stem, any
// extension or case, "mine.bak" for "mine.dat"): saving dataPath would overwrite that
// document's channels.
std::optional<std::string> ChannelFileOwner(const std::string& dataPath);
// The data file beside path whose channel file path is ("mine.dat" for "mine.fre"), for a
// command that writes some other kind of file there.
std::optional<std::string> DocumentOfChannelFile(const std::string& path);

// Builds a codeplug from the two files' bytes. Counts outside 0..40 are clamped and a current
// group outside 0..21 becomes 0, so nothing later indexes outside the tables; channels the
// channel file is too short for stay empty and are counted in *unread.
Codeplug ParseFileBytes(const std::string& data, const std::string& channels, int* unread = nullptr);

// A record of a group's used channels that the radio can hold: its ChNo is 1..40. Others
// (blank records, ChNo 0) are no channel; a write to the radio leaves them out.
bool HasChannelNumber(const ChannelRecord& channel);
int RecordsWithoutChannelNumber(const Codeplug& c);

// The bytes SaveFiles writes for the document (data file, channel file), computed without
// touching the stage, which keeps telling whether the document has unsaved changes.
std::pair<std::string, std::string> DocumentFileBytes(const Codeplug& doc, const Identity& identity);

// Reads both files without checks (templates). When the data file cannot be read the document
// stays as it was and the stage is made equal to it.
bool PlainLoad(const StagedDocument& staged, const std::string& path);

// Open: version text, compatibility and length checks with their messages, then the load.
// A load that fails leaves the document as it was. Only a regular file is read, and no more of
// it than a data file holds. A channel file that is missing or too short for the group counts
// loads the channels it has and warns, as it does for records without a channel number;
// *unreadChannels tells how many channels could not be read (both kinds). A file of a version
// this one cannot read offers to start the version that can, through versions.
bool GuardedLoad(const DocumentFiles& files, const VersionCheck& versions, const std::string& path,
                 int* unreadChannels = nullptr);

}  // namespace zb
