/*
 * Builds the About dialog as one column of word-wrapped labels (title, version, description,
 * disclaimer) above a row of buttons pushed right by a stretch. Texts come from two-language
 * tables through Tr. The language setting also picks the dialog's object name and decides whether
 * a system-information button appears.
 */
#include "app/ui/frm_about.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include "app/context.h"
#include "base/messages.h"
#include "base/ui/title_room.h"
#include "base/ui/ui_text.h"

namespace zb::ui {
namespace {

// Each table pairs an English text with a Chinese one and is resolved through Tr with the context.
constexpr TextTable kVersionWord{"Version ", "版本 "};
constexpr TextTable kDescription{"Programming software of the ZB_347RX 10-metre transceiver.",
                                 "ZB_347RX 十米波段对讲机写频软件。"};
constexpr TextTable kDisclaimer{"This software is provided as is, without warranty of any kind.",
                                "本软件按现状提供，不附带任何形式的担保。"};
constexpr TextTable kSystemInfo{"&System Info...", "系统信息(&S)..."};
// This is plain text, not a table, because the button that shows it exists only in the non-English
// dialog.
constexpr const char* kNoSystemInfo = "此时系统信息不可用";

}  // namespace

FrmAbout::FrmAbout(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    const bool english = ctx_.settings.LanguageIndex == kEnglish;
    // The object name depends on the language, so a lookup by name must use the name for the
    // current language.
    setObjectName(english ? "FrmAbout2" : "frmAbout");
    setWindowTitle(QStringLiteral("ZB_347RX"));
    MakeRoomForTitle(*this);
    QString version = QCoreApplication::applicationVersion();
    // When no application version is set, the fixed fallback is shown instead of an empty version
    // line.
    if (version.isEmpty()) version = QStringLiteral("2.0.0");
    auto* column = new QVBoxLayout(this);
    // Labels are made without a parent; addWidget reparents them to the dialog, which then owns
    // them.
    auto add = [column](const QString& text, const char* name) {
        auto* label = new QLabel(text);
        label->setObjectName(name);
        label->setWordWrap(true);
        column->addWidget(label);
    };
    add(QStringLiteral("ZB_347RX"), "lblTitle");
    add(Tr(ctx_, kVersionWord) + version, "lblVersion");
    add(Tr(ctx_, kDescription), "lblDescription");
    add(Tr(ctx_, kDisclaimer), "lblDisclaimer");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // Only the non-English dialog gets this button; in English, OK stands alone on the right.
    if (!english) {
        // The system information viewer is a Windows program; it is never found here.
        auto* sysInfo = new QPushButton(Tr(ctx_, kSystemInfo));
        sysInfo->setObjectName("cmdSysInfo");
        connect(sysInfo, &QPushButton::clicked, this,
                [this] { ctx_.prompter->Show(kNoSystemInfo, Icon::Information); });
        buttons->addWidget(sysInfo);
    }
    // OK accepts the dialog, which closes it with QDialog::Accepted.
    auto* ok = new QPushButton(Tr(ctx_, msg::OkButton));
    ok->setObjectName("cmdOK");
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(ok);
    column->addLayout(buttons);
}

}  // namespace zb::ui
