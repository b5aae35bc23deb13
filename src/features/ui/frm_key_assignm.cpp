/*
 * Lets the user pick the PF1 and PF2 functions from two lists. ApplyLanguage fills each list with
 * the translated names of kKeyPickCodes in order. ShowData selects the position of each stored
 * code through KeyPickPosition. StoreChoice maps the selected position back through
 * KeyCodeOfPosition and writes that code. Loading runs under signal blockers and before the change
 * signals are connected, so showing writes nothing.
 */
#include "features/ui/frm_key_assignm.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/messages.h"
#include "base/trapped.h"
#include "base/ui/child_window.h"
#include "base/ui/ui_layout.h"
#include "base/ui/ui_text.h"
#include "features/key_assign_rules.h"
#include "features/key_assign_texts.h"

namespace zb::ui {
namespace {

// Key 0 is PF1 and any other value is PF2.
int16_t& KeyCode(Codeplug& doc, int key) {
    auto& keys = doc.Data.OptionSettings.KeyAssignment;
    return key == 0 ? keys.Pf1Function : keys.Pf2Function;
}

}  // namespace

FrmKeyAssignm::FrmKeyAssignm(const FeatureWindowContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    setObjectName("FrmKeyAssignm");
    auto* grid = new QGridLayout;
    for (int k = 0; k < 2; ++k) {
        labels_[k] = new QLabel(this);
        labels_[k]->setObjectName(QStringLiteral("Label1_%1").arg(k));
        lists_[k] = new QComboBox(this);
        lists_[k]->setObjectName(QStringLiteral("Combo1_%1").arg(k));
        lists_[k]->setMinimumWidth(200);
        lists_[k]->installEventFilter(this);
        labels_[k]->setBuddy(lists_[k]);
        grid->addWidget(labels_[k], k, 0);
        grid->addWidget(lists_[k], k, 1);
    }
    close_ = new QPushButton(this);
    close_->setObjectName("CommandClose");
    help_ = new QPushButton(this);
    help_->setObjectName("CommandHelp");
    help_->hide();
    connect(close_, &QPushButton::clicked, this, [this] { CloseChildWindow(this); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(RightButtonRow({close_, help_}));

    RunTrapped(*ctx_.prompter, "FrmKeyAssignm_Form_Load", [&] {
        // ApplyLanguage must run before ShowData so that the lists hold their items when ShowData
        // selects.
        ApplyLanguage();
        ShowData();
    });
    for (int k = 0; k < 2; ++k)
        connect(lists_[k], &QComboBox::currentIndexChanged, this, [this, k] { StoreChoice(k); });
}

void FrmKeyAssignm::ApplyLanguage() {
    setWindowTitle(Tr(ctx_, keytext::Caption));
    close_->setText(Tr(ctx_, msg::CloseButton));
    help_->setText(Tr(ctx_, msg::HelpButton));
    for (int k = 0; k < 2; ++k) {
        labels_[k]->setText(Tr(ctx_, keytext::KeyLabels[k]));
        const QSignalBlocker quiet(lists_[k]);
        // The selection is kept across the refill by index. This holds because every language
        // lists the same kKeyPickCodes in the same order, and -1 stays -1.
        const int selected = lists_[k]->currentIndex();
        lists_[k]->clear();
        for (int16_t code : kKeyPickCodes)
            lists_[k]->addItem(Tr(ctx_, keytext::Functions[static_cast<std::size_t>(*KeyFunctionTextEntry(code))]));
        lists_[k]->setCurrentIndex(selected);
    }
}

void FrmKeyAssignm::ShowData() {
    for (int k = 0; k < 2; ++k) {
        const QSignalBlocker quiet(lists_[k]);
        // A code with no position gives -1, and the list then shows no selection.
        lists_[k]->setCurrentIndex(KeyPickPosition(KeyCode(ctx_.doc, k)).value_or(-1));
    }
}

void FrmKeyAssignm::StoreChoice(int key) {
    RunTrapped(*ctx_.prompter, "FrmKeyAssignm_Combo1_Click", [&] {
        // A position with no code, such as -1, stores nothing, so the old code stays.
        if (const auto code = KeyCodeOfPosition(lists_[key]->currentIndex())) KeyCode(ctx_.doc, key) = *code;
    });
}

bool FrmKeyAssignm::eventFilter(QObject* watched, QEvent* event) {
    // Leaving a list stores its choice again, as validating it does.
    if (event->type() == QEvent::FocusOut) {
        for (int k = 0; k < 2; ++k)
            if (watched == lists_[k]) StoreChoice(k);
    }
    // The event is always passed on, never consumed.
    return QWidget::eventFilter(watched, event);
}

}  // namespace zb::ui
