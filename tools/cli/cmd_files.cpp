// File commands: new, show, encode, decode.
#include <iostream>

#include "app/files_wiring.h"
#include "base/file_util.h"
#include "channels/freq_rules.h"
#include "cli_outputs.h"
#include "cli_session.h"
#include "codeplug/calendar.h"
#include "codeplug/identity.h"
#include "codeplug/image_codec.h"
#include "codeplug/text_util.h"
#include "codeplug/tone_tables.h"
#include "command.h"
#include "files/data_files.h"
#include "files/templates.h"
#include "json_dump.h"

namespace zb::cli {
namespace {

// Every usage text ends with the options shared by all commands.
std::string Usage(const std::string& head) { return head + kCommonUsage; }

// Adds the shared value options to a command's own, so each Args accepts the session options.
std::set<std::string> With(std::set<std::string> extra) {
    extra.insert(kCommonValueOptions.begin(), kCommonValueOptions.end());
    return extra;
}

const std::string kNewUsage = Usage(
        "Usage: zb347rx-cli new OUT.dat [--defaults-only] [--date YYYY-MM-DD] [--force]\n"
        "Writes a new document (the defaults and the new-document template) as OUT.dat and its\n"
        "channel file OUT.fre. A name without a three-letter extension gets \".dat\" added.\n"
        "  --defaults-only    ignore the template: the built-in defaults alone\n"
        "  --date YYYY-MM-DD  the date for the dated values (serial number), default today\n"
        "  --force            replace a document that exists under this name\n");

const std::string kShowUsage = Usage(
        "Usage: zb347rx-cli show FILE.dat [--json]\n"
        "Prints the document readably, or with --json as one JSON object whose keys are the\n"
        "record and field names. Writes nothing, not even the settings file.\n");

const std::string kEncodeUsage = Usage(
        "Usage: zb347rx-cli encode FILE.dat OUT.img\n"
        "Writes the 16384-byte radio image that a write to the radio would send. OUT.img may not\n"
        "be FILE.dat or its channel file.\n");

const std::string kDecodeUsage = Usage(
        "Usage: zb347rx-cli decode IN.img OUT.dat\n"
        "Decodes a 16384-byte radio image over a new document, as a read from the radio does,\n"
        "and saves it.\n");

bool Save(Session& s, const std::string& path) {
    return SaveFiles(DocumentFilesOf(s.ctx), path);  // "file error." is printed by the prompter
}

// All argument checks, including the --date parse, happen before StartSession, so a bad date exits
// 2 without starting a session.
int RunNew(const std::vector<std::string>& words) {
    const std::string& usage = kNewUsage;
    Args args(words, With({"--date"}), {"--defaults-only", "--force"});
    if (!CheckArgs(args, 1, usage.c_str())) return 2;
    if (!CheckNotStandardOutput(args.positional()[0])) return 2;
    std::optional<CalendarDate> date;
    if (auto text = args.Value("--date")) {
        date = ParseIsoDate(*text);
        if (!date) return UsageError("--date: " + *text + " " + Say(txt::NoSuchDate));
    }
    auto s = StartSession(args);
    if (!s) return 2;
    // The final name is computed first, so the checks below look at the files that will really be
    // written.
    const std::string out = NewDataFileName(args.positional()[0]);
    // Another document's channel file first: it says more than "exists".
    if (!CheckSaveFiles(*s->ctx.prompter, s->ctx.settings, out) ||
        !CheckNewDocument(out, args.Flag("--force")))
        return 1;
    // Set before ApplyDefaults, so the dated default values come from the requested day instead of
    // today.
    if (date) s->ctx.fixedToday = date;
    ApplyDefaults(DocumentDefaultsOf(s->ctx));
    if (args.Flag("--defaults-only")) {
        // The template is skipped: MirrorTemplate is given the staged document built from the
        // defaults alone.
        MirrorTemplate(StagedDocumentOf(s->ctx));
    } else {
        LoadTemplate(StagedDocumentOf(s->ctx), s->ctx.folders, kNewDocTemplate);
        // The template brings the serial number of the day it was made: the date asked for
        // replaces it, as it does in the defaults.
        if (date) s->ctx.Doc.Data.ModelInfo.SerialNumber.Set(CompactDate(*date));
    }
    return Save(*s, out) ? 0 : 1;
}

// Any nonzero flag prints as yes, not only 1.
std::string YesNo(int v) { return Say(v ? txt::Yes : txt::No); }

// Prints one channel on a single line. RbTone is stored from 0, so the +1 shows it the way edit
// takes it (1..). RepShift 1 is +100K, 2 is -100K, and any other value prints as off.
void PrintChannel(AppContext& ctx, const std::string& label, const ChannelRecord& c) {
    auto freq = [&](const auto& stored) {
        return StoredToFreqText(ctx.identity, *ctx.prompter, CleanText(stored));
    };
    std::cout << "  " << label << "  " << Say(txt::Rx) << " " << freq(c.RxFreq)
              << "  " << Say(txt::Tx) << " " << freq(c.TxFreq) << "  "
              << Say(txt::Dec) << " " << ToneListText(c.DecTone) << "  " << Say(txt::Enc) << " "
              << ToneListText(c.EncTone) << "  TSQ " << YesNo(c.TsqFlag) << "  BUSY " << YesNo(c.BusyFlag)
              << "  " << Say(txt::ScanLabel) << " " << YesNo(c.Scan) << "  RB " << c.RbTone + 1 << "  RB-LOCK "
              << YesNo(c.RbLock) << "  REP " << YesNo(c.RepEnable) << "  " << Say(txt::ShiftLabel) << " "
              << (c.RepShift == 1 ? "+100K" : c.RepShift == 2 ? "-100K" : Say(txt::ShiftOff)) << "\n";
}

// Only a positive flag counts as valid; zero or a negative value prints as not valid.
std::string Validity(int valid) { return Say(valid > 0 ? txt::Valid : txt::NotValid); }

void PrintReadable(AppContext& ctx, const std::string& path) {
    const CodeplugData& d = ctx.Doc.Data;
    std::cout << Printable(FileNamePart(path)) << ": " << Say(txt::Version) << " " << RadioText(CleanText(d.Version))
              << ", " << Say(txt::Model) << " " << RadioText(DisplayModelName(ctx.identity.ModelName)) << ", "
              << Say(txt::Band) << " " << ctx.identity.BandText << "\n";
    for (int g = 0; g < kGroupCount; ++g) {
        const GroupRecord& group = d.Groups[g];
        // The stored count is clamped to 0..kChannelsPerGroup, so a damaged count cannot index
        // outside Channels.
        const int used = std::clamp<int>(group.ChannelCount, 0, kChannelsPerGroup);
        std::cout << Say(txt::Group) << " " << g + 1 << " \"" << RadioText(CleanText(group.Name)) << "\" "
                  << Validity(group.Valid) << ", " << used << " " << Say(used == 1 ? txt::OneChannel : txt::Channels)
                  << "\n";
        int numberless = 0;  // blank records are no channel: counted, not listed
        for (int j = 0; j < used; ++j) {
            // Channels is indexed slot first, group second.
            const ChannelRecord& c = ctx.Doc.Channels[j][g];
            if (HasChannelNumber(c)) PrintChannel(ctx, Say(txt::ChannelShort) + " " + std::to_string(c.ChNo), c);
            else ++numberless;
        }
        if (numberless > 0)
            std::cout << "  " << numberless << " " << Say(txt::RecordsWithoutNumber) << "\n";
    }
    std::cout << "VFO0 " << Validity(d.VfoAValid) << "\n";
    PrintChannel(ctx, "VFO0", d.VfoA);
    std::cout << "VFO1 " << Validity(d.VfoBValid) << "\n";
    PrintChannel(ctx, "VFO1", d.VfoB);
    const auto& reset = d.OptionSettings.ResetSelect;
    std::cout << Say(txt::ResetLine, {std::to_string(reset[0]), std::to_string(reset[1]), std::to_string(reset[2]),
                                      std::to_string(reset[3])})
              << "\n";
    // One line per roger beep, numbered from 1. RecycleTimes is shown as stored; InterTime, each
    // ToneFreq and each ToneLength are shown multiplied by 10.
    for (int t = 0; t < kRogerBeepCount; ++t) {
        const RogerBeepRecord& rb = d.RogerBeepTones[t];
        std::cout << Say(txt::RogerBeepLine, {std::to_string(t + 1), std::to_string(rb.RecycleTimes),
                                              std::to_string(rb.InterTime * 10)});
        // Entries with zero length are not printed, so the line lists only the tones that sound.
        for (const ToneEntry& e : rb.Tone)
            if (e.ToneLength > 0) std::cout << " " << e.ToneFreq * 10 << "/" << e.ToneLength * 10;
        std::cout << "\n";
    }
    const auto& message = d.OptionSettings.EmbeddedMessage;
    std::cout << Say(txt::MessageLabel) << ": \"" << RadioText(CleanText(message.MessageLine1)) << "\" \""
              << RadioText(CleanText(message.MessageLine2)) << "\"  " << Say(txt::PowerOnLabel) << ": \""
              << RadioText(CleanText(d.OptionSettings.OptionFeatures.PowerOnText)) << "\"\n";
}

// Only reads: no Save is called on any path.
int RunShow(const std::vector<std::string>& words) {
    const std::string& usage = kShowUsage;
    Args args(words, With({}), {"--json"});
    if (!CheckArgs(args, 1, usage.c_str())) return 2;
    auto s = StartSession(args);
    if (!s) return 2;
    const std::string path = args.positional()[0];
    // Unlike encode, the name is checked after the session has started.
    if (!CheckDataFileName(path)) return 2;
    if (!GuardedLoad(DocumentFilesOf(s->ctx), VersionCheckOf(s->ctx), path)) return 1;
    if (args.Flag("--json")) {
        std::cout << DocumentJson(s->ctx.Doc);
    } else {
        PrintReadable(s->ctx, path);
    }
    return 0;
}

int RunEncode(const std::vector<std::string>& words) {
    const std::string& usage = kEncodeUsage;
    Args args(words, With({}), {});
    if (!CheckArgs(args, 2, usage.c_str())) return 2;
    if (!CheckDataFileName(args.positional()[0])) return 2;
    if (!CheckNotStandardOutput(args.positional()[1])) return 2;
    // Checks run before the session starts. The image may not overwrite any file of the document,
    // nor a channel file under another name.
    if (!CheckOutputs({args.positional()[1]}, DocumentFiles(args.positional()[0])) ||
        !CheckNotAChannelFile(args.positional()[1]))
        return 1;
    auto s = StartSession(args);
    if (!s) return 2;
    if (!GuardedLoad(DocumentFilesOf(s->ctx), VersionCheckOf(s->ctx), args.positional()[0])) return 1;
    // Cleared first, so image bytes EncodeImage does not write hold the cleared value rather than
    // data from earlier.
    ClearImage(s->ctx.Image);
    EncodeImage(s->ctx.Doc, s->ctx.Image);
    // The image array is copied byte for byte into a string for the write; on failure reason
    // carries the cause.
    const std::string bytes(s->ctx.Image.begin(), s->ctx.Image.end());
    std::string reason;
    if (!WriteFileAtomically(args.positional()[1], bytes, &reason)) {
        PrintError(Say(txt::CannotWrite) + " " + args.positional()[1] + ": " + reason);
        return 1;
    }
    return 0;
}

int RunDecode(const std::vector<std::string>& words) {
    const std::string& usage = kDecodeUsage;
    Args args(words, With({}), {});
    if (!CheckArgs(args, 2, usage.c_str())) return 2;
    if (!CheckNotStandardOutput(args.positional()[1])) return 2;
    // Name completion happens before CheckOutputs, so the check covers the .dat that will be
    // written and its channel file.
    const std::string out = NewDataFileName(args.positional()[1]);
    if (!CheckOutputs(DocumentFiles(out), {args.positional()[0]})) return 1;
    // Preset so that a read that succeeds but returns other than kImageSize bytes still prints a
    // cause.
    std::string reason = "has another size";
    const auto bytes = ReadFileBytes(args.positional()[0], kImageSize, &reason);
    if (!bytes || bytes->size() != kImageSize) {
        PrintError(args.positional()[0] + " is not a " + std::to_string(kImageSize) +
                   "-byte image: " + reason);
        return 1;
    }
    auto s = StartSession(args);
    if (!s) return 2;
    // The bytes land in a freshly started session. So the document and the Rmg record are decoded
    // over new data, and the input's size was proven equal to the image's just above.
    std::copy(bytes->begin(), bytes->end(), s->ctx.Image.begin());
    DecodeImage(s->ctx.Image, s->ctx.Doc);
    DecodeRmgData(s->ctx.Image, s->ctx.Rmg);
    return Save(*s, out) ? 0 : 1;
}

}  // namespace

ZB_CLI_COMMAND("new", "write a new document", kNewUsage, RunNew);
ZB_CLI_COMMAND("show", "print a data file (readably or as JSON)", kShowUsage, RunShow, true);
ZB_CLI_COMMAND("encode", "turn a data file into a radio image", kEncodeUsage, RunEncode);
ZB_CLI_COMMAND("decode", "turn a radio image into a data file", kDecodeUsage, RunDecode);

}  // namespace zb::cli
