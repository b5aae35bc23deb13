/*
 * Lets the user pick the serial port from a list that refreshes itself. A timer calls
 * ReShowComPort every kPortListRefreshMs, and that rebuilds choice_ around PortID, the port last
 * picked in the combo box. OK stores choice_ in the settings through ConfirmPortChoice. Check
 * Cable pauses the refresh and opens the cable check for PortID. The timer stops whenever the
 * dialog finishes.
 */
#include "link/ui/frm_com_set.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "base/settings.h"
#include "base/trapped.h"
#include "base/ui/title_room.h"
#include "base/ui/ui_layout.h"
#include "base/ui/ui_text.h"
#include "link/doctor_texts.h"
#include "link/link_texts.h"
#include "link/serial_line.h"
#include "link/ui/frm_cable_check.h"

namespace zb::ui {
namespace {

constexpr TextTable kCaption{"Communication Port", "通信端口"};

}  // namespace

FrmComSet::FrmComSet(const PortDialogContext& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx), label_(new QLabel), combo_(new QComboBox),
      ok_(new QPushButton), cancel_(new QPushButton), checkCable_(new QPushButton),
      timer_(new QTimer(this)) {
    setObjectName("FrmComSet");
    label_->setObjectName("Label1");
    combo_->setObjectName("Combo1");
    ok_->setObjectName("CommandOK");
    cancel_->setObjectName("CommandCancel");
    checkCable_->setObjectName("CommandCheckCable");
    timer_->setObjectName("ReShowComPortTimer");
    timer_->setInterval(kPortListRefreshMs);

    auto* rows = new QVBoxLayout(this);
    auto* line = new QHBoxLayout;
    line->addWidget(label_);
    line->addWidget(combo_, 1);
    rows->addLayout(line);
    auto* buttons = RightButtonRow({ok_, cancel_});
    buttons->insertWidget(0, checkCable_);  // left, apart from OK and Cancel
    rows->addLayout(buttons);

    // Picking an entry updates choice_ and PortID, so the next refresh keeps the user's pick.
    connect(combo_, &QComboBox::currentIndexChanged, this, [this](int index) {
        SelectPort(choice_, index);
        PortID = choice_.portId;
    });
    connect(ok_, &QPushButton::clicked, this, &FrmComSet::CommandOK_Click);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(checkCable_, &QPushButton::clicked, this, &FrmComSet::CommandCheckCable_Click);
    connect(timer_, &QTimer::timeout, this, &FrmComSet::ReShowComPort);
    connect(this, &QDialog::finished, timer_, &QTimer::stop);
    ApplyLanguage();
    // The first fill starts from the saved port; later fills start from PortID.
    FillList(ctx_.settings.ComPort);
    timer_->start();
}

void FrmComSet::ApplyLanguage() {
    setWindowTitle(Tr(ctx_, kCaption));
    MakeRoomForTitle(*this);
    label_->setText(Tr(ctx_, msg::PortLabel));
    ok_->setText(Tr(ctx_, msg::OkButton));
    cancel_->setText(Tr(ctx_, msg::CancelButton));
    checkCable_->setText(Tr(ctx_, msg::doctor::CheckCableButton));
}

void FrmComSet::ReShowComPort() { FillList(PortID); }

void FrmComSet::FillList(int portToShow) {
    RunTrapped(*ctx_.prompter, "FrmComSet_ReShowComPort", [&] {
        // Without a port directory the list is built from no ports at all.
        choice_ = BuildPortChoice(ctx_.ports ? ctx_.ports->ListPorts() : std::vector<int>{}, portToShow);
        PortID = choice_.portId;
        // Beside each "COM" number the device behind it, so the cable can be told apart.
        QStringList texts;
        for (const std::string& item : choice_.items) {
            // Four spaces separate the COM item from its description; an item without a
            // description is shown bare.
            const std::string about = ctx_.ports ? ctx_.ports->Describe(PortIdOfItem(item), ctx_.settings.LanguageIndex) : "";
            texts << Qs(about.empty() ? item : item + "    " + about);
        }
        QStringList current;
        for (int i = 0; i < combo_->count(); ++i) current << combo_->itemText(i);
        // An unchanged list is left alone, so an open drop-down stays open.
        if (texts == current && combo_->currentIndex() == choice_.selected) return;
        // Signals are blocked so that clearing and refilling the box does not run the
        // index-changed handler and overwrite choice_ with a passing index.
        const QSignalBlocker quiet(combo_);
        combo_->clear();
        combo_->addItems(texts);
        combo_->setCurrentIndex(choice_.selected);
    });
}

// The cable check of the port shown in the list; the list stays as it is meanwhile.
void FrmComSet::CommandCheckCable_Click() {
    // Stopped so that the list is not rebuilt behind the modal check.
    timer_->stop();
    {
        // Scoped so that the check window, and any probe it holds, is gone before the refresh
        // starts again.
        FrmCableCheck check(ctx_, PortID, this);
        check.exec();
    }
    timer_->start();
}

void FrmComSet::CommandOK_Click() {
    RunTrapped(*ctx_.prompter, "FrmComSet_CommandOK_Click", [&] {
        ConfirmPortChoice(ctx_.settings, choice_);
    });
    accept();
}

}  // namespace zb::ui
