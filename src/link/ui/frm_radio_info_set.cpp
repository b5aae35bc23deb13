/*
 * Edits the model record info_ in place and, when a radio link is attached, reads or writes it on
 * the radio. ShowRecord fills the model and band lists and the serial and version boxes from
 * info_. Write normalizes the version, stores all four values into info_, then asks the radio to
 * write. SetRadioCommands attaches or detaches the link and enables Read and Write only when it
 * reports Available. Time Sync fills the serial box from today's date, or from fixedToday_ when
 * set.
 */
#include "link/ui/frm_radio_info_set.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "base/messages.h"
#include "base/trapped.h"
#include "base/ui/list_ops.h"
#include "base/ui/radio_text_guard.h"
#include "base/ui/title_room.h"
#include "base/ui/ui_text.h"
#include "codeplug/calendar.h"
#include "codeplug/identity.h"
#include "codeplug/records.h"
#include "codeplug/text_util.h"
#include "codeplug/ui/radio_text_codec.h"
#include "link/radio_commands.h"
#include "link/radio_info.h"

namespace zb::ui {
namespace {

constexpr TextTable kCaption{"Set Radio Information", "设置对讲机信息"};
constexpr TextTable kLabels[4] = {
    {"Model Type", "机型类型"}, {"Frequency", "频率"}, {"Serial Number", "序号"}, {"版本", "版本"}};
constexpr TextTable kRead{"&Read", "读出(&R)"};
constexpr TextTable kWrite{"&Write", "写入(&W)"};
constexpr TextTable kTimeSync{"&Time Sync", "时间同步(&T)"};

// The boxes take 7-bit characters only, NUL excepted.
bool IsSevenBitChar(char32_t code) { return code != 0 && code <= 127; }

}  // namespace

FrmRadioInfoSet::FrmRadioInfoSet(const Settings& settings, Prompter*& prompter, ModelInfoRecord& info,
                                 const std::optional<CalendarDate>& fixedToday, QWidget* parent)
    : QDialog(parent), settings_(settings), prompter_(prompter), info_(info), fixedToday_(fixedToday),
      read_(new QPushButton), write_(new QPushButton),
      timeSync_(new QPushButton), close_(new QPushButton), help_(new QPushButton) {
    setObjectName("FrmRadioInfoSet");
    auto* grid = new QGridLayout(this);
    // Labels fill rows 0 to 3. The lists take rows 0 and 1 (model type, frequency), and the boxes
    // take rows 2 and 3 (serial, version).
    for (int i = 0; i < 4; ++i) {
        labels_[i] = new QLabel;
        labels_[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        grid->addWidget(labels_[i], i, 0);
    }
    for (int i = 0; i < 2; ++i) {
        lists_[i] = new QComboBox;
        lists_[i]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        grid->addWidget(lists_[i], i, 1);
        boxes_[i] = new QLineEdit;
        boxes_[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        GuardRadioText(boxes_[i], IsSevenBitChar);
        grid->addWidget(boxes_[i], i + 2, 1);
    }
    // The serial box takes at most 10 characters and the version box at most 5.
    boxes_[0]->setMaxLength(10);
    boxes_[1]->setMaxLength(5);
    read_->setObjectName("CommandRead");
    write_->setObjectName("CommandWrite");
    timeSync_->setObjectName("CommandTimeSync");
    close_->setObjectName("CommandClose");
    help_->setObjectName("CommandHelp");
    help_->hide();
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {read_, write_, timeSync_, close_, help_}) buttons->addWidget(b);
    grid->addLayout(buttons, 4, 0, 1, 2);

    // Changing the model selection rebuilds the band list.
    connect(lists_[0], &QComboBox::currentIndexChanged, this, &FrmRadioInfoSet::FillBandList);
    connect(timeSync_, &QPushButton::clicked, this, &FrmRadioInfoSet::CommandTimeSync_Click);
    connect(write_, &QPushButton::clicked, this, &FrmRadioInfoSet::CommandWrite_Click);
    connect(read_, &QPushButton::clicked, this, &FrmRadioInfoSet::CommandRead_Click);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
    // The version is normalized when editing finishes, not only on Write.
    connect(boxes_[1], &QLineEdit::editingFinished, this,
            [this] { boxes_[1]->setText(Qs(NormalizeVersionText(Std(boxes_[1]->text())))); });
    ApplyLanguage();
    ShowRecord();
    // The dialog starts with no link, so Read and Write stay disabled until SetRadioCommands gets
    // an available one.
    SetRadioCommands(nullptr);
}

void FrmRadioInfoSet::ApplyLanguage() {
    setWindowTitle(Tr(settings_, kCaption));
    MakeRoomForTitle(*this);
    for (int i = 0; i < 4; ++i) labels_[i]->setText(Tr(settings_, kLabels[i]));
    read_->setText(Tr(settings_, kRead));
    write_->setText(Tr(settings_, kWrite));
    timeSync_->setText(Tr(settings_, kTimeSync));
    close_->setText(Tr(settings_, msg::CloseButton));
    help_->setText(Tr(settings_, msg::HelpButton));
}

void FrmRadioInfoSet::SetRadioCommands(RadioCommands* radio) {
    radio_ = radio;
    // A null or unavailable link disables Read and Write. Time Sync and Close stay enabled.
    const bool on = radio_ != nullptr && radio_->Available();
    read_->setEnabled(on);
    write_->setEnabled(on);
}

// The maker's model tables are not part of this program: the list holds the record's type.
void FrmRadioInfoSet::ShowRecord() {
    RunTrapped(*prompter_, "FrmRadioInfoSet_ShowData", [&] {
        const ModelInfoRecord& m = info_;
        {
            // Signals are blocked so that refilling the list does not fire FillBandList midway.
            // FillBandList is called explicitly afterwards.
            const QSignalBlocker quiet(lists_[0]);
            lists_[0]->clear();
            const QString type = Qs(ShownModelType(m));
            // An empty type leaves the list empty with index -1.
            if (!type.isEmpty()) lists_[0]->addItem(type);
            lists_[0]->setCurrentIndex(lists_[0]->count() > 0 ? 0 : -1);
        }
        FillBandList();
        SelectListText(lists_[1], Qs(BandTextOf(m.RadioBandCode)));
        boxes_[0]->setText(FromRadioText(CleanText(m.SerialNumber)));
        boxes_[1]->setText(FromRadioText(CleanText(m.VersionText)));
    });
}

void FrmRadioInfoSet::FillBandList() {
    // Signals are blocked so that rebuilding the list fires no selection changes.
    const QSignalBlocker quiet(lists_[1]);
    const QString shown = lists_[1]->currentText();
    lists_[1]->clear();
    lists_[1]->addItem(Qs(kStandardBandText));
    lists_[1]->addItem(Qs(kWideBandText));
    // The shown band is kept across the rebuild when it is still present. Otherwise findText gives
    // -1 and max turns it into 0; for example, an empty list falls back to the standard band.
    lists_[1]->setCurrentIndex(std::max(0, lists_[1]->findText(shown)));
}

void FrmRadioInfoSet::CommandTimeSync_Click() {
    // Only the serial box changes; info_ is updated only on Write.
    boxes_[0]->setText(Qs(TimeSyncText(Today(fixedToday_))));
}

void FrmRadioInfoSet::CommandWrite_Click() {
    RunTrapped(*prompter_, "FrmRadioInfoSet_CommandWrite_Click", [&] {
        // The version is normalized before storing, so the box and info_ agree.
        boxes_[1]->setText(Qs(NormalizeVersionText(Std(boxes_[1]->text()))));
        // info_ is changed even when no radio is attached.
        StoreRadioInfo(info_, Std(lists_[0]->currentText()), Std(lists_[1]->currentText()),
                       ToRadioText(boxes_[0]->text()), ToRadioText(boxes_[1]->text()));
        // Availability is checked again at click time, because it may have changed since
        // SetRadioCommands.
        if (radio_ != nullptr && radio_->Available()) radio_->WriteRadioInfo();
    });
}

void FrmRadioInfoSet::CommandRead_Click() {
    RunTrapped(*prompter_, "FrmRadioInfoSet_CommandRead_Click", [&] {
        // Reading does nothing without an available link.
        if (radio_ != nullptr && radio_->Available()) radio_->ReadRmgData(false);
    });
}

}  // namespace zb::ui
