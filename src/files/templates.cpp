/*
 * Fills the document from the built-in defaults and from template data files in the program
 * folder's "Init" folder, then brings the stage level with the document. StartupInit runs
 * ApplyDefaults, LoadTemplate and CopyToStage in that order. LoadTemplate reads the file through
 * PlainLoad, and MirrorTemplate then copies groups 0..9 and VfoA's frequencies onward.
 */
#include "files/templates.h"

#include <algorithm>
#include <filesystem>

#include "codeplug/calendar.h"
#include "codeplug/defaults.h"
#include "files/data_files.h"

namespace zb {

void ApplyDefaults(const DocumentDefaults& target) {
    const StagedDocument& staged = target.staged;
    ApplyDefaults(staged.doc, target.rmg, staged.identity, Today(target.fixedToday));
}

void StartupInit(const DocumentDefaults& target) {
    ApplyDefaults(target);
    LoadTemplate(target.staged, target.folders, kNewDocTemplate);
    CopyToStage(target.staged);
}

void LoadTemplate(const StagedDocument& staged, const Folders& folders, const std::string& name) {
    const auto path = std::filesystem::path(folders.programFolder) / "Init" / name;
    PlainLoad(staged, path.string());
    MirrorTemplate(staged);
}

void MirrorTemplate(const StagedDocument& staged) {
    Codeplug& doc = staged.doc;
    CodeplugData& d = doc.Data;
    d.VfoB.RxFreq = d.VfoA.RxFreq;
    d.VfoB.TxFreq = d.VfoA.TxFreq;
    for (int g = 10; g < kGroupCount; ++g) {
        const GroupRecord& source = d.Groups[g - 10];
        d.Groups[g].ChannelCount = source.ChannelCount;
        // Each mirrored group copies only as many channel rows as its source's count, clamped to
        // 0..kChannelsPerGroup so a bad count cannot index past the table; rows above that count
        // keep what they held.
        for (int j = 0; j < std::clamp<int>(source.ChannelCount, 0, kChannelsPerGroup); ++j)
            doc.Channels[j][g] = doc.Channels[j][g - 10];
    }
    staged.stage.Data = d;
    staged.stage.Channels = doc.Channels;
}

}  // namespace zb
