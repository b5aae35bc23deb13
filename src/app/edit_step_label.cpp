/*
 * Finds what one undo step changed and turns it into the Edit menu's words. DescribeEdit compares
 * each group, then both VFOs, then the option records, each comparison adding labels to a Found
 * list. It then folds that list into one StepLabel: nothing, a single area, or Several. StepText
 * builds words for a label from the channel table's column headers, the edit texts and the main
 * menu's captions, and UndoCaption puts them inside the Undo or Redo item. SameEditableContent and
 * KeepUneditedFields decide which fields count as an edit; EditHistory uses them to choose when to
 * record and what undo leaves as it is.
 */
#include "app/edit_step_label.h"

#include <algorithm>
#include <array>
#include <vector>

#include "app/edit_texts.h"
#include "app/main_commands.h"
#include "app/main_menu.h"
#include "channels/channel_edit.h"
#include "channels/channel_table_texts.h"
#include "codeplug/channel_slots.h"

namespace zb {
namespace {

// The channel fields the table shows, by column.
template <auto Field>
bool Differs(const ChannelRecord& a, const ChannelRecord& b) {
    return !(a.*Field == b.*Field);
}
// One table column with a comparator of its field; ChangedColumn walks kColumnFields in order, and
// a field missing from that list never yields a column.
struct ColumnField {
    int column;
    bool (*differs)(const ChannelRecord&, const ChannelRecord&);
};
constexpr ColumnField kColumnFields[] = {
    {kFieldRxFreq, &Differs<&ChannelRecord::RxFreq>},       {kFieldTxFreq, &Differs<&ChannelRecord::TxFreq>},
    {kFieldDecTone, &Differs<&ChannelRecord::DecTone>},     {kFieldEncTone, &Differs<&ChannelRecord::EncTone>},
    {kFieldPlus10k, &Differs<&ChannelRecord::Plus10k>},     {kFieldTsqFlag, &Differs<&ChannelRecord::TsqFlag>},
    {kFieldBusyFlag, &Differs<&ChannelRecord::BusyFlag>},   {kFieldScan, &Differs<&ChannelRecord::Scan>},
    {kFieldRbLock, &Differs<&ChannelRecord::RbLock>},       {kFieldRbTone, &Differs<&ChannelRecord::RbTone>},
    {kFieldRepEnable, &Differs<&ChannelRecord::RepEnable>}, {kFieldRepShift, &Differs<&ChannelRecord::RepShift>},
};

// The one column whose field differs; 0 when none or several do, or a field the table has no
// column for (number, valid flag, spares).
int ChangedColumn(const ChannelRecord& a, const ChannelRecord& b) {
    // A changed number, valid flag or spare means the entry is more than one cell's edit, so no
    // column is named even if a table field changed too.
    if (a.ChNo != b.ChNo || a.Valid != b.Valid || a.Spare1 != b.Spare1 || a.Spare2 != b.Spare2) return 0;
    int column = 0;
    for (const ColumnField& f : kColumnFields) {
        if (!f.differs(a, b)) continue;
        // A second differing field ends the search: if RX and TX frequency both changed, the
        // result is 0 and the label names only the channel.
        if (column != 0) return 0;
        column = f.column;
    }
    return column;
}

// The used channels of a group by channel number (the first of a number counts).
std::array<const ChannelRecord*, kChannelsPerGroup + 1> ByNumber(const Codeplug& doc, int g) {
    // Index 0 stays null because numbers start at 1. A number outside 1..kChannelsPerGroup is left
    // out, and for a repeated number the earliest position j is kept.
    std::array<const ChannelRecord*, kChannelsPerGroup + 1> by{};
    // Only the first UsedChannels entries of group g count; the slots after them are unused,
    // whatever they hold.
    for (int j = 0; j < UsedChannels(doc.Data, g); ++j) {
        const int n = doc.Channels[j][g].ChNo;
        if (n >= 1 && n <= kChannelsPerGroup && by[n] == nullptr) by[n] = &doc.Channels[j][g];
    }
    return by;
}

// The areas found, in comparison order: groups, then VFO A, VFO B and the option records.
struct Found {
    std::vector<StepLabel> areas;
    void Add(StepLabel label) { areas.push_back(label); }
    void Add(EditArea area) { areas.push_back(StepLabel{area}); }
};

void CompareGroup(const Codeplug& a, const Codeplug& b, int g, Found& found) {
    const GroupRecord& ga = a.Data.Groups[g];
    const GroupRecord& gb = b.Data.Groups[g];
    // Marked typed so that EditHistory merges letter-by-letter edits of the name into one step.
    if (!(ga.Name == gb.Name)) found.Add(StepLabel{EditArea::GroupName, g, 0, 0, true});
    if (ga.Valid != gb.Valid) found.Add(StepLabel{EditArea::GroupValid, g});

    // A quick test of the count and of every slot, used or not; the by-number comparison below
    // runs only when something differs.
    bool slotsDiffer = ga.ChannelCount != gb.ChannelCount;
    for (int j = 0; j < kChannelsPerGroup && !slotsDiffer; ++j)
        slotsDiffer = !(a.Channels[j][g] == b.Channels[j][g]);
    if (!slotsDiffer) return;

    const auto byA = ByNumber(a, g), byB = ByNumber(b, g);
    int changed = 0, number = 0;
    // Counts the numbers whose record differs or exists on one side only, and number keeps the
    // last of them. Because matching is by number, reordering equal channels counts as no change
    // here.
    for (int n = 1; n <= kChannelsPerGroup; ++n) {
        const bool same = (byA[n] == nullptr && byB[n] == nullptr) ||
                          (byA[n] != nullptr && byB[n] != nullptr && *byA[n] == *byB[n]);
        if (!same) {
            ++changed;
            number = n;
        }
    }
    // One number changed, so one channel was edited, added or removed. Adding channel 5 leaves
    // byA[5] null, giving channel 5 with column 0, even though ChannelCount changed too.
    if (changed == 1) {
        const int column = byA[number] && byB[number] ? ChangedColumn(*byA[number], *byB[number]) : 0;
        found.Add(StepLabel{EditArea::Channel, g, number, column});
    } else if (changed > 1 || ga.ChannelCount != gb.ChannelCount) {
        found.Add(StepLabel{EditArea::Channels, g});
    } else {
        // Same channels: either moved among the used entries or only unused entries changed.
        const int used = UsedChannels(b.Data, g);
        // Compared by position over b's used entries, any difference here is a move; a difference
        // only in the slots beyond them gives no label.
        for (int j = 0; j < used; ++j) {
            if (!(a.Channels[j][g] == b.Channels[j][g])) {
                found.Add(StepLabel{EditArea::Channels, g});
                return;
            }
        }
    }
}

void CompareVfo(const ChannelRecord& a, const ChannelRecord& b, int16_t validA, int16_t validB, int g,
                Found& found) {
    // A VFO is labelled as channel 1 under its own group value; StepText then names only the VFO.
    if (!(a == b)) found.Add(StepLabel{EditArea::Channel, g, 1, ChangedColumn(a, b)});
    if (validA != validB) found.Add(StepLabel{EditArea::GroupValid, g});
}

void CompareOptions(const CodeplugData& a, const CodeplugData& b, Found& found) {
    const OptionSettingsRecord& sa = a.OptionSettings;
    const OptionSettingsRecord& sb = b.OptionSettings;
    // OptionFeatures and the extension record share one label. typed is set only when the power-on
    // text is the whole change: the old text is copied into the new record and the rest is
    // compared.
    if (!(sa.OptionFeatures == sb.OptionFeatures) || !(a.OptionFeaturesExt == b.OptionFeaturesExt)) {
        OptionFeaturesRecord rest = sb.OptionFeatures;
        rest.PowerOnText = sa.OptionFeatures.PowerOnText;
        const bool onlyText = rest == sa.OptionFeatures && a.OptionFeaturesExt == b.OptionFeaturesExt;
        found.Add(StepLabel{EditArea::OptionFeatures, -1, 0, 0, onlyText});
    }
    if (!(sa.KeyAssignment == sb.KeyAssignment)) found.Add(EditArea::KeyAssignment);
    if (!(sa.ScanInfo == sb.ScanInfo)) found.Add(EditArea::ScanInfo);
    if (!(a.RogerBeepTones == b.RogerBeepTones)) found.Add(EditArea::RogerBeep);
    if (!(sa.EmbeddedMessage == sb.EmbeddedMessage)) found.Add(EditArea::LocalInfo);
    if (!(sa.DtmfSettings == sb.DtmfSettings) || sa.DtmfMemoryCount != sb.DtmfMemoryCount ||
        !(sa.DtmfMemory == sb.DtmfMemory))
        found.Add(EditArea::Dtmf);
    if (!(sa.FleetSyncSettings == sb.FleetSyncSettings) || sa.FleetSyncStatusCount != sb.FleetSyncStatusCount ||
        !(sa.FleetSyncStatus == sb.FleetSyncStatus))
        found.Add(EditArea::FleetSync);
    if (sa.TestFreqCount != sb.TestFreqCount || !(sa.TestFreqList == sb.TestFreqList))
        found.Add(EditArea::TestFrequencies);
    if (!(sa.ResetSelect == sb.ResetSelect)) found.Add(EditArea::ResetSelect);
}

// A menu item's caption without its access key: "可选功能(&O)" -> "可选功能".
std::string MenuWords(const char* item, int language) {
    const MenuEntry* entry = FindMenuEntry(item);
    std::string text(entry ? entry->caption[language] : std::string_view{});
    // Only a trailing access-key group is cut off; any '&' left after that is removed, so "&File"
    // gives "File". A missing menu entry gives an empty text.
    if (const auto open = text.rfind("(&"); open != std::string::npos && text.back() == ')') text.erase(open);
    std::erase(text, '&');
    return text;
}

std::string GroupWords(int g, int language) {
    if (g == kVfoAGroup) return "VFO0";
    if (g == kVfoBGroup) return "VFO1";
    // Groups are shown 1-based, so g 0 reads "group 1".
    return std::string(edittext::Group[language]) + " " + std::to_string(g + 1);
}

std::string ChannelWords(const StepLabel& l, int language) {
    // A VFO holds one channel, so no channel number follows its name.
    if (l.group == kVfoAGroup || l.group == kVfoBGroup) return GroupWords(l.group, language);
    return GroupWords(l.group, language) + " " + std::string(edittext::Channel[language]) + " " +
           std::to_string(l.channel);
}

}  // namespace

// CurrentGroup, Version and ModelInfo are not compared, so a change to only those is never
// recorded as a step.
bool SameEditableContent(const Codeplug& a, const Codeplug& b) {
    if (!(a.Channels == b.Channels)) return false;
    const CodeplugData& x = a.Data;
    const CodeplugData& y = b.Data;
    return x.Groups == y.Groups && x.VfoA == y.VfoA && x.VfoAValid == y.VfoAValid && x.VfoB == y.VfoB &&
           x.VfoBValid == y.VfoBValid && x.RogerBeepTones == y.RogerBeepTones &&
           x.OptionSettings == y.OptionSettings && x.OptionFeaturesExt == y.OptionFeaturesExt;
}

// Copies the three fields SameEditableContent ignores, so a state restored by undo keeps the
// document's present values of them.
void KeepUneditedFields(const Codeplug& from, Codeplug& to) {
    to.Data.CurrentGroup = from.Data.CurrentGroup;
    to.Data.Version = from.Data.Version;
    to.Data.ModelInfo = from.Data.ModelInfo;
}

StepLabel DescribeEdit(const Codeplug& before, const Codeplug& after) {
    Found found;
    for (int g = 0; g < kGroupCount; ++g) CompareGroup(before, after, g, found);
    CompareVfo(before.Data.VfoA, after.Data.VfoA, before.Data.VfoAValid, after.Data.VfoAValid, kVfoAGroup, found);
    CompareVfo(before.Data.VfoB, after.Data.VfoB, before.Data.VfoBValid, after.Data.VfoBValid, kVfoBGroup, found);
    CompareOptions(before.Data, after.Data, found);

    // The reset selection follows the channels and groups it names: with other changes it is
    // their consequence, not a change of its own.
    if (found.areas.size() > 1) std::erase_if(found.areas, [](const StepLabel& l) { return l.area == EditArea::ResetSelect; });
    // Channels and the channel count of one group are one change of that group.
    if (found.areas.size() > 1) {
        // The first label's group decides. An area without a group (-1, as the option areas have),
        // or any label of another group or kind, leaves the list unfolded, so it ends as Several.
        const int g = found.areas.front().group;
        const bool oneGroup = g >= 0 && std::all_of(found.areas.begin(), found.areas.end(), [g](const StepLabel& l) {
            return l.group == g && (l.area == EditArea::Channel || l.area == EditArea::Channels);
        });
        if (oneGroup) return StepLabel{EditArea::Channels, g};
    }
    // No difference in any compared area gives the default label, Nothing, whose text is empty.
    if (found.areas.empty()) return {};
    if (found.areas.size() > 1) return StepLabel{EditArea::Several};
    return found.areas.front();
}

std::string StepText(const StepLabel& l, int language) {
    const std::string comma(edittext::Comma[language]);
    switch (l.area) {
        case EditArea::Nothing: return {};
        case EditArea::Channel:
            // A column of 0, or one past the headers, names just the channel ("group 1 CH 5");
            // otherwise the column header comes first.
            if (l.column < 1 || l.column >= static_cast<int>(chtext::ColumnHeaders.size())) return ChannelWords(l, language);
            return std::string(chtext::ColumnHeaders[l.column][language]) + comma + ChannelWords(l, language);
        case EditArea::Channels: {
            std::string text(edittext::ChannelsOfGroup[language]);
            // The template holds one "{}", which is replaced by the 1-based group: g 0 gives
            // "channels of group 1".
            return text.replace(text.find("{}"), 2, std::to_string(l.group + 1));
        }
        case EditArea::GroupName:
            return std::string(chtext::NameLabel[language]) + comma + GroupWords(l.group, language);
        case EditArea::GroupValid:
            return std::string(chtext::ValidGroup[language]) + comma + GroupWords(l.group, language);
        // The option areas use the caption of the menu item that opens their window, so the Edit
        // menu and the main menu use the same words.
        case EditArea::OptionFeatures: return MenuWords("mnuOptFeature", language);
        case EditArea::KeyAssignment: return MenuWords("mnuKeyAssignm", language);
        case EditArea::ScanInfo: return MenuWords("mnuScanInfo", language);
        case EditArea::RogerBeep: return MenuWords("mnuToneTips", language);
        case EditArea::ResetSelect: return MenuWords("mnuReset", language);
        case EditArea::LocalInfo: return MenuWords("mnuEmbeddedMsg", language);
        case EditArea::Dtmf: return MenuWords("mnuDTMF", language);
        case EditArea::FleetSync: return MenuWords("mnuFleetSync", language);
        case EditArea::TestFrequencies: return MenuWords("mnuTestFre", language);
        case EditArea::Several: return std::string(edittext::SeveralChanges[language]);
    }
    return {};
}

bool WindowShowsStep(std::string_view windowKey, const StepLabel& step) {
    // Windows that each edit one record, paired with the area a step in them reports.
    static constexpr std::pair<std::string_view, EditArea> kOneRecordWindows[] = {
        {kOptFeaturesKey, EditArea::OptionFeatures}, {kToneTipsKey, EditArea::RogerBeep},
        {kEmbMsgKey, EditArea::LocalInfo},           {kKeyAssignmKey, EditArea::KeyAssignment},
        {kDtmfKey, EditArea::Dtmf},                  {kFleetSyncKey, EditArea::FleetSync},
        {kTestFreKey, EditArea::TestFrequencies},
    };
    // A listed window is shown anew only after a step of its own area or of several changes; any
    // other window, such as the channel table, always is.
    for (const auto& [key, area] : kOneRecordWindows)
        if (key == windowKey) return step.area == area || step.area == EditArea::Several;
    return true;
}

std::string UndoCaption(const StepLabel* step, bool redo, int language) {
    std::string caption((redo ? edittext::RedoMenu : edittext::UndoMenu)[language]);
    if (step == nullptr) return caption;
    const std::string words = " " + StepText(*step, language);
    // The words go before "(&", so the Chinese access key stays last. The English caption carries
    // its '&' in front, has no such group, and gets the words appended.
    const auto accessKey = caption.rfind("(&");
    return accessKey == std::string::npos ? caption + words : caption.insert(accessKey, words);
}

}  // namespace zb
