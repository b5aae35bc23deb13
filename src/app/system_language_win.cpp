/*
 * Takes the system language from the Windows system default locale identifier.
 */
#include <windows.h>

#include "app/system_locale.h"

namespace zb {

int DetectSystemLanguage() { return SystemLanguageFromLcid(static_cast<unsigned>(GetSystemDefaultLCID())); }

}  // namespace zb
