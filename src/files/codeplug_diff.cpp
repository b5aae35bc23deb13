/*
 * Lists what differs between two documents as readable lines. Flattener is the visitor the fields
 * functions walk, turning each field into a dotted name path and a shown value, in visiting order;
 * CompareFields pairs two such lists by position. Channels are keyed by number within each group,
 * so their place in the table does not count, and records without a number are only counted.
 * ThroughImage and DecodedOver decode an image over a copy of a document, so fields the image does
 * not carry keep the document's values.
 */
#include "files/codeplug_diff.h"

#include <algorithm>
#include <map>
#include <set>

#include "base/text_table.h"
#include "channels/channel_edit.h"
#include "channels/freq_rules.h"
#include "codeplug/gbk_text.h"
#include "codeplug/image_codec.h"
#include "codeplug/record_fields.h"
#include "codeplug/text_util.h"
#include "codeplug/tone_tables.h"
#include "files/data_files.h"

namespace zb {
namespace {

constexpr TextTable kGroupWord{"Group", "组"};
constexpr TextTable kChannelWord{"channel", "信道"};
constexpr TextTable kOnlyInFirst{"only in the first", "仅在第一个中"};
constexpr TextTable kOnlyInSecond{"only in the second", "仅在第二个中"};
constexpr TextTable kNoFreq{"none", "无"};
constexpr TextTable kNumberless{"records without a channel number", "无信道号的记录"};

// Every field of a record as (name path, shown value), in data-file order.
class Flattener {
public:
    explicit Flattener(const Settings& settings) : settings_(settings) {}
    std::vector<std::pair<std::string, std::string>> out;

    void Field(const char* name, const int16_t& v) {
        const std::string n = name ? name : "";
        // Tone fields show the channel table's tone text instead of their code.
        if (n == "DecTone" || n == "EncTone") {
            Add(name, ToneListText(v));
        } else {
            Add(name, std::to_string(v));
        }
    }
    void Field(const char* name, const int32_t& v) { Add(name, std::to_string(v)); }
    template <std::size_t N>
    void Field(const char* name, const FixedText<N>& t) {
        const std::string n = name ? name : "";
        // Frequencies are shown as MHz; every other text is converted from GBK and quoted.
        Add(name, n == "RxFreq" || n == "TxFreq" ? Freq(CleanText(t)) : Quoted(CleanText(t)));
    }
    template <class F>
    void Object(const char* name, F visit) {
        // A null name adds no level, so an array element's fields follow its indexed name
        // directly.
        if (name) path_.push_back(name);
        visit();
        if (name) path_.pop_back();
    }
    template <class F>
    void Array(const char* name, int n, F visit) {
        for (int i = 0; i < n; ++i) {
            // Indices count from 1: element 0 of RogerBeepTones is named "RogerBeepTones[1]".
            path_.push_back(std::string(name) + "[" + std::to_string(i + 1) + "]");
            visit(i);
            path_.pop_back();
        }
    }

private:
    const Settings& settings_;
    std::vector<std::string> path_;

    void Add(const char* name, std::string value) {
        std::string full;
        // Path {"OptionSettings", "OptionFeatures"} with the name "Tot" gives
        // "OptionSettings.OptionFeatures.Tot".
        for (const std::string& p : path_) full += (full.empty() ? "" : ".") + p;
        if (name) full += (full.empty() ? "" : ".") + std::string(name);
        out.emplace_back(std::move(full), std::move(value));
    }
    static std::string Quoted(const std::string& text) {
        return "\"" + GbkToUtf8(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size())) + "\"";
    }
    // A stored frequency as the channel table shows it, without its "Not IsNumeric" message.
    std::string Freq(const std::string& stored) const {
        // An empty text or "FFFFFFFF" shows the settings' word for none.
        if (stored.empty() || stored == "FFFFFFFF") return Text(settings_, kNoFreq);
        const bool digits = std::all_of(stored.begin(), stored.end(), [](char c) { return c >= '0' && c <= '9'; });
        // The first two digits are the whole MHz: "28405000" is parsed as "28.405000" and
        // formatted from its rounded Hz; other texts, or ones that fail to parse, are shown
        // quoted.
        if (digits && stored.size() >= 2) {
            if (auto f = ParseFreq(stored.substr(0, 2) + "." + stored.substr(2))) return FormatFreqHz(f->RoundedHz());
        }
        return Quoted(stored);
    }
};

template <class Visit>
std::vector<std::pair<std::string, std::string>> Flatten(const Settings& settings, Visit visit) {
    Flattener f(settings);
    visit(f);
    return std::move(f.out);
}

void CompareFields(const std::string& where, const std::vector<std::pair<std::string, std::string>>& a,
                   const std::vector<std::pair<std::string, std::string>>& b, std::vector<std::string>& out) {
    // Fields are paired by position up to the shorter list, and the name comes from the first
    // side; only changed values make a line.
    for (std::size_t k = 0; k < a.size() && k < b.size(); ++k) {
        if (a[k].second == b[k].second) continue;
        out.push_back(where + a[k].first + " " + a[k].second + " -> " + b[k].second);
    }
}

// Every field as "name value", for a record only one side has.
std::string FieldList(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string out;
    for (const auto& [name, value] : fields) out += (out.empty() ? "" : ", ") + name + " " + value;
    return out;
}

// The group's channels by number. Records without a channel number are no channel: they are
// only counted.
std::map<int, const ChannelRecord*> ChannelsOf(const Codeplug& doc, int g, int& numberless) {
    std::map<int, const ChannelRecord*> channels;
    numberless = 0;
    // Only the slots the group's count says are used are looked at.
    for (int j = 0; j < UsedChannels(doc.Data, g); ++j) {
        // emplace keeps the first record with a number; a later record with the same number is
        // neither kept nor counted.
        if (HasChannelNumber(doc.Channels[j][g])) channels.emplace(doc.Channels[j][g].ChNo, &doc.Channels[j][g]);
        else ++numberless;
    }
    return channels;
}

}  // namespace

