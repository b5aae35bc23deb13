/*
 * Edits doc.Data.OptionSettings.ResetSelect through four label-and-list pairs keyed 23 to 26, each
 * key mapping to slot k - 23. The lists keyed 23 and 25 choose a group, and each one fills the
 * channel list keyed one higher. ListClick writes every change straight into the document.
 * FillGroupLists must run before ShowData, which selects the stored values and then calls
 * ListClick on both group lists. ReshowByCh repeats this step when the caller asks.
 */
#include "channels/ui/frm_reset_mode.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "base/messages.h"
#include "base/trapped.h"
#include "base/ui/child_window.h"
#include "base/ui/list_ops.h"
#include "base/ui/ui_layout.h"
#include "base/ui/ui_text.h"
#include "channels/reset_mode_rules.h"
#include "codeplug/records.h"

namespace zb::ui {
namespace {

// Keys 23 and 25 are the group lists; keys 24 and 26 are their channel lists.
bool IsGroupList(int k) { return k == 23 || k == 25; }

}  // namespace

// prompter is a reference to a pointer, so each handler uses whatever pointer it holds at the
// moment it runs.
FrmResetMode::FrmResetMode(Codeplug& doc, const Settings& settings, Prompter*& prompter,
                           QWidget* parent)
    : QWidget(parent),
      doc_(doc),
      settings_(settings),
      prompter_(prompter),
      close_(new QPushButton),
      help_(new QPushButton) {
    setObjectName("FrmResetMode");
    auto* grid = new QGridLayout(this);
    for (int i = 0; i < 4; ++i) {
        const int k = 23 + i;
        labels_[i] = new QLabel;
        labels_[i]->setObjectName(QStringLiteral("Label1_%1").arg(k));
        labels_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lists_[i] = new QComboBox;
        lists_[i]->setObjectName(QStringLiteral("Combo1_%1").arg(k));
        lists_[i]->setMinimumContentsLength(4);
        grid->addWidget(labels_[i], i, 0);
        grid->addWidget(lists_[i], i, 1);
        // Every change of a list's current item runs ListClick with that list's key.
        connect(lists_[i], &QComboBox::currentIndexChanged, this, [this, k] { ListClick(k); });
    }
    grid->setHorizontalSpacing(7);  // about 100 twips between label and list
    close_->setObjectName("CommandClose");
    help_->setObjectName("CommandHelp");
    auto* buttons = RightButtonRow({close_, help_});
    grid->addLayout(buttons, 4, 0, 1, 2);
    connect(close_, &QPushButton::clicked, this, [this] { CloseChildWindow(this); });

    help_->hide();
    FillGroupLists();
    ApplyLanguage();
    ShowData();
}

void FrmResetMode::ApplyLanguage() {
    setWindowTitle(Tr(settings_, kResetModeCaption));
    for (int i = 0; i < 4; ++i) labels_[i]->setText(Tr(settings_, kResetModeLabels[i]));
    close_->setText(Tr(settings_, msg::CloseButton));
    help_->setText(Tr(settings_, msg::HelpButton));
}

// When rIsGroupValid is true, the group lists are rebuilt before the stored values are shown; when
// it is false, the values are only reselected.
void FrmResetMode::ReshowByCh(bool rIsGroupValid) {
    RunTrapped(*prompter_, "FrmResetMode_ReshowByCh", [&] {
        if (rIsGroupValid) FillGroupLists();
        ShowData();
    });
}

void FrmResetMode::FillGroupLists() {
    for (int band = 0; band < 2; ++band) {
        QComboBox* list = List(band == 0 ? 23 : 25);
        // Signals are blocked so that clearing and refilling the list does not run ListClick and
        // write into the document.
        const QSignalBlocker quiet(list);
        list->clear();
        for (int n : ResetGroupItems(doc_, band)) list->addItem(QString::number(n));
    }
}

void FrmResetMode::ShowData() {
    auto& reset = doc_.Data.OptionSettings.ResetSelect;
    SelectListText(List(23), QString::number(reset[0]));
    // Slot 2 is stored 10 higher than it is shown: a stored 13 selects 3, and ListClick(25) adds
    // the 10 back.
    SelectListText(List(25), QString::number(reset[2] - 10));
    // These are called directly because the group lists were filled with signals blocked, and
    // selecting may leave an index unchanged; this is what fills the channel lists.
    ListClick(23);
    ListClick(25);
}

// A band without a valid group has nothing to choose: its selection is left as it is and
// its channel list stays empty, so no group outside the band is ever stored.
void FrmResetMode::ListClick(int k) {
    RunTrapped(*prompter_, "FrmResetMode_Combo1_Click", [&] {
        auto& reset = doc_.Data.OptionSettings.ResetSelect;
        QComboBox* list = List(k);
        if (!IsGroupList(k)) {
            // A channel list is read into its slot, with 0 as the fallback.
            if (list->count() > 0) ListNumberOr(list, reset[k - 23], 0);
            return;
        }
        QComboBox* channels = List(k + 1);
        if (list->count() == 0 || list->currentIndex() < 0) {
            const QSignalBlocker quiet(channels);
            channels->clear();
            return;
        }
        // The group is read into its slot, and for key 25 it is then raised by 10, so choosing 3
        // stores 13.
        ListNumberOr(list, reset[k - 23], 0);
        if (k == 25) reset[2] = static_cast<int16_t>(reset[2] + 10);
        {
            const QSignalBlocker quiet(channels);
            channels->clear();
            // The channel list is rebuilt, with signals blocked, from the chosen group's channel
            // numbers in sorted order.
            for (int n : SortedChannelNumbers(doc_, reset[k - 23]))
                channels->addItem(QString::number(n));
        }
        // The stored channel is selected if the list has it, and the slot is then read back from
        // the list, so it matches what the list shows.
        SelectListText(channels, QString::number(reset[k + 1 - 23]));
        ListNumberOr(channels, reset[k + 1 - 23], 0);
    });
}

}  // namespace zb::ui
