#include "files/data_files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>

#include "base/file_util.h"
#include "codeplug/identity.h"
#include "codeplug/text_util.h"
#include "files/data_file_format.h"
#include "files/data_file_texts.h"
#include "files/file_texts.h"
#include "files/version_table.h"

namespace zb {
namespace {

int UsedCount(const GroupRecord& group) {
    return std::clamp<int>(group.ChannelCount, 0, kChannelsPerGroup);
}

void CopyCodeplug(const Codeplug& from, Codeplug& to) {
    to.Data = from.Data;
    for (int g = 0; g < kGroupCount; ++g)
        for (int j = 0; j < UsedCount(from.Data.Groups[g]); ++j) to.Channels[j][g] = from.Channels[j][g];
}

std::string ChannelFileBytes(const Codeplug& c) {
    std::string out;
    for (int g = 0; g < kGroupCount; ++g)
        for (int j = 0; j < UsedCount(c.Data.Groups[g]); ++j) out += EncodeChannelRecord(c.Channels[j][g]);
    return out;
}

}  // namespace

Codeplug ParseFileBytes(const std::string& data, const std::string& channels, int* unread) {
    Codeplug c;
    DecodeCodeplugData(data, c.Data);
    if (c.Data.CurrentGroup < 0 || c.Data.CurrentGroup > kVfoBGroup) c.Data.CurrentGroup = 0;
    std::size_t pos = 0;
    for (int g = 0; g < kGroupCount; ++g) {
        GroupRecord& group = c.Data.Groups[g];
        group.ChannelCount = static_cast<int16_t>(UsedCount(group));
        for (int j = 0; j < group.ChannelCount; ++j) {
            if (pos + kChannelRecordSize <= channels.size())
                DecodeChannelRecord(std::string_view(channels).substr(pos), c.Channels[j][g]);
            else if (unread)
                ++*unread;
            pos += kChannelRecordSize;
        }
    }
    return c;
}

bool HasChannelNumber(const ChannelRecord& channel) {
    return channel.ChNo >= 1 && channel.ChNo <= kChannelsPerGroup;
}

int RecordsWithoutChannelNumber(const Codeplug& c) {
    int count = 0;
    for (int g = 0; g < kGroupCount; ++g)
        for (int j = 0; j < UsedCount(c.Data.Groups[g]); ++j) count += HasChannelNumber(c.Channels[j][g]) ? 0 : 1;
    return count;
}

namespace {

// "file error.", with the file and the system's reason as its detail.
void FileError(Prompter& prompter, const Settings& settings, const std::string& detail) {
    Message m;
    m.text = Text(settings, msg::FileError);
    m.icon = Icon::Critical;
    m.detail = detail;
    prompter.Ask(m);
}
void FileError(Prompter& prompter, const Settings& settings, const std::string& path,
               const std::string& reason) {
    FileError(prompter, settings, path + ": " + reason);
}

// The longest channel file a data file can call for: every channel of every group.
constexpr std::size_t kChannelFileLimit =
    std::size_t{kGroupCount} * kChannelsPerGroup * kChannelRecordSize;

// The channel file's bytes, as far as they can be read: a missing file (or a folder, a device)
// reads as empty, with the reason in *error, and nothing beyond what the group counts can ask
// for is read.
std::string ReadChannelFile(const std::string& dataPath, std::string* error = nullptr) {
    auto head = ReadFileHead(ChannelFilePath(dataPath), kChannelFileLimit, error);
    return head ? std::move(head->bytes) : std::string();
}

bool SameAsciiNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// True when the channel file of path would be path itself ("X.fre", and "X.FRE" where file
// names ignore case), or is the same file under another name.
bool ChannelFileIsDataFile(const std::string& path) {
    const std::string channels = ChannelFilePath(path);
    if (SameAsciiNoCase(channels, path)) return true;
    std::error_code ec;
    return std::filesystem::equivalent(path, channels, ec) && !ec;
}

// A data file of this program: the length of one and a version text at its start.
bool LooksLikeDataFile(const std::string& path) {
    const auto head = ReadFileHead(path, 4);
    return head && head->size == kDataFileSize && IsVersionText(head->bytes);
}

bool EndsInFre(const std::string& name) {
    return name.size() >= 3 && SameAsciiNoCase(std::string_view(name).substr(name.size() - 3), "fre");
}

// A data file beside `channelFile`, other than `exclude`, whose channel file it is.
std::optional<std::string> OwnerOfChannelFile(const std::string& channelFile, const std::string& exclude) {
    namespace fs = std::filesystem;
    const fs::path channels(channelFile);
    const std::string channelName = channels.filename().string();
    if (channelName.size() < 3) return std::nullopt;
    const std::string_view stem = std::string_view(channelName).substr(0, channelName.size() - 3);
    std::error_code ec;
    fs::directory_iterator it(channels.parent_path().empty() ? fs::path(".") : channels.parent_path(), ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Same length and stem (in any case, for systems whose names ignore it), and not a
        // channel file itself.
        if (name.size() != channelName.size() || EndsInFre(name) ||
            !SameAsciiNoCase(std::string_view(name).substr(0, stem.size()), stem))
            continue;
        const std::string other = (channels.parent_path() / name).string();
        if (fs::path(other).lexically_normal() == fs::path(exclude).lexically_normal() ||
            SameFile(other, exclude) || !LooksLikeDataFile(other))
            continue;
        // Its channel file is ours: the same file, or the same name where none exists yet.
        const std::string theirs = ChannelFilePath(other);
        if (SameFile(theirs, channels.string()) || theirs == channels.string()) return other;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ChannelFileOwner(const std::string& dataPath) {
    return OwnerOfChannelFile(ChannelFilePath(dataPath), dataPath);
}

std::optional<std::string> DocumentOfChannelFile(const std::string& path) {
    if (!EndsInFre(FileNamePart(path))) return std::nullopt;
    return OwnerOfChannelFile(path, path);
}

bool CheckSaveFiles(Prompter& prompter, const Settings& settings, const std::string& path) {
    if (ChannelFileIsDataFile(path)) {
        prompter.Show(Text(settings, msg::SameFileName), Icon::Critical);
        return false;
    }
    if (auto other = ChannelFileOwner(path)) {
        Message m;
        m.text = Text(settings, msg::ChannelFileOfAnother);
        m.icon = Icon::Critical;
        m.detail = Text(settings, msg::ChannelFileLabel) + " " + ChannelFilePath(path) + "\n" +
                   Text(settings, msg::OtherDataFileLabel) + " " + *other;
        prompter.Ask(m);
        return false;
    }
    for (const std::string& file : {path, ChannelFilePath(path)}) {
        std::string reason;
        if (!CanSaveTo(file, &reason)) {
            FileError(prompter, settings, file, reason);
            return false;
        }
    }
    return true;
}

std::string CaptionText(const Settings& settings, const DocumentState& document) {
    return "ZB_347RX[" + Text(settings, msg::DataFileWord) + ":" + FileNamePart(document.path) + "]";
}

void SetDocumentCaption(ShellViews& shell, const Settings& settings, const DocumentState& document) {
    shell.SetCaption(CaptionText(settings, document));
}

void CopyToStage(const StagedDocument& staged) {
    ModelInfoRecord& m = staged.doc.Data.ModelInfo;
    m.ModelName.Set(staged.identity.ModelName + std::string(1, '\0'));
    m.BandCode = static_cast<int16_t>(BandCodeOf(staged.identity.BandText));
    m.Flag = 0;
    m.ModelType.Set(staged.identity.ModelName + std::string(1, '\0'));
    staged.doc.Data.Version.Set(kSoftwareVersion);
    CopyCodeplug(staged.doc, staged.stage);
}

void CopyFromStage(const StagedDocument& staged) {
    CopyCodeplug(staged.stage, staged.doc);
    staged.identity.ModelName = CleanText(staged.doc.Data.ModelInfo.ModelName);
    staged.identity.BandText = BandTextOf(staged.doc.Data.ModelInfo.BandCode);
}

bool SaveFiles(const DocumentFiles& files, const std::string& path) {
    if (!CheckSaveFiles(files.prompter, files.settings, path)) return false;
    CopyToStage(files.staged);
    const Codeplug& stage = files.staged.stage;
    std::string failure;  // names the file it is about
    const bool ok = WriteFilesAtomically({{path, EncodeCodeplugData(stage.Data)},
                                          {ChannelFilePath(path), ChannelFileBytes(stage)}},
                                         &failure);
    if (!ok) {
        FileError(files.prompter, files.settings, failure);
        return false;
    }
    files.document.untitled = false;
    SetDocumentCaption(files.shellViews, files.settings, files.document);
    return true;
}

std::pair<std::string, std::string> DocumentFileBytes(const Codeplug& doc, const Identity& identity) {
    auto held = std::make_unique<Codeplug>();  // large: keep it off the stack
    Codeplug& copy = *held;
    CopyCodeplug(doc, copy);
    // What CopyToStage stamps into the document before a save.
    ModelInfoRecord& m = copy.Data.ModelInfo;
    m.ModelName.Set(identity.ModelName + std::string(1, '\0'));
    m.BandCode = static_cast<int16_t>(BandCodeOf(identity.BandText));
    m.Flag = 0;
    m.ModelType.Set(identity.ModelName + std::string(1, '\0'));
    copy.Data.Version.Set(kSoftwareVersion);
    return {EncodeCodeplugData(copy.Data), ChannelFileBytes(copy)};
}

bool PlainLoad(const StagedDocument& staged, const std::string& path) {
    const auto data = ReadFileHead(path, kDataFileSize);
    if (!data || data->bytes.size() < kDataFileSize) {
        CopyToStage(staged);
        return false;
    }
    staged.stage = ParseFileBytes(data->bytes, ReadChannelFile(path));
    CopyFromStage(staged);
    return true;
}

bool GuardedLoad(const DocumentFiles& files, const VersionCheck& versions, const std::string& path,
                 int* unreadChannels) {
    Prompter& prompter = files.prompter;
    const Settings& settings = files.settings;
    ShellViews& shell = files.shellViews;
    Codeplug& stage = files.staged.stage;
    if (unreadChannels) *unreadChannels = 0;
    // Only a regular file is opened, and only as much of it as a data file holds: a folder, a
    // device or a pipe is refused at once, a huge file is never read whole.
    std::string reason;
    const auto head = ReadFileHead(path, kDataFileSize, &reason);
    if (!head) {
        FileError(prompter, settings, path, reason);
        return false;
    }
    const std::string* data = &head->bytes;
    const std::string version = data->substr(0, 4);
    if (!IsVersionText(version)) {
        prompter.Show(Text(settings, msg::UnknownDataVersion), Icon::Critical);
        return false;
    }
    if (!IsCompatible(versions.versions, kSoftwareVersion, version)) {
        ReportVersionTableProblem(versions);
        const std::string question = VersionQuestion(settings, kSoftwareVersion, version, 1);
        if (prompter.Ask(question, Icon::Question, Buttons::YesNo) == Answer::Yes)
            StartVersion(versions, version);
        return false;
    }
    if (head->size != kDataFileSize || data->size() != kDataFileSize) {
        Message m;
        m.text = Text(settings, msg::MissingVersion);
        m.icon = Icon::Critical;
        m.detail = path + ": " + std::to_string(head->size) + " " + Text(settings, msg::DataFileLength);
        prompter.Ask(m);
        return false;
    }
    // The file is good: only now do the windows of the previous document close (committing
    // what they hold), so a refused file leaves them as they were.
    shell.CloseAllChildren();
    int unread = 0;
    std::string channelError;
    stage = ParseFileBytes(*data, ReadChannelFile(path, &channelError), &unread);
    const int numberless = RecordsWithoutChannelNumber(stage) - unread;
    stage.Data.Version.Set(kSoftwareVersion);
    CopyFromStage(files.staged);

    shell.OpenChannelWindow();
    SetDocumentCaption(shell, settings, files.document);
    shell.ApplyLanguage();
    shell.ArrangeCascade();
    files.document.untitled = false;
    const std::string channelFile = Text(settings, msg::ChannelFileLabel) + " " + ChannelFilePath(path);
    if (unread > 0) {
        Message m;
        m.text = Text(settings, msg::ChannelFileShort);
        m.icon = Icon::Warning;
        m.detail = channelFile + (channelError.empty() ? "" : " (" + channelError + ")") + "\n" +
                   Text(settings, msg::UnreadChannelsLabel) + " " + std::to_string(unread);
        prompter.Ask(m);
    }
    if (numberless > 0) {
        Message m;
        m.text = Text(settings, msg::NumberlessRecords);
        m.icon = Icon::Warning;
        m.detail = channelFile + "\n" + Text(settings, msg::NumberlessRecordsLabel) + " " +
                   std::to_string(numberless);
        prompter.Ask(m);
    }
    if (unreadChannels) *unreadChannels = unread + numberless;
    return true;
}

}  // namespace zb
