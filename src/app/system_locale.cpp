/*
 * Turns a locale into a language index: 2 for the zh_CN locale or its identifier, and 1 for
 * everything else.
 */
#include "app/system_locale.h"

#include <string_view>

// DetectSystemLanguage differs by system: system_language.cpp, system_language_win.cpp.

namespace zb {

int SystemLanguageFromLcid(unsigned lcid) { return lcid == 0x0804 ? 2 : 1; }

int SystemLanguageFromLocale(const char* lcAll, const char* lcMessages, const char* lang) {
    for (const char* v : {lcAll, lcMessages, lang}) {
        if (v == nullptr || *v == '\0') continue;
        // Only the first non-empty variable counts, so LC_ALL "C" together with LANG "zh_CN.UTF-8"
        // gives 1.
        return std::string_view(v).substr(0, 5) == "zh_CN" ? 2 : 1;
    }
    return 1;
}

}  // namespace zb
