/*
 * Converts frequencies between decimal MHz texts, exact whole-Hz integers and the stored digit
 * form, and checks them against the two bands whose limits the identity holds. ParseFreq reads a
 * number text digit by digit into whole Hz plus a record of the digits below 1 Hz, so rounding
 * follows the decimal text and not a double; MHzToHz reuses it on the shortest decimal text of a
 * band limit. FreqInBand and CheckFreqInBand compare against those limits and snap to the 5 kHz
 * grid counted from the band's low limit. ValidateFreqText chains parsing, checking and
 * FormatFreqHz for typed text and warns through the Prompter.
 */
#include "channels/freq_rules.h"

#include <cctype>
#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/prompter.h"
#include "base/settings.h"
#include "channels/freq_texts.h"
#include "codeplug/identity.h"
#include "codeplug/records.h"
#include "codeplug/text_util.h"

namespace zb {
namespace {

constexpr int64_t kHzPerMHz = 1'000'000;
constexpr int64_t kStepHz = 5'000;
// Integer parts with more digits than this saturate (ten million MHz).
constexpr std::size_t kMaxIntegerDigits = 7;
// 10^13 Hz, well inside int64_t; the digit loops never have to handle more than seven integer
// digits.
constexpr int64_t kSaturatedHz = 10'000'000 * kHzPerMHz;

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

bool AllDigits(std::string_view text) {
    for (char c : text) {
        if (!IsDigit(c)) return false;
    }
    return !text.empty();
}

// Zero or negative band numbers read index 0 and every positive one reads index 1, so the limit
// arrays are only ever read at 0 or 1.
int BandIndex(int band) { return band > 0 ? 1 : 0; }

void WarnOutOfRange(const Settings& settings, Prompter& prompter) {
    prompter.Show(Text(settings, msg::RangeError), Icon::Warning);
}

}  // namespace

std::string ShortestDecimal(double value) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    // to_chars without a format writes the shortest text that reads back to the same double, e.g.
    // "30.105" rather than its long binary expansion; if the buffer is too small the result is
    // "0".
    return ec == std::errc{} ? std::string(buf, end) : std::string("0");
}

// Groups 0..9 give 0; group 10 and above gives 1, except kVfoAGroup.
int BandOfGroup(int group) { return group >= 10 && group != kVfoAGroup ? 1 : 0; }

int64_t FreqValue::RoundedHz() const {
    switch (rest) {
        case Rest::None:
        case Rest::BelowHalf: return wholeHz;
        // Ties go to even: "28.0000005" gives wholeHz 28000000 with Rest::Half and stays 28000000,
        // while "28.0000015" gives 28000001 and rounds up to 28000002.
        case Rest::Half: return wholeHz % 2 == 0 ? wholeHz : wholeHz + 1;
        case Rest::AboveHalf: return wholeHz + 1;
    }
    return wholeHz;
}

std::optional<FreqValue> ParseFreq(std::string_view text) {
    // The loops below treat every character other than the point as a digit, so they depend on
    // IsNumber having accepted the text first.
    if (!IsNumber(text)) return std::nullopt;
    text = TrimBlanks(text);
    std::size_t point = text.find('.');
    std::string_view whole = text.substr(0, point);
    std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    while (!whole.empty() && whole.front() == '0') whole.remove_prefix(1);
    // Eight or more integer digits would need values past kSaturatedHz, so they all return that
    // one value instead.
    if (whole.size() > kMaxIntegerDigits) return FreqValue{kSaturatedHz, FreqValue::Rest::None};

    FreqValue v;
    for (char c : whole) v.wholeHz = v.wholeHz * 10 + (c - '0');
    int64_t micro = 0;
    // Exactly six fraction digits make the Hz below 1 MHz, padded with zeros: ".12" gives 120000,
    // so "28.12" becomes 28120000 Hz.
    for (std::size_t i = 0; i < 6; ++i) {
        micro = micro * 10 + (i < fraction.size() ? fraction[i] - '0' : 0);
    }
    v.wholeHz = v.wholeHz * kHzPerMHz + micro;

    // Digits below the Hz decide the rounding: compare them with exactly one half.
    std::string_view below = fraction.size() > 6 ? fraction.substr(6) : std::string_view{};
    while (!below.empty() && below.back() == '0') below.remove_suffix(1);
    // Trailing zeros are stripped first, so "28.0000005000" counts as exactly half; below-digits
    // "4999" are BelowHalf, "5" is Half, and "51" or "6" are AboveHalf.
    if (below.empty()) v.rest = FreqValue::Rest::None;
    else if (below.front() < '5') v.rest = FreqValue::Rest::BelowHalf;
    else if (below.front() > '5' || below.size() > 1) v.rest = FreqValue::Rest::AboveHalf;
    else v.rest = FreqValue::Rest::Half;
    return v;
}

int64_t MHzToHz(double mhz) {
    // Going through the shortest decimal text makes 29.7 exactly 29700000 Hz, where multiplying
    // the binary double by 10^6 could land just beside it.
    if (auto v = ParseFreq(ShortestDecimal(mhz))) return v->RoundedHz();
    // Negative or exponent forms: only damaged limits give these.
    if (!std::isfinite(mhz)) return 0;
    double hz = std::nearbyint(mhz * static_cast<double>(kHzPerMHz));
    // Both limits saturate at ±kSaturatedHz, which also keeps the cast to int64_t in range.
    if (hz >= static_cast<double>(kSaturatedHz)) return kSaturatedHz;
    if (hz <= -static_cast<double>(kSaturatedHz)) return -kSaturatedHz;
    return static_cast<int64_t>(hz);
}

