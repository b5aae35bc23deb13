#pragma once
// Qt's own texts (the file dialog, the buttons and menus Qt builds itself) in the interface's
// language. Debian ships them in qt6-translations-l10n; a Windows install puts them in a
// "translations" folder beside the executable.

#include <QStringList>

namespace zb::ui {

// Where the translations are looked for, in order: "translations" beside the executable, then
// Qt's own translations folder.
QStringList QtTranslationFolders();

// Installs Qt's translations for the language (Chinese: zh_CN), or removes them for English.
// False when the language needs them and none were found in the folders: Qt's texts stay
// English.
bool ApplyQtTranslations(int languageIndex, const QStringList& folders = QtTranslationFolders());

}  // namespace zb::ui
