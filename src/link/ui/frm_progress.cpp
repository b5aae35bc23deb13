/*
 * Shows one bar and an "N%" label for a full read or write. CommMode 2 captions it as a write; any
 * other value captions it as a read. On the first show it runs onLoaded, but only for modes 1 and
 * 2, to start the link's conversation. Close requests and Escape are ignored, so only the link's
 * deleting the window removes it.
 */
#include "link/ui/frm_progress.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>

#include "base/trapped.h"
#include "base/ui/ui_text.h"
#include "link/link_state.h"

namespace zb::ui {
namespace {

constexpr TextTable kReadCaption{"Read data from radio", "从对讲机读取数据"};
constexpr TextTable kWriteCaption{"Write data to radio", "向对讲机写入数据"};
constexpr TextTable kPercentLabel{"Completion percentage:", "完成进度:"};

}  // namespace

FrmProgress::FrmProgress(const Settings& settings, Prompter*& prompter, const LinkState& state,
                         QWidget* parent)
    : QDialog(parent), settings_(settings), prompter_(prompter), state_(state), bar_(new QProgressBar),
      label1_(new QLabel), label2_(new QLabel) {
    setObjectName("FrmProgress");
    bar_->setObjectName("ProgressBar1");
    bar_->setRange(0, 100);
    bar_->setTextVisible(false);
    label1_->setObjectName("Label1");
    label2_->setObjectName("Label2");
    label1_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* column = new QVBoxLayout(this);
    auto* line = new QHBoxLayout;
    line->addWidget(label1_, 1);
    line->addWidget(label2_);
    column->addLayout(line);
    column->addWidget(bar_);
    setMinimumWidth(360);
    ApplyLanguage();
    // Starting at 0 makes the label read "0%" before the first update arrives.
    RunTrapped(*prompter_, "ProgressForm_LoadError", [&] { ShowPercent(0); });
}

void FrmProgress::ApplyLanguage() {
    RunTrapped(*prompter_, "ProgressChangShowByLanguageError", [&] {
        // Only CommMode 2 gives the write caption; modes 1, 0 or any other value give the read
        // caption.
        setWindowTitle(Tr(settings_, state_.CommMode == 2 ? kWriteCaption : kReadCaption));
        label1_->setText(Tr(settings_, kPercentLabel));
    });
}

void FrmProgress::SetProgressValue(int percent) {
    // The value is clamped: -5 shows as 0 and 150 as 100. ShowPercent's label still shows the
    // unclamped number.
    RunTrapped(*prompter_, "SetProgressValueError", [&] { bar_->setValue(std::clamp(percent, 0, 100)); });
}

void FrmProgress::ShowPercent(int percent) {
    SetProgressValue(percent);
    label2_->setText(QStringLiteral("%1%").arg(percent));
}

void FrmProgress::closeEvent(QCloseEvent* event) { event->ignore(); }

void FrmProgress::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // loaded_ is set before the mode test, so onLoaded runs at most on the first show. Hiding and
    // reshowing never restarts the conversation, even if the mode changed in between.
    if (loaded_) return;
    loaded_ = true;
    if (onLoaded && (state_.CommMode == 1 || state_.CommMode == 2))
        RunTrapped(*prompter_, "ProgressForm_LoadError", onLoaded);
}

}  // namespace zb::ui
