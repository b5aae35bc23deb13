/*
 * Brings CSV or clipboard text to UTF-8, splits it into rows of fields, and writes fields and
 * lines back with quoting. UTF-16 with a byte-order mark is converted, and a UTF-8 mark is
 * dropped. ReadCsv stores the line on which each row starts so that messages can point at the
 * source. It marks rows with an unclosed quote, or with text after a closing quote, as damaged
 * rather than dropping them. Without an explicit separator, the first line decides between comma
 * and semicolon.
 */
#include "channels/csv_reader.h"

#include "codeplug/gbk_text.h"

namespace zb {

namespace {

// UTF-16 text after its byte-order mark, as UTF-8; a lone surrogate gives U+FFFD.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    std::string out;
    auto unit = [&](std::size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (a << 8 | b) : (b << 8 | a);
    };
    // A trailing odd byte is left out by the loop condition.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t c = unit(i);
        // A high surrogate followed by a low one forms one code point. For example, D83D DE00
        // gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 && unit(i + 2) < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
            i += 2;
        } else if (c >= 0xD800 && c < 0xE000) {
            c = kReplacementChar;
        }
        AppendUtf8(out, c);
    }
    return out;
}

// Spreadsheets of locales with a decimal comma separate fields by semicolons: a header line with
// semicolons outside quotes and no comma is read that way.
char SeparatorOf(std::string_view text) {
    bool quoted = false;
    int commas = 0, semicolons = 0;
    for (char c : text) {
        // Quotes toggle, so separators inside a quoted field are not counted.
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        // Only the first line is examined, up to its first line end outside quotes.
        if (c == '\n' || c == '\r') break;
        commas += c == ',';
        semicolons += c == ';';
    }
    // "a;b;c" gives ';', while "a;b,c" gives ',' because it contains a comma.
    return semicolons > 0 && commas == 0 ? ';' : ',';
}

}  // namespace

std::string CsvTextAsUtf8(std::string_view text) {
    if (text.starts_with("\xFF\xFE")) return Utf16ToUtf8(text.substr(2), false);
    if (text.starts_with("\xFE\xFF")) return Utf16ToUtf8(text.substr(2), true);
    // Text without a mark is returned as it is.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    return std::string(text);
}

std::vector<CsvRow> ReadCsv(std::string_view input, char separator) {
    const std::string utf8 = CsvTextAsUtf8(input);
    const std::string_view text = utf8;
    if (separator == '\0') separator = SeparatorOf(text);
    std::vector<CsvRow> rows;
    std::size_t i = 0;
    // Counts source lines, including line feeds inside quoted fields, so row.line is where the row
    // begins.
    int line = 1;
    while (i < text.size()) {
        CsvRow row;
        row.line = line;
        std::string field;
        bool rowEnded = false;
        while (!rowEnded) {
            field.clear();
            if (i < text.size() && text[i] == '"') {
                ++i;
                bool closed = false;
                while (i < text.size()) {
                    const char c = text[i++];
                    if (c == '"') {
                        // A doubled quote inside quotes is one literal quote.
                        if (i < text.size() && text[i] == '"') {
                            field += '"';
                            ++i;
                        } else {
                            closed = true;
                            break;
                        }
                    } else {
                        // Only LF counts a line; a CR inside quotes is kept as part of the field.
                        if (c == '\n') ++line;
                        field += c;
                    }
                }
                if (!closed) row.damaged = true;
                // Anything between the closing quote and the next separator damages the row.
                while (i < text.size() && text[i] != separator && text[i] != '\n' && text[i] != '\r') {
                    row.damaged = true;
                    field += text[i++];
                }
            } else {
                while (i < text.size() && text[i] != separator && text[i] != '\n' && text[i] != '\r')
                    field += text[i++];
            }
            row.fields.push_back(field);
            // A separator means another field follows, so "a," gives two fields, the second empty.
            if (i < text.size() && text[i] == separator) {
                ++i;
                continue;
            }
            // CRLF, a lone CR or a lone LF ends the row.
            if (i < text.size() && text[i] == '\r') ++i;
            if (i < text.size() && text[i] == '\n') ++i;
            ++line;
            rowEnded = true;
        }
        // A row whose fields are all empty is skipped unless it is damaged; its line is still
        // counted.
        bool blank = !row.damaged;
        for (const std::string& f : row.fields) blank = blank && f.empty();
        if (!blank) rows.push_back(std::move(row));
    }
    return rows;
}

std::string CsvField(std::string_view value, char separator) {
    const char special[] = {separator, '"', '\r', '\n', '\0'};
    // A field holding the separator, a quote, CR, LF or NUL is quoted, with inner quotes doubled:
    // a"b becomes "a""b".
    if (value.find_first_of(special) == std::string_view::npos) return std::string(value);
    std::string out = "\"";
    for (char c : value) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + '"';
}

std::string SeparatedLine(const std::vector<std::string>& fields, char separator,
                          std::string_view lineEnd) {
    std::string out;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        if (k > 0) out += separator;
        out += CsvField(fields[k], separator);
    }
    return out + std::string(lineEnd);
}

// CSV files are written with commas and CRLF line ends.
std::string CsvLine(const std::vector<std::string>& fields) { return SeparatedLine(fields, ',', "\r\n"); }

}  // namespace zb
