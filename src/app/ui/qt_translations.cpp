/*
 * Keeps at most one translator of Qt's texts installed. Each call first removes the one from the
 * previous call. For Chinese it then tries the folders in order and installs the first
 * qtbase_zh_CN that loads.
 */
#include "app/ui/qt_translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "base/text_table.h"

namespace zb::ui {
namespace {

// The one translator of Qt's texts the program installs; replaced at every language change.
std::unique_ptr<QTranslator>& Installed() {
    // Owning the translator here keeps it alive for as long as Qt holds its pointer.
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

}  // namespace

QStringList QtTranslationFolders() {
    return {QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations")),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

bool ApplyQtTranslations(int languageIndex, const QStringList& folders) {
    std::unique_ptr<QTranslator>& installed = Installed();
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    // Any language other than kChinese needs no file, so removing the old translator is all it
    // takes, and that counts as success.
    if (languageIndex != kChinese) return true;
    auto translator = std::make_unique<QTranslator>();
    for (const QString& folder : folders) {
        if (translator->load(QStringLiteral("qtbase_zh_CN"), folder)) {
            QCoreApplication::installTranslator(translator.get());
            installed = std::move(translator);
            return true;
        }
    }
    return false;
}

}  // namespace zb::ui
