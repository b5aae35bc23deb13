#pragma once
// Texts of the tables as Qt strings, in the current language.

#include <QString>
#include <string_view>

#include "base/settings.h"
#include "base/text_table.h"

namespace zb::ui {

inline QString Qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QString Tr(const Settings& settings, const TextTable& table) {
    return Qs(table[settings.LanguageIndex]);
}

// The same for whatever holds the settings: the program's context or a subsystem's.
template <class Holder>
QString Tr(const Holder& holder, const TextTable& table) {
    return Tr(holder.settings, table);
}

inline std::string Std(const QString& text) { return text.toStdString(); }

}  // namespace zb::ui
