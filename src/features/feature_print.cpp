/*
 * Builds plain UTF-8 text rows from the document data in language lang: the option features as
 * caption and value pairs, the roger-beep table with one column per sequence, and the two message
 * lines. Values are chosen through the rule helpers (ShownListPosition, ShownCheckState,
 * ShownTimeOrRepeatItem, ShownMessageLine). Radio texts are converted from GBK.
 */
#include "features/feature_print.h"

#include <span>

#include "channels/channel_table_texts.h"
#include "codeplug/gbk_text.h"
#include "codeplug/text_util.h"
#include "features/local_info_rules.h"
#include "features/option_features_rules.h"
#include "features/roger_beep_edit.h"
#include "features/text_by_id.h"

namespace zb {
namespace {

// Ids for TextById; tone row k uses kTextFirstTone + k, so the third tone row takes 29102.
constexpr int kTextTab = 29001;
constexpr int kTextRepeat = 29002;
constexpr int kTextPause = 29003;
constexpr int kTextFrequency = 29004;
constexpr int kTextLength = 29005;
constexpr int kTextFirstTone = 29100;

// The GBK bytes of a record text, converted to UTF-8.
std::string RadioText(const std::string& bytes) {
    return GbkToUtf8(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

}  // namespace

std::vector<std::pair<std::string, std::string>> OptionFeatureTexts(const CodeplugData& data,
                                                                    int lang) {
    std::vector<std::pair<std::string, std::string>> rows;
    for (int list : VisibleListOrder()) {
        const std::vector<std::string> items = OptionListItems(list, lang);
        const int shown = ShownListPosition(data, list);
        rows.emplace_back(OptionCaption(list, lang),
                          shown >= 0 && shown < static_cast<int>(items.size()) ? items[shown] : "");
    }
    for (int check : VisibleCheckOrder())
        rows.emplace_back(OptionCaption(check, lang),
                          std::string(chtext::NoYes[ShownCheckState(data, check) ? 1 : 0][lang]));
    rows.emplace_back(std::string(kPowerOnCaption[lang]),
                      RadioText(CleanText(data.OptionSettings.OptionFeatures.PowerOnText)));
    return rows;
}

RogerBeepTexts RogerBeepTableTexts(const CodeplugData& data, int lang) {
    RogerBeepTexts t;
    // The empty first header sits above the column of row labels.
    t.columns.emplace_back();
    for (int n = 1; n <= kRogerBeepCount; ++n)
        t.columns.push_back(TextById(lang, kTextTab) + " " + std::to_string(n));
    t.toneNote = TextById(lang, kTextFrequency) + " / " + TextById(lang, kTextLength);

    const std::vector<std::string> repeats = RepeatListItems(lang);
    const std::vector<std::string> times = TimeListItems();
    const std::vector<std::string> frequencies = FrequencyListItems(lang);
    std::vector<std::string> repeatRow{TextById(lang, kTextRepeat)};
    std::vector<std::string> pauseRow{TextById(lang, kTextPause)};
    // One cell per record after the row label, so each row is as long as the header row.
    for (const RogerBeepRecord& rb : data.RogerBeepTones) {
        repeatRow.push_back(repeats[ShownTimeOrRepeatItem(rb.RecycleTimes, kRepeatItems)]);
        pauseRow.push_back(times[ShownTimeOrRepeatItem(rb.InterTime, kTimeItems)]);
    }
    t.rows.push_back(std::move(repeatRow));
    t.rows.push_back(std::move(pauseRow));
    for (int k = 0; k < kTonesPerBeep; ++k) {
        std::vector<std::string> row{TextById(lang, kTextFirstTone + k)};
        for (const RogerBeepRecord& rb : data.RogerBeepTones) {
            const ToneEntry& tone = rb.Tone[k];
            // A tone with neither frequency nor length is left as an empty cell.
            if (tone.ToneFreq == 0 && tone.ToneLength == 0) {
                row.emplace_back();
                continue;
            }
            row.push_back(frequencies[FrequencyItemOfCode(tone.ToneFreq)] + " / " +
                          times[ShownTimeOrRepeatItem(tone.ToneLength, kTimeItems)]);
        }
        t.rows.push_back(std::move(row));
    }
    return t;
}

std::array<std::string, 2> LocalInfoTexts(const CodeplugData& data) {
    const auto& message = data.OptionSettings.EmbeddedMessage;
    return {RadioText(ShownMessageLine(message.MessageLine1)),
            RadioText(ShownMessageLine(message.MessageLine2))};
}

}  // namespace zb
