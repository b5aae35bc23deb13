/*
 * Finds which file-only settings differ between two documents and reports them on stderr.
 * FileOnlyChanges goes through every used channel of every group in after and looks for the
 * channel with the same number in the same group of before. It compares four int16_t fields
 * through member pointers, and a channel missing from before is compared with a
 * default-constructed record. It then compares both VFO records directly, including their Scan
 * flag. Add keeps names in first-seen order and drops repeats. NoteFileOnlyChanges joins them with
 * commas after the FileOnly text.
 */
#include "file_only_fields.h"

#include <algorithm>
#include <iostream>

#include "codeplug/channel_slots.h"
#include "cli_session.h"

namespace zb::cli {
namespace {

struct FileOnlyField {
    const char* name;
    // A pointer to a ChannelRecord member, so one loop can read the same field from any record.
    int16_t ChannelRecord::*member;
};

constexpr FileOnlyField kChannelFields[] = {
    {"Plus10k", &ChannelRecord::Plus10k},
    {"RbLock", &ChannelRecord::RbLock},
    {"RepEnable", &ChannelRecord::RepEnable},
    {"RepShift", &ChannelRecord::RepShift},
};

// Searches only the used positions of the group and returns the first record with that number, or
// null when there is none.
const ChannelRecord* Find(const Codeplug& doc, int group, int chNo) {
    for (int j = 0; j < UsedChannels(doc.Data, group); ++j)
        if (doc.Channels[j][group].ChNo == chNo) return &doc.Channels[j][group];
    return nullptr;
}

void Add(std::vector<std::string>& names, const std::string& name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

}  // namespace

std::vector<std::string> FileOnlyChanges(const Codeplug& before, const Codeplug& after) {
    std::vector<std::string> names;
    const ChannelRecord none{};
    for (int g = 0; g < kGroupCount; ++g) {
        for (int j = 0; j < UsedChannels(after.Data, g); ++j) {
            const ChannelRecord& now = after.Channels[j][g];
            const ChannelRecord* was = Find(before, g, now.ChNo);
            for (const FileOnlyField& f : kChannelFields) {
                // A new channel is compared with the default record, so it is listed only for
                // fields it sets away from that default.
                const int old = was ? (*was).*f.member : none.*f.member;
                if (now.*f.member != old) Add(names, f.name);
            }
        }
    }
    // The VFOs' scan flag too.
    for (auto [name, vfo] : {std::pair{"VFO0", &CodeplugData::VfoA}, std::pair{"VFO1", &CodeplugData::VfoB}}) {
        const ChannelRecord& was = before.Data.*vfo;
        const ChannelRecord& now = after.Data.*vfo;
        // Only the Scan flag carries a VFO name. The four shared fields use the channel names, so
        // Add merges them with channel changes.
        if (was.Scan != now.Scan) Add(names, std::string(name) + " Scan");
        for (const FileOnlyField& f : kChannelFields)
            if (was.*f.member != now.*f.member) Add(names, f.name);
    }
    return names;
}

void NoteFileOnlyChanges(const Codeplug& before, const Codeplug& after) {
    const auto names = FileOnlyChanges(before, after);
    if (names.empty()) return;
    std::string list;
    for (const std::string& n : names) list += (list.empty() ? "" : ", ") + n;
    PrintError(Say(txt::FileOnly) + " " + list);
}

}  // namespace zb::cli
