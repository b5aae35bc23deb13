/*
 * Derives the paper size from the territory code of a locale name, or from the first locale
 * variable that is set; anything unrecognised gives A4.
 */
#include "app/system_paper.h"

#include <string_view>

namespace zb {
namespace {

// Territories whose common paper is Letter.
constexpr std::string_view kLetterTerritories[] = {"US", "CA", "MX", "PR", "PH", "CL", "CO",
                                                   "VE", "CR", "GT", "PA", "SV", "NI", "DO"};

}  // namespace

PaperSize PaperFromLocaleName(const char* name) {
    if (name == nullptr) return PaperSize::A4;
    std::string_view text(name);
    // The encoding and modifier are cut off first: "en_US.UTF-8@euro" leaves "en_US", whose
    // territory "US" gives Letter.
    text = text.substr(0, text.find_first_of(".@"));
    const auto sep = text.find_first_of("_-");
    // A bare language such as "C" or "en" has no territory and gives A4.
    if (sep == std::string_view::npos) return PaperSize::A4;
    // Only the two characters after the separator are compared against the list.
    const std::string_view territory = text.substr(sep + 1, 2);
    for (std::string_view t : kLetterTerritories)
        if (territory == t) return PaperSize::Letter;
    return PaperSize::A4;
}

PaperSize PaperFromLocale(const char* lcAll, const char* lcPaper, const char* lang) {
    for (const char* v : {lcAll, lcPaper, lang})
        if (v != nullptr && *v != '\0') return PaperFromLocaleName(v);
    return PaperSize::A4;
}

}  // namespace zb
