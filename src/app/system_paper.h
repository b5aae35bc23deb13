#pragma once
// The paper size of the user's locale: Letter in the Americas' letter countries (United
// States, Canada, Mexico and others) and the Philippines, A4 everywhere else.

#include "app/print_layout.h"

namespace zb {

// From a locale name such as "en_US.UTF-8" or "fr-CA": its territory decides.
PaperSize PaperFromLocaleName(const char* name);

// The first set variable of LC_ALL, LC_PAPER and LANG decides; none set gives A4.
PaperSize PaperFromLocale(const char* lcAll, const char* lcPaper, const char* lang);

// The paper size of this machine's user (the user's locale setting on Windows, the locale
// variables elsewhere).
PaperSize DetectSystemPaper();

}  // namespace zb
