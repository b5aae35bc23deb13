// edit: channel changes through the same rules as the channel table.
#include <cctype>
#include <charconv>
#include <iostream>

#include "app/channels_wiring.h"
#include "app/files_wiring.h"
#include "channels/channel_edit.h"
#include "channels/freq_rules.h"
#include "cli_outputs.h"
#include "cli_session.h"
#include "codeplug/text_util.h"
#include "codeplug/tone_tables.h"
#include "command.h"
#include "file_only_fields.h"
#include "files/data_files.h"

namespace zb::cli {
namespace {

// One row of the field table. It holds the name --field accepts, the code handed to the channel
// rules, the ChannelRecord member read back after the edit, and the range the member may hold as
// stored. A row without a member is a frequency, which only the rules judge.
struct FieldName {
    const char* name;
    int code;
    int16_t ChannelRecord::*member;  // nullptr for the frequencies
    int max;                         // the largest value the rules accept (smallest 0)
    int shownFrom = 0;               // the number the user sees for 0: the roger beeps are 1..8
};

constexpr FieldName kFields[] = {
    {"RxFreq", kFieldRxFreq, nullptr, 0},
    {"TxFreq", kFieldTxFreq, nullptr, 0},
    {"DecTone", kFieldDecTone, &ChannelRecord::DecTone, kToneIndexCount - 1},
    {"EncTone", kFieldEncTone, &ChannelRecord::EncTone, kToneIndexCount - 1},
    {"Plus10k", kFieldPlus10k, &ChannelRecord::Plus10k, 1},
    {"TsqFlag", kFieldTsqFlag, &ChannelRecord::TsqFlag, 1},
    {"BusyFlag", kFieldBusyFlag, &ChannelRecord::BusyFlag, 1},
    {"Scan", kFieldScan, &ChannelRecord::Scan, 1},
    {"RbLock", kFieldRbLock, &ChannelRecord::RbLock, 1},
    {"RbTone", kFieldRbTone, &ChannelRecord::RbTone, kRogerBeepCount - 1, 1},
    {"RepEnable", kFieldRepEnable, &ChannelRecord::RepEnable, 1},
    {"RepShift", kFieldRepShift, &ChannelRecord::RepShift, 2},
};

// Looks a field up by its code in a linear scan. An unknown code resolves to kFields[0] (RxFreq)
// instead of failing, so callers always get a row they can read.
const FieldName& FieldOf(int code) {
    for (const FieldName& f : kFields)
        if (f.code == code) return f;
    return kFields[0];
}

// Accepts only text that is wholly a decimal int. from_chars must succeed and consume every
// character, so "12" gives 12, while "12a", " 12", "" or a number too large for int give nothing.
std::optional<int> ParseInt(const std::string& text) {
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// "1".."20" are the groups as the user sees them, "VFO0" and "VFO1" the VFOs.
std::optional<int> GroupIndex(const std::string& text) {
    // Only these exact spellings name the VFOs; "vfo0" falls through to the number parse and is
    // refused.
    if (text == "VFO0") return kVfoAGroup;
    if (text == "VFO1") return kVfoBGroup;
    auto n = ParseInt(text);
    // The user counts groups from 1: "1" becomes index 0 and group n index n - 1. "0" and anything
    // above kGroupCount give nothing.
    if (n && *n >= 1 && *n <= kGroupCount) return *n - 1;
    return std::nullopt;
}

std::optional<int> FieldCodeOf(const std::string& name) {
    for (const FieldName& f : kFields)
        if (name == f.name) return f.code;
    return std::nullopt;
}

// Casting each byte through unsigned char keeps std::toupper's argument in its defined range for
// bytes above 127.
std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// A tone as the list spells it, in any case ("off", "d023n"), or a CTCSS frequency with any
// number of decimals ("88.50"): its index, else nothing.
std::optional<int> ToneIndex(const std::string& value) {
    // The list is searched first, comparing ToneListText(i) with the upper-cased input. So any
    // spelling that equals a list text once upper-cased wins over reading it as a frequency.
    const std::string upper = Upper(value);
    for (int i = 0; i < kToneIndexCount; ++i)
        if (ToneListText(i) == upper) return i;
    // A whole number is an index; only a number with a decimal point is a frequency.
    auto asked = value.find('.') == std::string::npos ? std::nullopt : ParseFreq(value);
    // Without a decimal point ("67") ToneIndex gives nothing. FieldValue then passes the text on
    // unchanged, where it is taken as an index.
    if (!asked) return std::nullopt;
    // Each CTCSS entry's own list text is parsed and compared in whole Hz, so "88.5" and "88.50"
    // pick the same entry. The asked value must also carry Rest::None, or no entry matches.
    for (int i = 0; i < kToneIndexCount; ++i) {
        auto listed = ToneKindOf(i) == ToneKind::Ctcss ? ParseFreq(ToneListText(i)) : std::nullopt;
        if (listed && listed->wholeHz == asked->wholeHz && asked->rest == FreqValue::Rest::None) return i;
    }
    return std::nullopt;
}

// The value as the rules take it: tone fields also take the list text, the roger beep its
// number as the user sees it (1..8); every other non-frequency field an integer.
std::string FieldValue(int code, const std::string& value) {
    // A recognised tone becomes its index as text ("67.0" becomes the index of that entry).
    // Anything else, such as a plain index "12", goes on unchanged.
    if (code == kFieldDecTone || code == kFieldEncTone) {
        if (auto i = ToneIndex(value)) return std::to_string(*i);
    }
    const FieldName& f = FieldOf(code);
    // Only RbTone is shifted. The user's "3" becomes "2", the number the record stores. Text that
    // is not a number passes through for RefusedValue to reject.
    if (f.shownFrom != 0) {
        if (auto n = ParseInt(value)) return std::to_string(*n - f.shownFrom);
    }
    return value;
}

// One edit as parsed. Group -1 and channel or field 0 mean "not given yet", which RunEdit checks
// when a --value arrives.
struct Edit {
    int group = -1, channel = 0, field = 0;
    std::string value;
};

// Puts the edit back into the user's terms: index 0 prints as group 1, and the VFO indices print
// as VFO0 and VFO1.
std::string Describe(const Edit& e) {
    const std::string group = e.group == kVfoAGroup   ? "VFO0"
                              : e.group == kVfoBGroup ? "VFO1"
                                                      : std::to_string(e.group + 1);
    return "group " + group + ", channel " + std::to_string(e.channel) + ", " +
           FieldOf(e.field).name + " \"" + e.value + "\"";
}

// A value the rules would ignore, or a VFO channel other than 1: the reason, else empty.
std::string RefusedValue(const Edit& e) {
    if ((e.group == kVfoAGroup || e.group == kVfoBGroup) && e.channel != 1)
        return "--channel " + Say(txt::TakesRange) + " 1 for a VFO";
    const FieldName& f = FieldOf(e.field);
    // Frequencies are not range-checked here; whether they fit the band is left to the rules and
    // to NotAsAsked afterwards.
    if (!f.member) return {};
    // The check runs on the converted value. RepShift "3" fails 0..2, so the reason reads
    // "RepShift … 0..2". RbTone is checked as stored but reported with shownFrom added to both
    // ends, matching what the user typed.
    auto v = ParseInt(FieldValue(e.field, e.value));
    if (v && *v >= 0 && *v <= f.max) return {};
    return std::string(f.name) + " " + Say(txt::TakesRange) + " " + std::to_string(f.shownFrom) + ".." +
           std::to_string(f.max + f.shownFrom) +
           (e.field == kFieldDecTone || e.field == kFieldEncTone ? " (or a tone such as 67.0)" : "");
}

// The channel the edit is about, after it: nothing when the group no longer holds it.
const ChannelRecord* EditedChannel(const AppContext& ctx, const Edit& e) {
    const CodeplugData& d = ctx.Doc.Data;
    if (e.group == kVfoAGroup) return &d.VfoA;
    if (e.group == kVfoBGroup) return &d.VfoB;
    // A group channel is found by its ChNo among the group's used slots rather than by position.
    // So a channel the rules deleted or renumbered yields null.
    for (int j = 0; j < UsedChannels(d, e.group); ++j)
        if (ctx.Doc.Channels[j][e.group].ChNo == e.channel) return &ctx.Doc.Channels[j][e.group];
    return nullptr;
}

// Empty when the channel now holds what the edit asked for; else what it holds instead.
std::string NotAsAsked(AppContext& ctx, const Edit& e) {
    const ChannelRecord* c = EditedChannel(ctx, e);
    // An empty RxFreq is the delete request, so it is judged by the channel's absence rather than
    // by its contents.
    const bool deleting = e.field == kFieldRxFreq && e.value.empty();
    // A delete counts as done once the group no longer holds the channel. For an index not below
    // kGroupCount (a VFO) nothing is reported.
    if (deleting) return c && e.group < kGroupCount ? "the channel is still there" : "";
    if (!c) return Say(txt::ChannelDeleted);
    const FieldName& f = FieldOf(e.field);
    if (f.member) {
        // ParseInt cannot be empty here, because RefusedValue refused any member-field value that
        // does not parse before the file was loaded. The held value is reported as the user sees
        // it, so a stored RbTone 2 prints as 3.
        const int now = c->*f.member;
        return now == *ParseInt(FieldValue(e.field, e.value)) ? "" : "it holds " + std::to_string(now + f.shownFrom);
    }
    // Compared in whole Hz; a cleared transmit frequency takes the receive frequency.
    const std::string held = StoredToFreqText(ctx.identity, *ctx.prompter,
                                         CleanText(e.field == kFieldRxFreq ? c->RxFreq : c->TxFreq));
    const std::string asked = e.value.empty() ? StoredToFreqText(ctx.identity, *ctx.prompter, CleanText(c->RxFreq))
                                          : e.value;
    const auto heldHz = ParseFreq(held), askedHz = ParseFreq(asked);
    // Equal whole Hz counts as done only when the asked text has no remainder. If the rules moved
    // or cleared the frequency, the held text is reported, or "no frequency" for a blank field.
    if (heldHz && askedHz && heldHz->wholeHz == askedHz->wholeHz && askedHz->rest == FreqValue::Rest::None)
        return "";
    return "it holds " + (held.empty() ? std::string("no frequency") : held);
}

// The command's own options come first; kCommonUsage appends the options every command shares.
const std::string kEditUsage = std::string(
    "Usage: zb347rx-cli edit FILE.dat --group G --channel N --field NAME --value V [...]\n"
    "Changes channels the way the channel table does, prints any warning of the rules, and\n"
    "saves the file. Several edits may follow one another; --group, --channel and --field carry\n"
    "over to the next edit when not repeated.\n"
    "  --group G     1..20, VFO0 or VFO1\n"
    "  --channel N   1..40 (1 for a VFO)\n"
    "  --field NAME  RxFreq TxFreq DecTone EncTone Plus10k TsqFlag BusyFlag Scan RbLock RbTone\n"
    "                RepEnable RepShift\n"
    "  --value V     a frequency in MHz, a tone (index or list text such as 67.0, d023n or off,\n"
    "                in any case), a roger beep 1..8 as the table shows it, or a number; an\n"
    "                empty RxFreq deletes the channel\n"
    "  --force       save even when channels of the document could not be read from its\n"
    "                channel file (they are saved as empty records)\n"
    "When an edit is refused or does not take place as asked (a value out of range, a\n"
    "frequency outside the band, a channel the rules delete), the command says so, saves\n"
    "nothing and exits with 1.\n") + kCommonUsage;

int RunEdit(const std::vector<std::string>& words) {
    // These take a value; the shared session options are added so they parse here too.
    std::set<std::string> valueOptions = {"--group", "--channel", "--field", "--value"};
    valueOptions.insert(kCommonValueOptions.begin(), kCommonValueOptions.end());
    Args args(words, valueOptions, {"--force"}, {"--group", "--channel", "--field", "--value"});
    if (!CheckArgs(args, 1, kEditUsage.c_str())) return 2;

    std::vector<Edit> edits;
    Edit next;
    // Options are walked in the order given, and next is never reset. Each --value therefore
    // records the group, channel and field in force at that point. For example, "--group 2
    // --channel 5 --field Scan --value 1 --channel 6 --value 0" makes two Scan edits in group 2.
    for (const auto& [name, value] : args.options()) {
        if (name == "--group") {
            auto g = GroupIndex(value);
            if (!g) return UsageError("--group takes 1..20, VFO0 or VFO1, not " + value);
            next.group = *g;
        } else if (name == "--channel") {
            auto n = ParseInt(value);
            if (!n || *n < 1 || *n > kChannelsPerGroup)
                return UsageError("--channel takes 1..40, not " + value);
            next.channel = *n;
        } else if (name == "--field") {
            auto code = FieldCodeOf(value);
            if (!code) return UsageError("unknown field " + value + " (see edit --help)");
            next.field = *code;
        } else if (name == "--value") {
            if (next.group < 0 || next.channel == 0 || next.field == 0)
                return UsageError("--value needs --group, --channel and --field before it");
            next.value = value;
            edits.push_back(next);
        }
    }
    // Exit code 2 marks usage errors, 1 marks a refused or failed run.
    if (edits.empty()) return UsageError("no edit given (see edit --help)");
    if (!CheckDataFileName(args.positional()[0])) return 2;
    // Every edit is range-checked before the session starts or the file is read, so one bad value
    // stops the run with nothing loaded and nothing written.
    for (const Edit& e : edits) {
        if (auto why = RefusedValue(e); !why.empty()) {
            PrintError(Describe(e) + ": " + why + "; " + Say(txt::NothingSaved));
            return 1;
        }
    }

    auto s = StartSession(args);
    if (!s) return 2;
    AppContext& ctx = s->ctx;
    const std::string path = args.positional()[0];
    int unread = 0;
    // unread counts channels the channel file could not supply. CheckSaveWithUnreadChannels
    // decides next whether --force is needed to go on.
    if (!GuardedLoad(DocumentFilesOf(ctx), VersionCheckOf(ctx), path, &unread)) return 1;
    if (!CheckSaveWithUnreadChannels(unread, args.Flag("--force"))) return 1;
    // Each edit is applied with CurrentGroup set to its own group. The document's value is kept
    // here so the saved file holds the group it had.
    const int16_t currentGroup = ctx.Doc.Data.CurrentGroup;
    // The unedited copy lets NoteFileOnlyChanges compare before and after once the save has
    // worked.
    const Codeplug before = ctx.Doc;
    bool allAsAsked = true;
    // Edits continue after one goes wrong, so a single run reports every edit that did not take
    // place as asked.
    for (const Edit& e : edits) {
        ctx.Doc.Data.CurrentGroup = static_cast<int16_t>(e.group);
        EditChannelField(ChannelEditContextOf(ctx), e.channel, e.field, FieldValue(e.field, e.value));
        if (auto what = NotAsAsked(ctx, e); !what.empty()) {
            PrintError(Describe(e) + ": " + Say(txt::NotAsAsked) + " (" + what + ")");
            allAsAsked = false;
        }
    }
    ctx.Doc.Data.CurrentGroup = currentGroup;
    // A script must be able to trust the file: it changes only when every edit took place.
    if (!allAsAsked) {
        PrintError(Say(txt::NothingSaved));
        return 1;
    }
    if (!SaveFiles(DocumentFilesOf(ctx), path)) return 1;
    // Reached only after SaveFiles succeeded.
    NoteFileOnlyChanges(before, ctx.Doc);
    return 0;
}

}  // namespace

ZB_CLI_COMMAND("edit", "change channels of a data file", kEditUsage, RunEdit);

}  // namespace zb::cli