std::string FormatFreqHz(int64_t hz) {
    std::string sign = hz < 0 ? "-" : "";
    // Negating in unsigned arithmetic gives the magnitude of every int64_t, including the most
    // negative one.
    uint64_t magnitude = hz < 0 ? 0 - static_cast<uint64_t>(hz) : static_cast<uint64_t>(hz);
    std::string micro = std::to_string(magnitude % kHzPerMHz);
    // Left-pads the Hz part to six digits: 28005000 Hz leaves 5000, written "005000", so the text
    // is "28.005000".
    micro.insert(0, 6 - micro.size(), '0');
    return sign + std::to_string(magnitude / kHzPerMHz) + "." + micro;
}

int64_t BandLowHz(const Identity& identity, int band) {
    return MHzToHz(identity.BandLow[BandIndex(band)]);
}

int64_t BandHighHz(const Identity& identity, int band) {
    return MHzToHz(identity.BandHigh[BandIndex(band)]);
}

std::string FreqTextToStored(const Identity& identity, std::string_view text) {
    if (text.empty()) return {};
    // A text that is not a number is replaced by the shortest text of band 0's low limit before it
    // is converted.
    std::string s = IsNumber(text) ? std::string(TrimBlanks(text))
                                   : ShortestDecimal(identity.BandLow[0]);
    std::size_t point = s.find('.');
    // A text without a point is returned as it stands, e.g. "28" stays "28".
    if (point == std::string::npos) return s;
    std::string afterPoint = s.substr(point + 1);
    // The stored form keeps exactly two integer digits: "8.5" becomes "08" + "5"; surplus
    // leading zeros ("028.5") are dropped rather than shifting the digits.
    std::string whole = s.substr(0, point);
    while (whole.size() > 2 && whole.front() == '0') whole.erase(whole.begin());
    while (whole.size() < 2) whole.insert(whole.begin(), '0');
    // Example: "28.12" gives whole "28" and afterPoint "12", so the result is "2812".
    return whole.substr(0, 2) + afterPoint;
}

std::string StoredToFreqText(const Identity& identity, Prompter& prompter,
                             std::string_view stored) {
    std::string s(TrimBlanks(CleanText(stored)));
    // An all-F form stands for an unset frequency and shows as the empty text.
    if (s.empty() || s == "FFFFFFFF") return {};
    if (!AllDigits(s)) {
        prompter.Show(msg::NotNumeric);
        return ShortestDecimal(identity.BandLow[0]);
    }
    // The first two digits become the MHz: "28120000" gives "28.120000", parsed to 28120000 Hz and
    // formatted back as "28.120000".
    std::string text = s.substr(0, 2) + "." + s.substr(std::min<std::size_t>(2, s.size()));
    auto value = ParseFreq(text);  // always a number: digits around one point
    return FormatFreqHz(value ? value->RoundedHz() : 0);
}

int64_t SnapToStep(const Identity& identity, int64_t hz, int band) {
    const int64_t base = BandLowHz(identity, band);
    // With a low limit of 28000000 Hz: 28004999 gives 28000000 and 28007500 gives 28005000. For hz
    // below the base the negative remainder moves the value up towards the base.
    return hz - (hz - base) % kStepHz;  // truncating remainder: towards the base
}

std::optional<int64_t> FreqInBand(const Identity& identity, const FreqValue& freq, int band) {
    const int64_t low = BandLowHz(identity, band);
    const int64_t high = BandHighHz(identity, band);
    if (freq.wholeHz < low) return std::nullopt;
    // At the high limit only an exact value counts as inside: "29.7000001" against 29.7 MHz has
    // wholeHz equal to the limit plus a rest, so it is refused, although it would round to the
    // limit.
    if (freq.wholeHz > high || (freq.wholeHz == high && freq.rest != FreqValue::Rest::None))
        return std::nullopt;
    // The rounded Hz, not the truncated one, is snapped to the grid.
    return SnapToStep(identity, freq.RoundedHz(), band);
}

int64_t CheckFreqInBand(const Identity& identity, const Settings& settings, Prompter& prompter,
                        const FreqValue& freq, bool clamp, int band) {
    if (auto hz = FreqInBand(identity, freq, band)) return *hz;
    WarnOutOfRange(settings, prompter);
    const bool below = freq.wholeHz < BandLowHz(identity, band);
    // Without clamp, 0 marks a refused frequency; ValidateFreqText turns 0 into the empty text.
    if (!clamp) return 0;
    return below ? BandLowHz(identity, band) : BandHighHz(identity, band);
}

int64_t CheckFreqInBand(const Identity& identity, const Settings& settings, Prompter& prompter,
                        int64_t hz, bool clamp, int band) {
    return CheckFreqInBand(identity, settings, prompter, FreqValue{hz, FreqValue::Rest::None},
                           clamp, band);
}

std::string ValidateFreqText(const Identity& identity, const Settings& settings, Prompter& prompter,
                             std::string_view value, bool clamp, int group) {
    const int band = BandOfGroup(group);
    int64_t hz = 0;
    if (auto freq = ParseFreq(value)) {
        hz = CheckFreqInBand(identity, settings, prompter, *freq, clamp, band);
    } else {
        WarnOutOfRange(settings, prompter);
        // A text that is not a number gets the same warning as an out-of-band value, then the
        // band's low limit with clamp, or 0 without.
        hz = clamp ? BandLowHz(identity, band) : 0;
    }
    // Both a refused value and a frequency of exactly 0 Hz give the empty text.
    return hz == 0 ? std::string{} : FormatFreqHz(hz);
}

}  // namespace zb
