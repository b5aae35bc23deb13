/*
 * Checks the text typed for how many radios a group write covers: keys are filtered while typing,
 * the text is parsed, and a valid count goes to the group write state.
 */
#include "link/radio_count.h"

#include <charconv>

#include "link/link_engine.h"

namespace zb {

// Returns the key to accept or 0 to drop it: Ctrl+C, Ctrl+V, Ctrl+X and non-ASCII are dropped,
// other control keys pass, and a to d become A to D, so 'b' gives 'B'.
int FilterRadioCountKey(int ch) {
    constexpr int kCtrlC = 3, kCtrlV = 22, kCtrlX = 24;
    if (ch == kCtrlC || ch == kCtrlV || ch == kCtrlX) return 0;
    if (ch < 0 || ch > 127) return 0;
    if (ch < 32 || ch == 127) return ch;  // Backspace and the other control keys
    if ((ch >= '0' && ch <= '9') || ch == '#' || ch == '*' || (ch >= 'A' && ch <= 'D')) return ch;
    if (ch >= 'a' && ch <= 'd') return ch - 'a' + 'A';
    return 0;
}

std::optional<int> RadioCountOf(std::string_view text) {
    // Only a plain decimal number of at least 1 passes: "12" gives 12, while "12#", "0", "-3" or
    // text longer than kRadioCountMaxLength give nothing.
    if (text.empty() || text.size() > kRadioCountMaxLength) return std::nullopt;
    int n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size() || n < 1) return std::nullopt;
    return n;
}

bool ConfirmRadioCount(LinkState& state, GroupWriteState& groupWrite, std::string_view text) {
    const auto count = RadioCountOf(text);
    // Invalid text leaves the group write state unchanged.
    if (!count) return false;
    SetGroupRadioCount(state, groupWrite, *count);
    return true;
}

}  // namespace zb
