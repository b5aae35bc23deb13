/*
 * Checks that commands run before they touch any file. Each check prints one message through
 * PrintError, in the run's language via Say, and returns false, so the caller only has to stop.
 * CheckOutputs, CheckNotAChannelFile and CheckSaveWithUnreadChannels end their message with the
 * NothingSaved text.
 */
#include "cli_outputs.h"

#include <filesystem>

#include "base/file_util.h"
#include "cli_session.h"
#include "files/data_file_format.h"
#include "files/data_files.h"

namespace zb::cli {

bool IsStandardOutput(const std::string& name) { return name == "-"; }

std::vector<std::string> DocumentFiles(const std::string& dataPath) {
    return {dataPath, ChannelFilePath(dataPath)};
}

// For each output, every input is compared before writability is asked, and the first failure ends
// the loop, so only one problem is reported even when several outputs are bad.
bool CheckOutputs(const std::vector<std::string>& outputs, const std::vector<std::string>& inputs) {
    for (const std::string& out : outputs) {
        for (const std::string& in : inputs) {
            if (!SameFile(out, in)) continue;
            PrintError(out + ": " + Say(txt::SameAsInput) + " " + in + "; " + Say(txt::NothingSaved));
            return false;
        }
        std::string reason;
        if (!CanSaveTo(out, &reason)) {
            PrintError(Say(txt::CannotWrite) + " " + out + ": " + reason + "; " + Say(txt::NothingSaved));
            return false;
        }
    }
    return true;
}

bool CheckNotAChannelFile(const std::string& output) {
    const auto owner = DocumentOfChannelFile(output);
    if (!owner) return true;
    PrintError(output + ": " + Say(txt::ChannelFileOfDocument) + " " + *owner + "; " + Say(txt::NothingSaved));
    return false;
}

bool CheckNewDocument(const std::string& dataPath, bool force) {
    if (force) return true;
    for (const std::string& file : DocumentFiles(dataPath)) {
        std::error_code ec;
        // symlink_status does not follow links, so a dangling link at either name counts as
        // existing; a status that cannot be read is not known and is treated as absent.
        if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) continue;
        PrintError(file + ": " + Say(txt::DocumentExists));
        return false;
    }
    return true;
}

bool CheckSaveWithUnreadChannels(int unread, bool force) {
    if (unread == 0 || force) return true;
    PrintError(Say(txt::DocumentUnreadChannels) + "; " + Say(txt::NothingSaved));
    return false;
}

bool CheckNotStandardOutput(const std::string& name) {
    if (!IsStandardOutput(name)) return true;
    PrintError(Say(txt::TextOnlyToStandardOutput));
    return false;
}

}  // namespace zb::cli
