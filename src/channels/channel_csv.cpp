/*
 * Converts a codeplug's channels to and from CSV rows in the column layout other channel programs
 * use, followed by this program's own flag columns. Export walks a group's used channels in
 * channel-number order and turns each record into one row through ExportRow, which maps the encode
 * and decode tones onto the Tone and CrossMode columns. Import has two steps. PlanCsvImport or
 * PlanCsvRows reads the rows through Header and RowReader into a CsvImportPlan of accepted,
 * refused and removed channels without touching the document. ApplyCsvImport then writes an
 * applicable plan through the channel edit functions, and CsvImportReport turns the plan into text
 * in the current language.
 */
#include "channels/channel_csv.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <set>

#include "base/prompter.h"
#include "base/settings.h"
#include "channels/channel_edit.h"
#include "channels/channel_edit_context.h"
#include "channels/csv_reader.h"
#include "channels/csv_texts.h"
#include "channels/freq_rules.h"
#include "codeplug/gbk_text.h"
#include "codeplug/text_util.h"
#include "codeplug/tone_tables.h"

namespace zb {
namespace {

// The columns other programs know, in the order they write them.
const std::vector<std::string> kCommonColumns = {
    "Location", "Name",       "Frequency",  "Duplex",    "Offset",   "Tone",     "rToneFreq",
    "cToneFreq", "DtcsCode",  "DtcsPolarity", "RxDtcsCode", "CrossMode", "Mode",   "TStep",
    "Skip",      "Power",     "Comment",    "URCALL",    "RPT1CALL", "RPT2CALL", "DVCODE"};
// Columns read on import. The others of the file are named in the report as ignored.
const std::set<std::string> kReadColumns = {
    "location", "frequency", "duplex",       "offset",     "tone",     "rtonefreq",
    "ctonefreq", "dtcscode", "dtcspolarity", "rxdtcscode", "crossmode", "skip"};

// This program's own flags, which have no common column; other programs ignore them.
struct OwnColumn {
    // The column heading, written as is on export and matched case-blind on import.
    const char* name;
    // The CsvChannel member that the column fills and is filled from, so export and import share
    // this one table.
    int CsvChannel::*field;
    // Inclusive range of file values; import refuses a value outside it as a bad value.
    int low, high;  // values in the file
    // Example: ZB347RX_RB has offset 1, so a stored rbTone of 0 is written as 1, and a file value
    // of 8 is read back as 7.
    int offset;     // file value minus field value
};
// This order is the order of the extra columns after kCommonColumns, both in the header and in
// each exported row.
const OwnColumn kOwnColumns[] = {
    {"ZB347RX_Plus10k", &CsvChannel::plus10k, 0, 1, 0},
    {"ZB347RX_TSQ", &CsvChannel::tsq, 0, 1, 0},
    {"ZB347RX_BUSY", &CsvChannel::busy, 0, 1, 0},
    {"ZB347RX_RB", &CsvChannel::rbTone, 1, 8, 1},
    {"ZB347RX_RBLock", &CsvChannel::rbLock, 0, 1, 0},
    {"ZB347RX_RepEnable", &CsvChannel::repEnable, 0, 1, 0},
    {"ZB347RX_Rep", &CsvChannel::repShift, 0, 2, 0},
};

// Neutral values for the common columns this radio's channels have no place for, and the
// placeholders other programs expect in tone columns that are not in use.
constexpr const char* kNeutralMode = "FM";
constexpr const char* kNeutralStep = "5.00";
constexpr const char* kPlaceholderTone = "88.5";
constexpr const char* kPlaceholderCode = "023";
constexpr const char* kPlaceholderPolarity = "NN";

// Lowers ASCII letters only; any other byte, UTF-8 included, passes unchanged.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Strips spaces and tabs only; other whitespace stays in the cell.
std::string Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return std::string(s);
}

// The whole text must be a decimal int. A '-' sign is accepted by from_chars, but a '+',
// surrounding spaces, trailing characters or an overflowing value give nothing.
std::optional<int> ParseInt(std::string_view text) {
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// Fills a text of the current language with the given values through csvtext::FillText.
std::string Txt(const Settings& settings, const TextTable& t,
                const std::vector<std::string>& v = {}) {
    return csvtext::FillText(Text(settings, t), v);
}

// ---- tones -------------------------------------------------------------------------------

// CTCSS list text of an index ("88.5"); DCS code of an index as three octal digits ("023").
std::string CtcssText(int index) { return ToneListText(index); }
// Characters 1 to 3 of the list text, dropping its first character.
std::string DcsCodeText(int index) { return ToneListText(index).substr(1, 3); }
bool IsInverted(int index) { return ToneKindOf(index) == ToneKind::DcsInverted; }

enum class ToneResult { Ok, NotANumber, NotInRadio };

// "88.5" -> ToneIndex of that CTCSS tone.
ToneResult CtcssIndex(std::string_view text, int& index) {
    auto f = ParseFreq(text);  // MHz reading: 88.5 gives 88'500'000 "Hz", i.e. 885 tenths x 1e5
    if (!f) return ToneResult::NotANumber;
    // Only values that are whole tenths count as tones. 88.5 gives wholeHz 88'500'000 and tenths
    // 885, while 88.55 leaves a remainder and is reported as not in the radio rather than as not a
    // number.
    if (f->rest != FreqValue::Rest::None || f->wholeHz % 100'000 != 0) return ToneResult::NotInRadio;
    const int64_t tenths = f->wholeHz / 100'000;
    // Table entry k is ToneIndex 1 + k, so index 0 is left for no tone, the value ReadTones uses
    // for an empty Tone.
    for (int k = 0; k < kCtcssCount; ++k) {
        if (CtcssTable[k] == tenths) {
            index = 1 + k;
            return ToneResult::Ok;
        }
    }
    return ToneResult::NotInRadio;
}

// "023" with polarity 'N' or 'R' -> ToneIndex of that DCS code.
ToneResult DcsIndex(std::string_view text, char polarity, int& index) {
    // Reads up to three digits as octal, so "023" is 2*8+3 = 19, which is looked up in DcsTable. A
    // digit 8 or 9 is a number but can be no DCS code.
    if (text.empty() || text.size() > 3) return ToneResult::NotANumber;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return ToneResult::NotANumber;
        if (c > '7') return ToneResult::NotInRadio;
        value = value * 8 + (c - '0');
    }
    for (int k = 0; k < kDcsCount; ++k) {
        if (DcsTable[k] == value) {
            // Normal and inverted codes are two runs of indices in the same order; any polarity
            // other than 'R' gives the normal one.
            index = (polarity == 'R' ? kFirstDcsInverted : kFirstDcsNormal) + k;
            return ToneResult::Ok;
        }
    }
    return ToneResult::NotInRadio;
}

// The Tone / CrossMode columns of a channel's encode and decode tones.
struct ToneColumns {
    // Unused tone columns keep the placeholders. The tone field stays empty only for a channel
    // with both tones off.
    std::string tone, rTone = kPlaceholderTone, cTone = kPlaceholderTone, code = kPlaceholderCode,
                polarity = kPlaceholderPolarity, rxCode = kPlaceholderCode, crossMode = "Tone->Tone";
};

// The cases are tried in this order: both off, CTCSS encode only (Tone), one CTCSS tone both ways
// (TSQL), one DCS code both ways (DTCS, where the polarities may differ), and everything else as
// Cross.
ToneColumns ToneColumnsOf(int enc, int dec) {
    ToneColumns t;
    const ToneKind e = ToneKindOf(enc), d = ToneKindOf(dec);
    const bool eCtcss = e == ToneKind::Ctcss, dCtcss = d == ToneKind::Ctcss;
    const bool eDcs = e == ToneKind::DcsNormal || e == ToneKind::DcsInverted;
    const bool dDcs = d == ToneKind::DcsNormal || d == ToneKind::DcsInverted;
    // The polarity letters are worked out before any return so that DTCS and Cross share them; a
    // side without DCS keeps 'N'.
    std::string polarity = "NN";
    if (eDcs) polarity[0] = IsInverted(enc) ? 'R' : 'N';
    if (dDcs) polarity[1] = IsInverted(dec) ? 'R' : 'N';
    if (e == ToneKind::Off && d == ToneKind::Off) return t;
    if (eCtcss && d == ToneKind::Off) {
        t.tone = "Tone";
        t.rTone = CtcssText(enc);
        return t;
    }
    if (eCtcss && dCtcss && enc == dec) {
        t.tone = "TSQL";
        t.rTone = t.cTone = CtcssText(enc);
        return t;
    }
    if (eDcs && dDcs && DcsCodeText(enc) == DcsCodeText(dec)) {
        t.tone = "DTCS";
        t.code = t.rxCode = DcsCodeText(enc);
        t.polarity = polarity;
        return t;
    }
    // Example: encode off and decode CTCSS 88.5 give CrossMode "->Tone" with cToneFreq 88.5. Two
    // different CTCSS tones give "Tone->Tone".
    t.tone = "Cross";
    const std::string txSide = eCtcss ? "Tone" : eDcs ? "DTCS" : "";
    const std::string rxSide = dCtcss ? "Tone" : dDcs ? "DTCS" : "";
    t.crossMode = txSide + "->" + rxSide;
    if (eCtcss) t.rTone = CtcssText(enc);
    if (dCtcss) t.cTone = CtcssText(dec);
    if (eDcs) t.code = DcsCodeText(enc);
    if (dDcs) t.rxCode = DcsCodeText(dec);
    if (eDcs || dDcs) t.polarity = polarity;
    return t;
}

// The stored frequency text is cleaned and converted for this identity, then parsed; text that
// does not parse counts as 0 Hz.
int64_t StoredHz(const Identity& identity, Prompter& prompter, const FixedText<8>& stored) {
    auto f = ParseFreq(StoredToFreqText(identity, prompter, CleanText(stored)));
    return f ? f->RoundedHz() : 0;
}

std::vector<std::string> ExportRow(const Identity& identity, Prompter& prompter,
                                   const ChannelRecord& c, int location,
                                   const std::string& comment) {
    const int64_t rx = StoredHz(identity, prompter, c.RxFreq);
    int64_t tx = StoredHz(identity, prompter, c.TxFreq);
    if (tx == 0) tx = rx;  // no transmit frequency transmits on the receive one
    const ToneColumns t = ToneColumnsOf(c.EncTone, c.DecTone);
    // Duplex and Offset come from the two frequencies. Receive 145.000 MHz with transmit 144.400
    // MHz gives Duplex "-" and a 600 kHz offset; equal frequencies give an empty Duplex and a zero
    // offset.
    std::map<std::string, std::string> v = {
        {"Location", std::to_string(location)},
        {"Frequency", FormatFreqHz(rx)},
        {"Duplex", tx == rx ? "" : tx > rx ? "+" : "-"},
        {"Offset", FormatFreqHz(tx > rx ? tx - rx : rx - tx)},
        {"Tone", t.tone},
        {"rToneFreq", t.rTone},
        {"cToneFreq", t.cTone},
        {"DtcsCode", t.code},
        {"DtcsPolarity", t.polarity},
        {"RxDtcsCode", t.rxCode},
        {"CrossMode", t.crossMode},
        {"Mode", kNeutralMode},
        {"TStep", kNeutralStep},
        {"Skip", c.Scan == 0 ? "S" : ""},
        {"Comment", comment},
    };
    std::vector<std::string> row;
    // operator[] gives empty text for the common columns left unset above (Name, Power and the
    // call-sign columns), so every row has one cell per column in kCommonColumns order.
    for (const std::string& name : kCommonColumns) row.push_back(v[name]);
    // The record's flags are copied into a CsvChannel so that the member pointers of kOwnColumns
    // serve export the same way they serve import.
    CsvChannel own{.plus10k = c.Plus10k, .tsq = c.TsqFlag, .busy = c.BusyFlag, .rbTone = c.RbTone,
                   .rbLock = c.RbLock, .repEnable = c.RepEnable, .repShift = c.RepShift};
    for (const OwnColumn& col : kOwnColumns) row.push_back(std::to_string(own.*col.field + col.offset));
    return row;
}

// ---- import ------------------------------------------------------------------------------

class Header {
public:
    // Keys are trimmed and lower-cased. An empty heading is skipped, and when a heading repeats,
    // the first column wins.
    explicit Header(const std::vector<std::string>& names) {
        for (std::size_t k = 0; k < names.size(); ++k) {
            const std::string key = Lower(Trim(names[k]));
            if (!key.empty() && !index_.count(key)) index_[key] = k;
        }
    }
    bool Has(const std::string& name) const { return index_.count(Lower(name)) > 0; }
    // The trimmed cell of a column; empty when the column or the cell is missing. A number
    // with a decimal comma, as spreadsheets of many locales write it ("28,5"), gets a point:
    // no column this program reads holds a comma otherwise.
    std::string Cell(const CsvRow& row, const std::string& name) const {
        auto it = index_.find(Lower(name));
        // A row shorter than the header reads as empty cells instead of failing.
        if (it == index_.end() || it->second >= row.fields.size()) return {};
        std::string cell = Trim(row.fields[it->second]);
        const auto comma = cell.find(',');
        // Only a single comma with digits on both sides, in a cell of nothing but digits and
        // commas, counts. "28,5" becomes "28.5", while "1,2,3", ",5" and "5," stay as they are.
        const bool decimalComma = comma != std::string::npos && comma > 0 && comma + 1 < cell.size() &&
                                  cell.find_first_not_of("0123456789,") == std::string::npos &&
                                  cell.find(',', comma + 1) == std::string::npos;
        if (decimalComma) cell[comma] = '.';
        return cell;
    }

private:
    std::map<std::string, std::size_t> index_;
};

// Why a row is refused, or nothing.
struct RowCheck {
    std::string reason;
    std::vector<std::string> notes;
};

class RowReader {
public:
    // The reader keeps references only, so the identity, settings and header must outlive it, as
    // they do in PlanCsvRows.
    RowReader(const Identity& identity, const Settings& settings, const Header& header, int band)
        : identity_(identity), settings_(settings), header_(header), band_(band) {}

    // Fills c from the row; returns the reason of a refusal (empty when taken).
    std::string Read(const CsvRow& row, CsvChannel& c, std::vector<std::string>& notes) const {
        // The checks run in a fixed order, and the first failure is the row's one reason: quotes,
        // frequency, duplex and offset, band, tones, Skip, then the own columns.
        if (row.damaged) return Damaged(Txt(settings_, csvtext::BadQuotes));
        const std::string freqText = header_.Cell(row, "Frequency");
        if (freqText.empty()) return Damaged(Txt(settings_, csvtext::NoFrequency));
        auto rx = ParseFreq(freqText);
        if (!rx) return BadValue("Frequency", freqText);

        const std::string duplex = Lower(header_.Cell(row, "Duplex"));
        const std::string offsetText = header_.Cell(row, "Offset");
        // Duplex "off" gets a refusal of its own instead of the generic bad-value one.
        if (duplex == "off") return Txt(settings_, csvtext::DuplexOff);
        if (duplex != "" && duplex != "+" && duplex != "-" && duplex != "split")
            return BadValue("Duplex", header_.Cell(row, "Duplex"));
        std::optional<FreqValue> tx = rx;
        if (duplex != "") {
            // For split, the Offset holds the transmit frequency itself and may not be empty. For
            // "+" or "-", an empty Offset is not refused and a default FreqValue is used.
            if (offsetText.empty() && duplex == "split") return BadValue("Offset", offsetText);
            auto offset = offsetText.empty() ? FreqValue{} : ParseFreq(offsetText);
            if (!offset) return BadValue("Offset", offsetText);
            if (duplex == "split") {
                tx = *offset;
            } else {
                // Whole Hz are exact; below 1 Hz only the receive side's rest is kept.
                const int64_t shift = offset->RoundedHz();
                // Example: receive 145.500 MHz, Duplex "-" and Offset 0.6 give a transmit wholeHz
                // of 144'900'000, carrying the receive side's rest.
                tx = FreqValue{rx->wholeHz + (duplex == "+" ? shift : -shift), rx->rest};
            }
        }
        // A frequency that FreqInBand rejects for the group's band refuses the row; the value it
        // returns is what is stored, and NoteSnap records when that differs from the file.
        auto rxHz = FreqInBand(identity_, *rx, band_);
        if (!rxHz) return OutOfBand(csvtext::RxOutOfBand, freqText);
        auto txHz = FreqInBand(identity_, *tx, band_);
        // The transmit side is shown from its whole Hz, because a shifted transmit frequency has
        // no text of its own in the file.
        if (!txHz) return OutOfBand(csvtext::TxOutOfBand, FormatFreqHz(tx->wholeHz));
        NoteSnap(csvtext::RxWord, *rx, *rxHz, notes);
        if (duplex != "") NoteSnap(csvtext::TxWord, *tx, *txHz, notes);  // else it is rx again
        c.rxHz = *rxHz;
        c.txHz = *txHz;

        if (std::string why = ReadTones(row, c); !why.empty()) return why;

        const std::string skip = header_.Cell(row, "Skip");
        if (skip != "" && skip != "S" && skip != "s" && skip != "P" && skip != "p")
            return BadValue("Skip", skip);
        // "S" turns scanning off; an empty cell and "P" both leave scanning on.
        c.scan = (skip == "S" || skip == "s") ? 0 : 1;

        // An own column missing from the file, or an empty cell in it, leaves that flag at the
        // CsvChannel default.
        for (const OwnColumn& col : kOwnColumns) {
            const std::string text = header_.Cell(row, col.name);
            if (text.empty()) continue;
            auto v = ParseInt(text);
            if (!v || *v < col.low || *v > col.high) return BadValue(col.name, text);
            // Stores the file value minus the offset, the inverse of what ExportRow writes.
            c.*col.field = *v - col.offset;
        }
        return {};
    }

private:
    const Identity& identity_;
    const Settings& settings_;
    const Header& header_;
    int band_;

    std::string Damaged(const std::string& detail) const {
        return Txt(settings_, csvtext::Damaged, {detail});
    }
    std::string BadValue(const std::string& column, const std::string& value) const {
        return Damaged(Txt(settings_, csvtext::BadValue, {column, value}));
    }
    // The out-of-band message names the given frequency and the band's lower and upper limits.
    std::string OutOfBand(const TextTable& t, const std::string& freq) const {
        return Txt(settings_, t,
                   {freq, FormatFreqHz(BandLowHz(identity_, band_)),
                    FormatFreqHz(BandHighHz(identity_, band_))});
    }
    void NoteSnap(const TextTable& word, const FreqValue& given, int64_t taken,
                  std::vector<std::string>& notes) const {
        // No note is made when the file's value was exact and was taken unchanged. A rest below 1
        // Hz is shown as "..." after the whole Hz.
        if (given.rest == FreqValue::Rest::None && given.wholeHz == taken) return;
        std::string text = FormatFreqHz(given.wholeHz);
        if (given.rest != FreqValue::Rest::None) text += "...";
        notes.push_back(
            Txt(settings_, csvtext::Snapped, {Text(settings_, word), text, FormatFreqHz(taken)}));
    }

    // One side's tone: CTCSS from a tone column, or DCS from a code column and polarity letter.
    std::string Ctcss(const CsvRow& row, const char* column, int& index) const {
        const std::string text = header_.Cell(row, column);
        switch (CtcssIndex(text, index)) {
            case ToneResult::Ok: return {};
            case ToneResult::NotANumber: return BadValue(column, text);
            case ToneResult::NotInRadio:
                return Txt(settings_, csvtext::NoSuchTone, {"CTCSS", text});
        }
        // Unreachable for the three ToneResult values; it keeps every path returning.
        return {};
    }
    std::string Dcs(const CsvRow& row, const char* column, char polarity, int& index) const {
        std::string text = header_.Cell(row, column);
        // An empty RxDtcsCode falls back to DtcsCode, so a Cross row that fills only one code
        // column still reads.
        if (text.empty() && std::string(column) == "RxDtcsCode") text = header_.Cell(row, "DtcsCode");
        switch (DcsIndex(text, polarity, index)) {
            case ToneResult::Ok: return {};
            case ToneResult::NotANumber: return BadValue(column, text);
            case ToneResult::NotInRadio:
                return Txt(settings_, csvtext::NoSuchCode, {"DTCS", text});
        }
        return {};
    }

    std::string ReadTones(const CsvRow& row, CsvChannel& c) const {
        const std::string toneText = header_.Cell(row, "Tone");
        const std::string tone = Lower(toneText);
        // Both tones are cleared first, so an empty Tone cell means no tones at all.
        c.encTone = c.decTone = 0;
        if (tone.empty()) return {};
        if (tone == "tone") return Ctcss(row, "rToneFreq", c.encTone);
        // TSQL reads one tone from cToneFreq and uses it both ways, matching export, which writes
        // the same tone to rToneFreq and cToneFreq.
        if (tone == "tsql") {
            std::string why = Ctcss(row, "cToneFreq", c.encTone);
            c.decTone = c.encTone;
            return why;
        }
        // Polarity matters only for DTCS and Cross. An empty cell means both normal, and a
        // lower-case n or r is raised to upper case before the check.
        std::string polarity = header_.Cell(row, "DtcsPolarity");
        if (polarity.empty()) polarity = "NN";
        for (char& p : polarity)
            if (p == 'n' || p == 'r') p = static_cast<char>(p - 'a' + 'A');
        const bool polarityOk = polarity.size() == 2 && (polarity[0] == 'N' || polarity[0] == 'R') &&
                                (polarity[1] == 'N' || polarity[1] == 'R');
        // DTCS reads the DtcsCode column for both sides, each with its own polarity letter.
        if (tone == "dtcs") {
            if (!polarityOk) return BadValue("DtcsPolarity", polarity);
            std::string why = Dcs(row, "DtcsCode", polarity[0], c.encTone);
            if (why.empty()) why = Dcs(row, "DtcsCode", polarity[1], c.decTone);
            return why;
        }
        if (tone != "cross") return BadValue("Tone", toneText);
        const std::string cross = header_.Cell(row, "CrossMode");
        const auto arrow = cross.find("->");
        if (arrow == std::string::npos) return BadValue("CrossMode", cross);
        // Example: "Tone->DTCS" encodes from rToneFreq and decodes from RxDtcsCode with the second
        // polarity letter. An empty side leaves that tone off, but a row with both sides empty is
        // refused.
        const std::string txSide = Lower(cross.substr(0, arrow)), rxSide = Lower(cross.substr(arrow + 2));
        auto sideOk = [](const std::string& s) { return s.empty() || s == "tone" || s == "dtcs"; };
        if (!sideOk(txSide) || !sideOk(rxSide) || (txSide.empty() && rxSide.empty()))
            return BadValue("CrossMode", cross);
        // Polarity is checked only when a side is DTCS, so a Cross row of CTCSS tones may carry
        // any polarity text.
        if ((txSide == "dtcs" || rxSide == "dtcs") && !polarityOk)
            return BadValue("DtcsPolarity", polarity);
        std::string why;
        if (txSide == "tone") why = Ctcss(row, "rToneFreq", c.encTone);
        if (txSide == "dtcs") why = Dcs(row, "DtcsCode", polarity[0], c.encTone);
        if (!why.empty()) return why;
        if (rxSide == "tone") why = Ctcss(row, "cToneFreq", c.decTone);
        if (rxSide == "dtcs") why = Dcs(row, "RxDtcsCode", polarity[1], c.decTone);
        return why;
    }
};

// The group's name as the export's Comment (UTF-8).
std::string GroupComment(const Codeplug& doc, int group) {
    // The group name is kept as GBK bytes in the codeplug and converted, so the CSV comment is
    // UTF-8.
    const std::string name = CleanText(doc.Data.Groups[group].Name);
    return GbkToUtf8(std::span(reinterpret_cast<const uint8_t*>(name.data()), name.size()));
}

// The used channels of a group in channel-number order.
std::vector<const ChannelRecord*> ChannelsByNumber(const Codeplug& doc, int group) {
    std::vector<const ChannelRecord*> channels;
    // Takes the first UsedChannels slots of the group; the sort makes the output order follow ChNo
    // whatever the slot order.
    for (int j = 0; j < UsedChannels(doc.Data, group); ++j)
        channels.push_back(&doc.Channels[j][group]);
    std::sort(channels.begin(), channels.end(),
              [](const ChannelRecord* a, const ChannelRecord* b) { return a->ChNo < b->ChNo; });
    return channels;
}

std::string LinePrefix(const Settings& settings, int line) {
    return Txt(settings, csvtext::LinePrefix, {std::to_string(line)});
}

}  // namespace

// The header of every export: the common columns, then the own columns in kOwnColumns order.
std::vector<std::string> CsvColumnNames() {
    std::vector<std::string> names = kCommonColumns;
    for (const OwnColumn& col : kOwnColumns) names.push_back(col.name);
    return names;
}

// Matches the trimmed name, case-blind, against both the common and the own columns.
bool IsCsvColumnName(std::string_view name) {
    const std::string key = Lower(Trim(name));
    for (const std::string& column : CsvColumnNames())
        if (key == Lower(column)) return true;
    return false;
}

std::vector<std::vector<std::string>> ExportChannelFields(const Codeplug& doc,
                                                          const Identity& identity,
                                                          Prompter& prompter, int group,
                                                          const std::vector<int>& chNos) {
    std::vector<std::vector<std::string>> rows;
    // An out-of-range group gives no rows. Otherwise only the channels whose numbers are in chNos
    // are kept, in channel order, with Location set to the channel number itself.
    if (group < 0 || group >= kGroupCount) return rows;
    for (const ChannelRecord* c : ChannelsByNumber(doc, group)) {
        if (std::find(chNos.begin(), chNos.end(), c->ChNo) == chNos.end()) continue;
        rows.push_back(ExportRow(identity, prompter, *c, c->ChNo, GroupComment(doc, group)));
    }
    return rows;
}

CsvExport ExportChannelsCsv(const Codeplug& doc, const Identity& identity, Prompter& prompter,
                            int group) {
    CsvExport out;
    out.text = CsvLine(CsvColumnNames());
    // With kCsvAllGroups, every group is exported and Location is g * kChannelsPerGroup + ChNo, so
    // numbers from different groups never collide. A single group uses ChNo alone.
    const int first = group == kCsvAllGroups ? 0 : group;
    const int last = group == kCsvAllGroups ? kGroupCount - 1 : group;
    for (int g = first; g <= last; ++g) {
        const std::string comment = GroupComment(doc, g);
        for (const ChannelRecord* c : ChannelsByNumber(doc, g)) {
            const int location = (group == kCsvAllGroups ? g * kChannelsPerGroup : 0) + c->ChNo;
            out.text += CsvLine(ExportRow(identity, prompter, *c, location, comment));
            ++out.rows;
        }
    }
    return out;
}

namespace {

// What a file that is no channel list holds instead: NUL bytes, or its first line (control
// characters as \xNN, cut after 60 bytes).
std::string WhatWasFound(const Settings& settings, std::string_view input) {
    // Converted to UTF-8 first, so the cut and the escaping below work on UTF-8 bytes.
    const std::string text = CsvTextAsUtf8(input);
    if (text.find('\0') != std::string::npos) return Txt(settings, csvtext::NulBytes);
    std::string line = text.substr(0, text.find_first_of("\r\n"));
    // Example: a 100-byte line keeps at most its first 60 bytes, ending on a whole character,
    // followed by "...".
    if (line.size() > 60) {
        std::size_t cut = 60;
        while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;  // whole characters
        line = line.substr(0, cut) + "...";
    }
    std::string shown;
    for (unsigned char c : line) {
        // Control bytes and DEL are shown as \xNN, so a tab appears as \x09; bytes from 0x80 up
        // pass through as parts of UTF-8 characters.
        if (c >= 0x20 && c != 0x7F) {
            shown += static_cast<char>(c);
            continue;
        }
        static constexpr char kHex[] = "0123456789ABCDEF";
        shown += std::string("\\x") + kHex[c >> 4] + kHex[c & 0xF];
    }
    return Txt(settings, csvtext::FirstLineHolds, {shown});
}

}  // namespace

CsvImportPlan PlanCsvImport(const Codeplug& doc, const Identity& identity, const Settings& settings,
                            std::string_view text, int group, bool replace) {
    // A fatal text equal to NoLocationColumn is how this learns that the file had no Location
    // heading; any other fatal text is left as it is.
    CsvImportPlan plan = PlanCsvRows(doc, identity, settings, ReadCsv(text), group, replace);
    // A file that is no channel list at all: say what it holds instead.
    if (plan.fatal == Txt(settings, csvtext::NoLocationColumn))
        plan.fatal += WhatWasFound(settings, text);
    return plan;
}

CsvImportPlan PlanCsvRows(const Codeplug& doc, const Identity& identity, const Settings& settings,
                          std::vector<CsvRow> rows, int group, bool replace) {
    CsvImportPlan plan;
    plan.group = group;
    plan.replace = replace;
    // The first row is the header, so an empty input and a header with no data rows both end in
    // NoRows.
    if (rows.empty()) {
        plan.fatal = Txt(settings, csvtext::NoRows);
        return plan;
    }
    const Header header(rows.front().fields);
    if (!header.Has("Location")) {
        plan.fatal = Txt(settings, csvtext::NoLocationColumn);
        return plan;
    }
    if (!header.Has("Frequency")) {
        plan.fatal = Txt(settings, csvtext::NoFrequencyColumn);
        return plan;
    }
    // Every heading that is neither a read column nor an own column is reported, so Name, Mode,
    // Power or Comment are listed as ignored.
    for (const std::string& name : rows.front().fields) {
        const std::string key = Lower(Trim(name));
        bool own = false;
        for (const OwnColumn& col : kOwnColumns) own = own || key == Lower(col.name);
        if (!key.empty() && !own && !kReadColumns.count(key)) plan.ignoredColumns.push_back(Trim(name));
    }
    rows.erase(rows.begin());
    if (rows.empty()) {
        plan.fatal = Txt(settings, csvtext::NoRows);
        return plan;
    }

    // Rows go to their Location when every Location is a channel number; otherwise in file
    // order onto the channel numbers that are free.
    bool byLocation = true;
    for (const CsvRow& row : rows) {
        auto n = ParseInt(header.Cell(row, "Location"));
        byLocation = byLocation && n && *n >= 1 && *n <= kChannelsPerGroup;
    }
    // taken is consulted only when numbering in file order. Without replace, the group's existing
    // numbers are skipped; with replace, every number is free.
    std::set<int> taken;
    if (!replace) {
        for (int j = 0; j < UsedChannels(doc.Data, group); ++j)
            taken.insert(doc.Channels[j][group].ChNo);
    }
    std::map<int, int> lineOfChannel;
    int nextFree = 1;

    // BandOfGroup picks the one band that every row's frequencies must fall in.
    const RowReader reader(identity, settings, header, BandOfGroup(group));
    for (const CsvRow& row : rows) {
        CsvChannel c;
        c.line = row.line;
        std::vector<std::string> notes;
        std::string why = reader.Read(row, c, notes);
        if (why.empty()) {
            if (byLocation) {
                c.chNo = *ParseInt(header.Cell(row, "Location"));
                // A later row with the same Location is refused, naming the line that took the
                // number first; only accepted rows enter lineOfChannel.
                if (auto it = lineOfChannel.find(c.chNo); it != lineOfChannel.end())
                    why = Txt(settings, csvtext::LocationTaken,
                              {std::to_string(c.chNo), std::to_string(it->second)});
            } else {
                while (nextFree <= kChannelsPerGroup && taken.count(nextFree)) ++nextFree;
                // Once the free numbers run out, every later readable row is refused.
                if (nextFree > kChannelsPerGroup) {
                    why = Txt(settings, csvtext::NoFreeChannel);
                } else {
                    // A row refused by Read uses up no number. With 1 and 2 taken, the next good
                    // rows get 3, 4 and so on, whatever lines were refused between them.
                    c.chNo = nextFree++;
                }
            }
        }
        if (!why.empty()) {
            plan.refused.push_back(LinePrefix(settings, row.line) + why);
            continue;
        }
        // Notes are kept only for accepted rows; a refused row reports just its reason.
        lineOfChannel[c.chNo] = row.line;
        for (const std::string& note : notes)
            plan.notes.push_back(LinePrefix(settings, row.line) + note);
        plan.accepted.push_back(c);
    }
    // removed lists the group's channels that the file does not give, sorted for the report;
    // ApplyCsvImport deletes the same set.
    if (replace) {
        for (int j = 0; j < UsedChannels(doc.Data, group); ++j) {
            const int chNo = doc.Channels[j][group].ChNo;
            if (!lineOfChannel.count(chNo)) plan.removed.push_back(chNo);
        }
        std::sort(plan.removed.begin(), plan.removed.end());
    }
    return plan;
}

void ApplyCsvImport(const ChannelEditContext& ctx, const CsvImportPlan& plan) {
    // A plan that CanApply rejects, or one whose group is out of range, changes nothing.
    if (!plan.CanApply() || plan.group < 0 || plan.group >= kGroupCount) return;
    const int g = plan.group;
    Codeplug& doc = ctx.doc;
    const int16_t currentGroup = doc.Data.CurrentGroup;
    // EditChannelField is given no group, so the plan's group is made current for the edits and
    // the previous group is restored at the end.
    doc.Data.CurrentGroup = static_cast<int16_t>(g);
    std::set<int> given;
    for (const CsvChannel& c : plan.accepted) {
        given.insert(c.chNo);
        // Frequencies are set as formatted text, and each field is set in this fixed order for
        // every accepted channel.
        EditChannelField(ctx, c.chNo, kFieldRxFreq, FormatFreqHz(c.rxHz));
        EditChannelField(ctx, c.chNo, kFieldTxFreq, FormatFreqHz(c.txHz));
        EditChannelField(ctx, c.chNo, kFieldDecTone, c.decTone);
        EditChannelField(ctx, c.chNo, kFieldEncTone, c.encTone);
        EditChannelField(ctx, c.chNo, kFieldPlus10k, c.plus10k);
        EditChannelField(ctx, c.chNo, kFieldTsqFlag, c.tsq);
        EditChannelField(ctx, c.chNo, kFieldBusyFlag, c.busy);
        EditChannelField(ctx, c.chNo, kFieldScan, c.scan);
        EditChannelField(ctx, c.chNo, kFieldRbLock, c.rbLock);
        EditChannelField(ctx, c.chNo, kFieldRbTone, c.rbTone);
        EditChannelField(ctx, c.chNo, kFieldRepEnable, c.repEnable);
        EditChannelField(ctx, c.chNo, kFieldRepShift, c.repShift);
    }
    if (plan.replace) {
        // The group holds exactly the file's channels: the others go, channels 9 and 19 too
        // (the grid keeps those against a slip of the hand; here the user asked for it).
        for (int pos = UsedChannels(doc.Data, g); pos >= 1; --pos) {
            const int chNo = doc.Channels[pos - 1][g].ChNo;
            if (given.count(chNo)) continue;
            DeleteChannel(doc, pos, g);
            // The grid is redrawn for a deleted channel only when it is open and shows this group,
            // the one current before the import.
            if (ctx.views.IsChannelTableOpen() && currentGroup == g) ctx.views.reShowGrid(chNo);
        }
        // Called once, after all deletions, rather than once per channel.
        RefreshResetSelection(doc, ctx.views, false);
    }
    doc.Data.CurrentGroup = currentGroup;
}

std::string CsvImportReport(const Settings& settings, const CsvImportPlan& plan, bool applied,
                            bool dryRun) {
    // A fatal plan reports only its reason and that nothing changed.
    if (!plan.fatal.empty())
        return plan.fatal + "\n" + Txt(settings, csvtext::NothingChanged) + "\n";
    std::string out;
    // The group is shown 1-based, so plan.group 0 is reported as group 1.
    const std::vector<std::string> count = {std::to_string(plan.accepted.size()), std::to_string(plan.group + 1)};
    if (applied) out += Txt(settings, csvtext::Imported, count) + "\n";
    if (dryRun) out += Txt(settings, csvtext::WouldImport, count) + "\n";
    // Removals are listed only for a real or a dry-run import, as done or as would be done.
    if ((applied || dryRun) && !plan.removed.empty()) {
        std::string numbers;
        for (int n : plan.removed) numbers += (numbers.empty() ? "" : ", ") + std::to_string(n);
        const std::vector<std::string> removed = {std::to_string(plan.removed.size()), std::to_string(plan.group + 1),
                                                  numbers};
        out += Txt(settings, applied ? csvtext::Removed : csvtext::WouldRemove, removed) + "\n";
    }
    if (!plan.refused.empty()) {
        out += Txt(settings, csvtext::Refused, {std::to_string(plan.refused.size())}) + "\n";
        for (const std::string& r : plan.refused) out += "  " + r + "\n";
    }
    if (!plan.notes.empty()) {
        out += Txt(settings, csvtext::Notes) + "\n";
        for (const std::string& n : plan.notes) out += "  " + n + "\n";
    }
    if (!plan.ignoredColumns.empty()) {
        std::string names;
        for (const std::string& n : plan.ignoredColumns) names += (names.empty() ? "" : ", ") + n;
        out += Txt(settings, csvtext::Ignored, {names}) + "\n";
    }
    // Every report that was not applied ends with NothingChanged, dry runs included.
    if (!applied) out += Txt(settings, csvtext::NothingChanged) + "\n";
    return out;
}

}  // namespace zb
