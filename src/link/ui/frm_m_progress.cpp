/*
 * Shows the progress of a group write with two bars. bar2_ with label3_ shows which radio is being
 * written, and bar1_ with label2_ shows the percent done on that radio. The constructor fixes the
 * ranges and the layout, and ShowPercent and SetRadioNumber update the display during the write. A
 * close from the title bar or Escape is swallowed and passed to onUserClose later, from the event
 * loop.
 */
#include "link/ui/frm_m_progress.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <algorithm>

#include "base/trapped.h"
#include "base/ui/ui_text.h"
#include "link/link_texts.h"

namespace zb::ui {

frmMProgress::frmMProgress(const Settings& settings, Prompter*& prompter, int radioCount,
                           QWidget* parent)
    : QDialog(parent), settings_(settings), prompter_(prompter), bar1_(new QProgressBar),
      bar2_(new QProgressBar),
      label1_(new QLabel), label2_(new QLabel), label3_(new QLabel), label4_(new QLabel) {
    setObjectName("frmMProgress");
    bar1_->setObjectName("ProgressBar1");
    bar2_->setObjectName("ProgressBar2");
    label1_->setObjectName("Label1");
    label2_->setObjectName("Label2");
    label3_->setObjectName("Label3");
    label4_->setObjectName("Label4");
    for (QProgressBar* bar : {bar1_, bar2_}) bar->setTextVisible(false);
    // Each caption ends just left of the value it names.
    for (QLabel* label : {label1_, label4_}) label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bar1_->setRange(0, 100);
    bar1_->setValue(0);
    label2_->setText(QStringLiteral("0%"));
    // A radioCount of 0 or below still gives the range 1..1, never an empty range.
    bar2_->setRange(1, std::max<int>(1, radioCount));
    bar2_->setValue(1);
    label3_->setText(QStringLiteral("1"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(label4_, 0, 0);
    grid->addWidget(label3_, 0, 1);
    grid->addWidget(bar2_, 1, 0, 1, 2);
    grid->addWidget(label1_, 2, 0);
    grid->addWidget(label2_, 2, 1);
    grid->addWidget(bar1_, 3, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    setMinimumWidth(360);
    ApplyLanguage();
}

void frmMProgress::ApplyLanguage() {
    RunTrapped(*prompter_, "ProgressChangShowByLanguageError", [&] {
        setWindowTitle(Tr(settings_, msg::WriteCaption));
        label1_->setText(Tr(settings_, msg::PercentLabel));
        label4_->setText(Tr(settings_, msg::RadioNumberLabel));
    });
}

void frmMProgress::ShowPercent(int percent) {
    RunTrapped(*prompter_, "SetProgressValueError", [&] {
        // Only the bar is clamped. An input of 130 fills the bar but shows "130%".
        bar1_->setValue(std::clamp(percent, 0, 100));
        label2_->setText(QStringLiteral("%1%").arg(percent));
    });
}

void frmMProgress::SetRadioNumber(int number) {
    // A count never confirmed (0) still shows the radio being written.
    if (number > bar2_->maximum()) bar2_->setMaximum(number);
    // The value is floored at the minimum of 1, so number 0 shows the bar at 1 while the label
    // reads "0".
    bar2_->setValue(std::max(number, bar2_->minimum()));
    label3_->setText(QString::number(number));
}

void frmMProgress::closeEvent(QCloseEvent* event) {
    // The program closes the window by deleting it; a close event is the user's.
    event->ignore();
    UserClose();
}

void frmMProgress::reject() { UserClose(); }

void frmMProgress::UserClose() {
    // Repeated requests before the queued call runs collapse into one handler call.
    if (closeAsked_) return;
    closeAsked_ = true;
    // A zero-delay timer defers the handler until closeEvent or reject has returned.
    QTimer::singleShot(0, this, [this] {
        // The flag is cleared before the handler runs, so if the window survives, a later close
        // can ask again.
        closeAsked_ = false;
        // The handler may delete this window: run a copy and touch nothing afterwards.
        const std::function<void()> handler = onUserClose;
        if (handler) handler();
    });
}

}  // namespace zb::ui
