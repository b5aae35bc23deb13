/*
 * Asks Windows for the paper size of the user locale as a number; only Letter maps to Letter.
 */
#include <windows.h>

#include "app/system_paper.h"

namespace zb {

PaperSize DetectSystemPaper() {
    // LOCALE_IPAPERSIZE: 1 Letter, 5 Legal, 8 A3, 9 A4.
    DWORD paper = 0;
    // LOCALE_RETURN_NUMBER makes the call store a DWORD, so the buffer length is given in wchar_t
    // units; a failed call falls through to A4.
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IPAPERSIZE | LOCALE_RETURN_NUMBER,
                       reinterpret_cast<LPWSTR>(&paper), sizeof(paper) / sizeof(wchar_t)) > 0)
        return paper == 1 ? PaperSize::Letter : PaperSize::A4;
    return PaperSize::A4;
}

}  // namespace zb
