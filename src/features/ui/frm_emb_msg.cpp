/*
 * Edits the two embedded message lines of the option settings, one line edit for each. The
 * constructor fills each box from its stored line through ShownMessageLine and FromRadioText.
 * StoreLine writes a box back only when its text differs from that shown form. It runs when a box
 * loses focus inside the program, when the window closes with a box focused, and for both boxes
 * from CommitPendingEdits.
 */
#include "features/ui/frm_emb_msg.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>

#include "base/messages.h"
#include "base/trapped.h"
#include "base/ui/child_window.h"
#include "base/ui/radio_text_guard.h"
#include "base/ui/ui_layout.h"
#include "base/ui/ui_text.h"
#include "codeplug/ui/radio_text_codec.h"
#include "features/local_info_rules.h"

namespace zb::ui {
namespace {

// Index 0 picks MessageLine1 and any other index picks MessageLine2, so callers pass only 0 or 1.
FixedText<32>& Line(Codeplug& doc, int index) {
    auto& message = doc.Data.OptionSettings.EmbeddedMessage;
    return index == 0 ? message.MessageLine1 : message.MessageLine2;
}

}  // namespace

FrmEmbMsg::FrmEmbMsg(const FeatureWindowContext& ctx, QWidget* parent)
    : QWidget(parent), ctx_(ctx), close_(new QPushButton), help_(new QPushButton) {
    setObjectName("FrmEmbMsg");
    auto* column = new QVBoxLayout(this);
    for (int i = 0; i < 2; ++i) {
        boxes_[i] = new QLineEdit;
        boxes_[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        boxes_[i]->setMaxLength(kMessageLineWidth);
        // The width is set from 34 'W' characters, not from kMessageLineWidth.
        boxes_[i]->setMinimumWidth(boxes_[i]->fontMetrics().horizontalAdvance(QString(34, 'W')));
        boxes_[i]->setText(FromRadioText(ShownMessageLine(Line(ctx_.doc, i))));
        // The window filters the box's events so that eventFilter can store the line on focus-out.
        boxes_[i]->installEventFilter(this);
        GuardRadioText(boxes_[i], IsRadioTextCharAccepted);
        LimitRadioTextBytes(boxes_[i], kMessageLineWidth);
        column->addWidget(boxes_[i]);
    }
    close_->setObjectName("CommandClose");
    help_->setObjectName("CommandHelp");
    help_->hide();
    auto* buttons = RightButtonRow({close_, help_});
    column->addLayout(buttons);
    connect(close_, &QPushButton::clicked, this, [this] { CloseChildWindow(this); });
    ApplyLanguage();
}

void FrmEmbMsg::ApplyLanguage() {
    setWindowTitle(Tr(ctx_, kLocalInfoCaption));
    close_->setText(Tr(ctx_, msg::CloseButton));
    help_->setText(Tr(ctx_, msg::HelpButton));
}

// A line the user did not change stays as it is, byte for byte: storing it again would pad or
// cut it, and a text in the Chinese code page must never go through a conversion it does
// not need.
void FrmEmbMsg::StoreLine(int index) {
    RunTrapped(*ctx_.prompter, "FrmEmbMsg_Text1_Validate", [&] {
        FixedText<32>& line = Line(ctx_.doc, index);
        const QString text = boxes_[index]->text();
        // The comparison uses the line as stored now, so leaving a box a second time after storing
        // also matches and writes nothing.
        if (text == FromRadioText(ShownMessageLine(line))) return;
        StoreMessageLine(line, ToRadioText(text, kMessageLineWidth));
    });
}

void FrmEmbMsg::CommitPendingEdits() {
    StoreLine(0);
    StoreLine(1);
}

bool FrmEmbMsg::eventFilter(QObject* watched, QEvent* event) {
    // The line is stored only when FocusLeftTheProgram returns false for this event.
    if (event->type() == QEvent::FocusOut &&
        !FocusLeftTheProgram(static_cast<QFocusEvent*>(event))) {
        for (int i = 0; i < 2; ++i)
            if (watched == boxes_[i]) StoreLine(i);
    }
    // The event is passed on and never consumed, so the box keeps its normal focus-out handling.
    return QWidget::eventFilter(watched, event);
}

void FrmEmbMsg::closeEvent(QCloseEvent* event) {
    // The box that has the focus is validated before the window goes.
    for (int i = 0; i < 2; ++i)
        if (boxes_[i]->hasFocus()) StoreLine(i);
    QWidget::closeEvent(event);
}

}  // namespace zb::ui
