/*
 * Takes the paper size from LC_ALL, LC_PAPER and LANG, in that order; the first one set decides.
 */
#include <cstdlib>

#include "app/system_paper.h"

namespace zb {

PaperSize DetectSystemPaper() {
    return PaperFromLocale(std::getenv("LC_ALL"), std::getenv("LC_PAPER"), std::getenv("LANG"));
}

}  // namespace zb