std::vector<std::string> DiffCodeplugs(const Settings& settings, const Codeplug& a, const Codeplug& b) {
    std::vector<std::string> out;
    const std::string groupWord = Text(settings, kGroupWord), channelWord = Text(settings, kChannelWord);
    auto channelFields = [&](const ChannelRecord& c) {
        auto fields = Flatten(settings, [&](Flattener& f) { fields::Channel(f, c); });
        fields.erase(fields.begin());  // ChNo: the channels are matched by it
        return fields;
    };

    auto head = [&](const CodeplugData& d) {
        return Flatten(settings, [&](Flattener& f) {
            f.Field("Version", d.Version);
            f.Field("CurrentGroup", d.CurrentGroup);
        });
    };
    // The header fields get no prefix, so a line reads like "Version ... -> ...".
    CompareFields("", head(a.Data), head(b.Data), out);

    for (int g = 0; g < kGroupCount; ++g) {
        const std::string group = groupWord + " " + std::to_string(g + 1);
        auto groupFields = [&](const GroupRecord& r) {
            return Flatten(settings, [&](Flattener& f) {
                f.Field("Name", r.Name);
                f.Field("Valid", r.Valid);
            });
        };
        CompareFields(group + ": ", groupFields(a.Data.Groups[g]), groupFields(b.Data.Groups[g]), out);
        int blankA = 0, blankB = 0;
        const auto ca = ChannelsOf(a, g, blankA), cb = ChannelsOf(b, g, blankB);
        // The counts make one line, for example "Group 2: records without a channel number 1 ->
        // 0".
        if (blankA != blankB)
            out.push_back(group + ": " + Text(settings, kNumberless) + " " + std::to_string(blankA) + " -> " +
                          std::to_string(blankB));
        // A std::set merges both sides' numbers in ascending order, so the lines come out sorted
        // by channel number.
        std::set<int> numbers;
        for (const auto& [n, c] : ca) numbers.insert(n);
        for (const auto& [n, c] : cb) numbers.insert(n);
        for (int n : numbers) {
            const std::string where = group + " " + channelWord + " " + std::to_string(n) + ": ";
            auto ia = ca.find(n), ib = cb.find(n);
            // A number on one side only lists all that channel's fields.
            if (ib == cb.end()) {
                out.push_back(where + Text(settings, kOnlyInFirst) + ": " + FieldList(channelFields(*ia->second)));
            } else if (ia == ca.end()) {
                out.push_back(where + Text(settings, kOnlyInSecond) + ": " +
                              FieldList(channelFields(*ib->second)));
            } else {
                CompareFields(where, channelFields(*ia->second), channelFields(*ib->second), out);
            }
        }
    }

    // The VFO records go through channelFields too, so their ChNo is left out as well.
    CompareFields("VFO0: ", channelFields(a.Data.VfoA), channelFields(b.Data.VfoA), out);
    CompareFields("VFO1: ", channelFields(a.Data.VfoB), channelFields(b.Data.VfoB), out);
    auto rest = [&](const CodeplugData& d) {
        return Flatten(settings, [&](Flattener& f) {
            f.Field("VfoAValid", d.VfoAValid);
            f.Field("VfoBValid", d.VfoBValid);
            f.Object("ModelInfo", [&] { fields::ModelInfo(f, d.ModelInfo); });
            f.Array("RogerBeepTones", kRogerBeepCount,
                    [&](int t) { f.Object(nullptr, [&] { fields::RogerBeep(f, d.RogerBeepTones[t]); }); });
            f.Object("OptionSettings", [&] { fields::OptionSettings(f, d.OptionSettings); });
            f.Object("OptionFeaturesExt", [&] { fields::OptionFeaturesExt(f, d.OptionFeaturesExt); });
        });
    };
    CompareFields("", rest(a.Data), rest(b.Data), out);
    return out;
}

Codeplug DecodedOver(const Codeplug& doc, const CodeplugImage& image) {
    // The decode works on a copy, so the caller's document is never changed.
    Codeplug decoded = doc;
    DecodeImage(image, decoded);
    return decoded;
}

Codeplug ThroughImage(const Codeplug& doc) {
    CodeplugImage image;
    // Encoding and decoding again shows what a write to the radio and a read back would keep.
    EncodeImage(doc, image);
    return DecodedOver(doc, image);
}

}  // namespace zb
