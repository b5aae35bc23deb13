/*
 * Takes the system language from the LC_ALL, LC_MESSAGES and LANG variables, in that order.
 */
#include <cstdlib>

#include "app/system_locale.h"

namespace zb {

int DetectSystemLanguage() {
    return SystemLanguageFromLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

}  // namespace zb
