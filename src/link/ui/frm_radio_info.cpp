/*
 * Shows the model type, band and serial number in three read-only rows with a Close button; the
 * help button is hidden. The constructor builds the rows, sets the captions, and fills the boxes
 * once from the record it is given. The record and prompter are not kept, so later changes to the
 * record do not appear here.
 */
#include "link/ui/frm_radio_info.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "base/messages.h"
#include "base/trapped.h"
#include "base/ui/title_room.h"
#include "base/ui/ui_layout.h"
#include "base/ui/ui_text.h"
#include "codeplug/identity.h"
#include "codeplug/records.h"
#include "codeplug/text_util.h"
#include "codeplug/ui/radio_text_codec.h"
#include "link/radio_info.h"

namespace zb::ui {
namespace {

constexpr TextTable kCaption{"Radio Information", "对讲机信息"};
constexpr TextTable kLabels[3] = {{"Model Type", "机型类型"}, {"Frequency", "频率"}, {"Serial Number", "序号"}};

}  // namespace

FrmRadioInfo::FrmRadioInfo(const Settings& settings, Prompter& prompter, const ModelInfoRecord& info,
                           QWidget* parent)
    : QDialog(parent), settings_(settings), close_(new QPushButton), help_(new QPushButton) {
    setObjectName("FrmRadioInfo");
    auto* grid = new QGridLayout(this);
    // Row i holds label i in column 0 and box i in column 1. The boxes are read-only and have no
    // context menu.
    for (int i = 0; i < 3; ++i) {
        labels_[i] = new QLabel;
        labels_[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        boxes_[i] = new QLineEdit;
        boxes_[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        boxes_[i]->setReadOnly(true);
        boxes_[i]->setContextMenuPolicy(Qt::NoContextMenu);
        grid->addWidget(labels_[i], i, 0);
        grid->addWidget(boxes_[i], i, 1);
    }
    close_->setObjectName("CommandClose");
    help_->setObjectName("CommandHelp");
    help_->hide();
    auto* buttons = RightButtonRow({close_, help_});
    // The button row spans both columns in row 3, below the three data rows.
    grid->addLayout(buttons, 3, 0, 1, 2);
    setMinimumWidth(320);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
    ApplyLanguage();
    ShowRecord(prompter, info);
}

void FrmRadioInfo::ApplyLanguage() {
    setWindowTitle(Tr(settings_, kCaption));
    MakeRoomForTitle(*this);
    for (int i = 0; i < 3; ++i) labels_[i]->setText(Tr(settings_, kLabels[i]));
    close_->setText(Tr(settings_, msg::CloseButton));
    help_->setText(Tr(settings_, msg::HelpButton));
}

void FrmRadioInfo::ShowRecord(Prompter& prompter, const ModelInfoRecord& info) {
    RunTrapped(prompter, "FrmRadioInfo_ShowData", [&] {
        // Each value is derived: the model type through ShownModelType, and the band text from
        // RadioBandCode.
        boxes_[0]->setText(Qs(ShownModelType(info)));
        boxes_[1]->setText(Qs(BandTextOf(info.RadioBandCode)));
        // The serial is cleaned with CleanText, then converted with FromRadioText for display.
        boxes_[2]->setText(FromRadioText(CleanText(info.SerialNumber)));
    });
}

}  // namespace zb::ui
