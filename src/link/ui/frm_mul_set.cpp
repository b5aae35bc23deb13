/*
 * Asks how many radios the next group write covers. An event filter on text1_ limits what reaches
 * the box, passing each typed character through FilterRadioCountKey and blocking the clipboard and
 * input methods. OK hands the raw text to ConfirmRadioCount with the link and group write state.
 * When that returns true the dialog accepts; otherwise it warns and reselects the text. Cancel
 * rejects without touching either state.
 */
#include "link/ui/frm_mul_set.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "base/trapped.h"
#include "base/ui/title_room.h"
#include "base/ui/ui_layout.h"
#include "base/ui/ui_text.h"
#include "link/link_texts.h"
#include "link/radio_count.h"

namespace zb::ui {
namespace {

constexpr TextTable kNotACount{"Enter the number of radios as a whole number from 1 to 999.",
                               "请输入对讲机数量：1 至 999 的整数。"};

}  // namespace

FrmMulSet::FrmMulSet(const Settings& settings, Prompter*& prompter, LinkState& state,
                     GroupWriteState& groupWrite, QWidget* parent)
    : QDialog(parent), settings_(settings), prompter_(prompter), state_(state),
      groupWrite_(groupWrite), text1_(new QLineEdit), label1_(new QLabel),
      command1_(new QPushButton), command2_(new QPushButton) {
    setObjectName("FrmMulSet");
    text1_->setObjectName("Text1");
    label1_->setObjectName("Label1");
    command1_->setObjectName("Command1");
    command2_->setObjectName("Command2");
    text1_->setMaxLength(kRadioCountMaxLength);
    text1_->setText(QString::fromLatin1(kRadioCountInitialText));
    text1_->setContextMenuPolicy(Qt::NoContextMenu);
    text1_->installEventFilter(this);
    // Neither button becomes the default, so Return does not press OK through the dialog's
    // default-button handling.
    command1_->setAutoDefault(false);
    command2_->setAutoDefault(false);

    auto* column = new QVBoxLayout(this);
    auto* line = new QHBoxLayout;
    line->addWidget(label1_);
    line->addWidget(text1_, 1);
    column->addLayout(line);
    auto* buttons = RightButtonRow({command1_, command2_});
    column->addLayout(buttons);

    connect(command1_, &QPushButton::clicked, this, &FrmMulSet::Command1_Click);
    connect(command2_, &QPushButton::clicked, this, &QDialog::reject);
    ApplyLanguage();
}

void FrmMulSet::ApplyLanguage() {
    setWindowTitle(Tr(settings_, msg::BatchSetCaption));
    MakeRoomForTitle(*this);
    label1_->setText(Tr(settings_, msg::RadioCountLabel));
    command1_->setText(Tr(settings_, msg::OkButton));
    command2_->setText(Tr(settings_, msg::CancelButton));
}

void FrmMulSet::Command1_Click() {
    RunTrapped(*prompter_, "FrmMulSet_Command1_Click", [&] {
        // ConfirmRadioCount alone decides whether the text is a valid count. Only on true does the
        // dialog close.
        if (ConfirmRadioCount(state_, groupWrite_, Std(text1_->text()))) {
            accept();
            return;
        }
        // "#", "*" and A to D pass the key filter but make no count: say so and stay.
        prompter_->Show(Text(settings_, kNotACount), Icon::Warning);
        // Selecting all makes the next keystroke replace the rejected text.
        text1_->setFocus();
        text1_->selectAll();
    });
}

bool FrmMulSet::eventFilter(QObject* watched, QEvent* event) {
    // Only events for text1_ are filtered; every other object's events go to the base class.
    if (watched != text1_) return QDialog::eventFilter(watched, event);
    // Dropping input-method events keeps composed text from reaching the box.
    if (event->type() == QEvent::InputMethod) return true;  // composed text is never 7-bit
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Cut, copy and paste are blocked so clipboard text cannot bypass the per-key filter.
    if (key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Copy) ||
        key->matches(QKeySequence::Paste))
        return true;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // Return and Enter move focus to the next control instead of reaching the box or the
        // dialog.
        focusNextChild();
        return true;
    }
    const QString text = key->text();
    // Keys that carry no text pass to the box unchanged.
    if (text.isEmpty()) return false;  // arrows, Delete and the like
    QString kept;
    for (const QChar c : text) {
        // A result of 0 drops the character. A control code (below 32, or 127) hands the whole key
        // back to the box. Any other result is inserted as the mapped character.
        const int out = FilterRadioCountKey(c.unicode());
        if (out == 0) continue;
        if (out < 32 || out == 127) return false;  // Backspace and friends: the box handles them
        kept += QChar(out);
    }
    // insert replaces any selection. The key is consumed even when every character was dropped, so
    // nothing unfiltered reaches the box.
    if (!kept.isEmpty()) text1_->insert(kept);
    return true;
}

}  // namespace zb::ui
