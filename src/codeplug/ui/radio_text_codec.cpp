/*
 * Converts radio text bytes to and from QString through the GBK helpers, and gives line edits a
 * validator that measures input by its encoded byte length.
 */
#include "codeplug/ui/radio_text_codec.h"

#include <QLineEdit>
#include <QValidator>
#include <cstdint>
#include <span>

#include "codeplug/gbk_text.h"

namespace zb::ui {

QString FromRadioText(std::string_view bytes) {
    // Only a view of the bytes, read as unsigned values.
    const std::span<const uint8_t> raw(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    const std::string utf8 = GbkToUtf8(raw);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string ToRadioText(const QString& text, std::size_t maxBytes) {
    const std::u32string codes = text.toStdU32String();
    return UnicodeToGbk(codes, maxBytes);
}

namespace {

class ByteLengthValidator : public QValidator {
public:
    ByteLengthValidator(std::size_t maxBytes, QObject* parent) : QValidator(parent), maxBytes_(maxBytes) {}
    State validate(QString& input, int& /*pos*/) const override {
        // The whole input is encoded with no limit and then measured. With maxBytes 4, two Chinese
        // characters (4 bytes) pass, but a third character is refused, because QLineEdit rejects
        // an Invalid edit.
        return ToRadioText(input).size() <= maxBytes_ ? Acceptable : Invalid;
    }

private:
    std::size_t maxBytes_;
};

}  // namespace

void LimitRadioTextBytes(QLineEdit* box, std::size_t maxBytes) {
    // Parented to the box, so it is deleted together with it.
    box->setValidator(new ByteLengthValidator(maxBytes, box));
}

}  // namespace zb::ui
