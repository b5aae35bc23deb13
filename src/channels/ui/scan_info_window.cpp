/*
 * Builds a window of seven labelled drop-down lists bound to the open document's ScanInfo record,
 * and writes each pick straight into that record. The constructor fills the lists, sets the texts,
 * then ShowData selects each stored value through SelectIndex or SelectText. Both of those run
 * ListClicked just as a user pick does, so loading the window also writes the shown values back.
 * ListClicked is the only place that writes. Picking a priority rebuilds the revert list,
 * reselects a revert value that fits the new priority, and enables or disables the
 * priority-channel and look-back lists.
 */
#include "channels/ui/scan_info_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/messages.h"
#include "base/ui/ui_layout.h"
#include "base/ui/ui_text.h"
#include "channels/scan_info_rules.h"
#include "channels/scan_info_texts.h"
#include "codeplug/records.h"

namespace zb {
namespace {

using ui::Qs;
using ui::Tr;

// Positions in lists_ and labels_, in the same order as the object names Combo1_0 to Combo1_6.
enum ScanList { kPriority, kPriorityChannel, kLookBackA, kLookBackB, kRevert, kDropout, kTxDwell };

}  // namespace

FrmScanInfo::FrmScanInfo(Codeplug& doc, const Settings& settings, QWidget* parent)
    : QWidget(parent), doc_(doc), settings_(settings) {
    setObjectName("FrmScanInfo");
    auto* grid = new QGridLayout;
    for (int k = 0; k < static_cast<int>(lists_.size()); ++k) {
        labels_[k] = new QLabel(this);
        labels_[k]->setObjectName(QString("Label1_%1").arg(k));
        labels_[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lists_[k] = new QComboBox(this);
        lists_[k]->setObjectName(QString("Combo1_%1").arg(k));
        lists_[k]->setMinimumWidth(160);
        labels_[k]->setBuddy(lists_[k]);
        // activated fires only for picks by the user, not for setCurrentIndex, so any selection
        // made in code must call ListClicked itself, as SelectIndex and SelectText do.
        connect(lists_[k], &QComboBox::activated, this, [this, k] { ListClicked(k); });
        grid->addWidget(labels_[k], k, 0);
        grid->addWidget(lists_[k], k, 1);
    }
    closeButton_ = new QPushButton(this);
    closeButton_->setObjectName("CommandClose");
    connect(closeButton_, &QPushButton::clicked, this, &FrmScanInfo::CloseWindow);
    helpButton_ = new QPushButton(this);
    helpButton_->setObjectName("CommandHelp");
    helpButton_->hide();
    auto* buttons = ui::RightButtonRow({closeButton_, helpButton_});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(buttons);

    // Order matters: the lists must hold their items before ShowData selects in them.
    // ApplyLanguage sets only the title, labels and buttons; the item texts come from FillLists.
    FillLists();
    ApplyLanguage();
    ShowData();
}

void FrmScanInfo::ApplyLanguage() {
    setWindowTitle(Tr(settings_, scantext::Caption));
    for (int k = 0; k < static_cast<int>(labels_.size()); ++k) {
        labels_[k]->setText(Tr(settings_, scantext::Labels[k]));
    }
    closeButton_->setText(Tr(settings_, msg::CloseButton));
    helpButton_->setText(Tr(settings_, msg::HelpButton));
}

void FrmScanInfo::FillLists() {
    QComboBox* channel = lists_[kPriorityChannel];
    channel->clear();
    // Item 0 stands for no priority channel, so the item index of the numbers 1 and up equals the
    // channel number.
    channel->addItem(Tr(settings_, scantext::NoChannel));
    for (int n = 1; n < kPriorityChannelItems; ++n) channel->addItem(QString::number(n));
    for (int k : {kLookBackA, kLookBackB}) {
        lists_[k]->clear();
        // Look-back item i is stored as i + 1: a stored 1 shows as item 0.
        for (int i = 0; i < kLookBackItems; ++i) lists_[k]->addItem(Qs(LookBackTimeText(i)));
    }
    for (int k : {kDropout, kTxDwell}) {
        lists_[k]->clear();
        // Delay items show their own index, which is stored unchanged.
        for (int i = 0; i < kDelayItems; ++i) lists_[k]->addItem(QString::number(i));
    }
    lists_[kPriority]->clear();
    for (const TextTable& item : scantext::PriorityItems)
        lists_[kPriority]->addItem(Tr(settings_, item));
}

// The revert list holds only the texts allowed for this priority, so an item's index is not its
// stored value; revert values are selected and read back by text.
void FrmScanInfo::RevertRule(int priority) {
    QComboBox* list = lists_[kRevert];
    list->clear();
    for (int value : RevertChoices(priority))
        list->addItem(Tr(settings_, scantext::RevertTexts[value]));
}

void FrmScanInfo::EnableRule(int priority) {
    const ScanListsEnabled enabled = ScanEnableRule(priority);
    lists_[kPriorityChannel]->setEnabled(enabled.priorityChannel);
    lists_[kLookBackA]->setEnabled(enabled.lookBackTimes);
    lists_[kLookBackB]->setEnabled(enabled.lookBackTimes);
}

void FrmScanInfo::ShowData() {
    // Each SelectIndex runs ListClicked, which rewrites the live record (a priority pick even
    // rewrites RevertChannel), so the copy keeps the values as loaded for the lists shown after
    // it.
    const ScanInfoRecord copy = doc_.Data.OptionSettings.ScanInfo;
    const ScanInfoRecord& scan = doc_.Data.OptionSettings.ScanInfo;
    SelectIndex(kPriority, copy.Priority);
    // A stored kNoPriorityChannel shows as item 0; any index outside the list falls back to item 0
    // in SelectIndex.
    SelectIndex(kPriorityChannel, copy.PriorityChannel == kNoPriorityChannel ? 0 : copy.PriorityChannel);
    // A stored 0 gives index -1, which falls back to item 0, and ListClicked then stores 1.
    SelectIndex(kLookBackA, copy.LookBackTimeA - 1);
    SelectIndex(kLookBackB, copy.LookBackTimeB - 1);
    RevertRule(scan.Priority);
    // The revert value as the priority brought it into form (a value that did not fit the
    // priority is not in the list).
    const int revert = scan.RevertChannel;
    // A revert value outside the text table selects an empty text. That matches no item unless one
    // item is empty, so item 0 is chosen.
    SelectText(kRevert, revert >= 0 && revert < kRevertTextCount
                            ? Tr(settings_, scantext::RevertTexts[revert])
                            : QString());
    SelectIndex(kDropout, copy.DropoutDelayTime);
    SelectIndex(kTxDwell, copy.TxDwellTime);
    // Runs after every list is selected, using the priority as ListClicked stored it.
    EnableRule(scan.Priority);
}

// An empty list gets no selection and no write. An index out of range picks item 0 (index 9 in a
// list of 4 gives 0), and ListClicked then stores that item's value.
void FrmScanInfo::SelectIndex(int list, int index) {
    QComboBox* combo = lists_[list];
    if (combo->count() == 0) {
        combo->setCurrentIndex(-1);
        return;
    }
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : 0);
    ListClicked(list);
}

void FrmScanInfo::SelectText(int list, const QString& text) {
    QComboBox* combo = lists_[list];
    if (combo->count() == 0) {
        combo->setCurrentIndex(-1);
        return;
    }
    // Only an exact text match counts; no match selects item 0.
    const int index = combo->findText(text, Qt::MatchExactly);
    combo->setCurrentIndex(index < 0 ? 0 : index);
    ListClicked(list);
}

void FrmScanInfo::ListClicked(int list) {
    ScanInfoRecord& scan = doc_.Data.OptionSettings.ScanInfo;
    // Index -1 (no selection) writes nothing.
    const int index = lists_[list]->currentIndex();
    if (index < 0) return;
    const auto value = static_cast<int16_t>(index);
    switch (list) {
        case kPriority:
            scan.Priority = value;
            // Rebuilds the revert choices for the new priority, then selects the value
            // RevertAfterPriority derives from the priority and the current RevertChannel;
            // SelectText runs ListClicked(kRevert), which stores it.
            RevertRule(index);
            SelectText(kRevert,
                       Tr(settings_,
                          scantext::RevertTexts[RevertAfterPriority(index, scan.RevertChannel)]));
            EnableRule(index);
            break;
        case kPriorityChannel:
            scan.PriorityChannel = index == 0 ? static_cast<int16_t>(kNoPriorityChannel) : value;
            break;
        case kLookBackA: scan.LookBackTimeA = static_cast<int16_t>(index + 1); break;
        case kLookBackB: scan.LookBackTimeB = static_cast<int16_t>(index + 1); break;
        case kRevert: {
            const QString text = lists_[kRevert]->currentText();
            // Maps the shown text back to its value by comparing it with every translated revert
            // text. With no match RevertChannel keeps its value; with two equal texts the later
            // value wins.
            for (int v = 0; v < kRevertTextCount; ++v) {
                if (text == Tr(settings_, scantext::RevertTexts[v]))
                    scan.RevertChannel = static_cast<int16_t>(v);
            }
            break;
        }
        case kDropout: scan.DropoutDelayTime = value; break;
        case kTxDwell: scan.TxDwellTime = value; break;
        default: break;
    }
}

void FrmScanInfo::CloseWindow() {
    // Inside an MDI area the frame is closed, so it is not left behind empty; otherwise the widget
    // closes itself.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        sub->close();
    } else {
        close();
    }
}

FrmScanInfo* CreateScanInfoWindow(Codeplug& doc, const Settings& settings, QWidget* parent) {
    // With a parent the window is owned by that parent under Qt's ownership rules; without one the
    // caller owns it.
    return new FrmScanInfo(doc, settings, parent);
}

}  // namespace zb
