#include "json_dump.h"

#include <algorithm>
#include <cstdio>

#include "codeplug/gbk_text.h"
#include "codeplug/record_fields.h"
#include "codeplug/text_util.h"

namespace zb::cli {
namespace {

// Radio texts are bytes of the Chinese code page (GBK): they are written as the characters they
// stand for, in UTF-8. Control characters are written as \u00XX, so the output is valid JSON
// whatever a damaged file holds.
std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7F) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
            out += buffer;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

bool PlainAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

std::string HexText(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes) {
        out += kHex[c >> 4];
        out += kHex[c & 0xF];
    }
    return out;
}

class JsonWriter {
public:
    std::string out;

    void Field(const char* name, const int16_t& v) { Value(name, std::to_string(v)); }
    void Field(const char* name, const int32_t& v) { Value(name, std::to_string(v)); }
    // A text that is not plain ASCII also gets its bytes in hexadecimal as NAMEBytes, for a
    // script that needs them exactly (a byte the code page has no character for shows as U+FFFD).
    template <std::size_t N>
    void Field(const char* name, const FixedText<N>& t) {
        const std::string text = CleanText(t);
        const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
        Value(name, Quoted(GbkToUtf8({bytes, text.size()})));
        if (!PlainAscii(text)) Value((std::string(name) + "Bytes").c_str(), Quoted(HexText(text)));
    }
    template <class F>
    void Object(const char* name, F visit) {
        Open(name, '{');
        visit();
        Close('}');
    }
    template <class F>
    void Array(const char* name, int n, F visit) {
        Open(name, '[');
        for (int i = 0; i < n; ++i) visit(i);
        Close(']');
    }

private:
    int depth_ = 0;
    bool first_ = true;

    void Separator(const char* name) {
        if (!first_) out += ',';
        if (depth_ > 0) out += '\n' + std::string(2 * depth_, ' ');
        if (name) out += Quoted(name) + ": ";
        first_ = false;
    }
    void Value(const char* name, const std::string& text) {
        Separator(name);
        out += text;
    }
    void Open(const char* name, char bracket) {
        Separator(name);
        out += bracket;
        ++depth_;
        first_ = true;
    }
    void Close(char bracket) {
        --depth_;
        if (!first_) out += '\n' + std::string(2 * depth_, ' ');
        out += bracket;
        first_ = false;
    }
};

}  // namespace

std::string DocumentJson(const Codeplug& doc) {
    JsonWriter w;
    const CodeplugData& d = doc.Data;
    w.Object(nullptr, [&] {
        w.Field("Version", d.Version);
        w.Field("CurrentGroup", d.CurrentGroup);
        w.Array("Groups", kGroupCount, [&](int g) {
            w.Object(nullptr, [&] {
                fields::Group(w, d.Groups[g]);
                const int used = std::clamp<int>(d.Groups[g].ChannelCount, 0, kChannelsPerGroup);
                w.Array("Channels", used, [&](int j) {
                    w.Object(nullptr, [&] { fields::Channel(w, doc.Channels[j][g]); });
                });
            });
        });
        fields::AfterGroups(w, d);
    });
    return w.out + "\n";
}

}  // namespace zb::cli
