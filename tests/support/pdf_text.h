#pragma once
// What a PDF holds, read back with poppler's tools (pdftotext, pdfinfo, pdffonts).

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_program.h"

namespace zb::test {

inline bool HavePdfTools() {
    return std::system("command -v pdftotext >/dev/null 2>&1 && command -v pdfinfo >/dev/null 2>&1 "
                       "&& command -v pdffonts >/dev/null 2>&1") == 0;
}

// The text of every page, in reading order.
inline std::string PdfText(const std::string& pdf) { return RunProgram("pdftotext", {pdf, "-"}).out; }

// "Pages:", "Page size:" and the other lines of pdfinfo.
inline std::string PdfInfo(const std::string& pdf) { return RunProgram("pdfinfo", {pdf}).out; }

inline int PdfPages(const std::string& pdf) {
    std::istringstream lines(PdfInfo(pdf));
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("Pages:", 0) == 0) return std::atoi(line.c_str() + 6);
    return -1;
}

// The font table of pdffonts: name, type, encoding, embedded, subset, unicode.
inline std::string PdfFonts(const std::string& pdf) { return RunProgram("pdffonts", {pdf}).out; }

// Whether every font of the PDF is embedded: in each row of pdffonts the "emb" column is the
// fifth word from the end (emb sub uni object-id generation).
inline bool AllFontsEmbedded(const std::string& fonts) {
    std::istringstream lines(fonts);
    std::string line;
    std::getline(lines, line);
    std::getline(lines, line);  // the heading and its rule
    int count = 0;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::vector<std::string> all;
        for (std::string word; words >> word;) all.push_back(word);
        if (all.empty()) continue;
        ++count;
        if (all.size() < 7 || all[all.size() - 5] != "yes") return false;
    }
    return count > 0;
}

}  // namespace zb::test
