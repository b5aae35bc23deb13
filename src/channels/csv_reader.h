#pragma once
// Comma-separated text as spreadsheets and other radio programs write it: an optional UTF-8
// byte-order mark (or UTF-16 with its mark), LF or CRLF line ends, fields in double quotes that
// may hold separators, line breaks and doubled quotes. Rows may have more or fewer fields than
// the header.

#include <string>
#include <string_view>
#include <vector>

namespace zb {

struct CsvRow {
    int line = 0;  // line of the file (1-based) on which the row starts
    std::vector<std::string> fields;
    bool damaged = false;  // a quote that is never closed, or text glued to a closing quote
};

// The text as UTF-8: UTF-16 (little- or big-endian) with its byte-order mark is converted, a
// UTF-8 byte-order mark is dropped, anything else stays as it is.
std::string CsvTextAsUtf8(std::string_view text);

// Every row of the text (read through CsvTextAsUtf8), blank lines left out. Fields are separated
// by the separator given (a tab for text a spreadsheet put on the clipboard); without one, by
// commas, or by semicolons when the first line has semicolons and no comma outside quotes.
std::vector<CsvRow> ReadCsv(std::string_view text, char separator = '\0');

// One field as a writer puts it: quoted when it holds the separator, a quote or a line break.
std::string CsvField(std::string_view value, char separator = ',');
// Fields joined by commas, ended by CRLF (what spreadsheets expect).
std::string CsvLine(const std::vector<std::string>& fields);
// Fields joined by the separator, ended by lineEnd.
std::string SeparatedLine(const std::vector<std::string>& fields, char separator,
                          std::string_view lineEnd);

}  // namespace zb
