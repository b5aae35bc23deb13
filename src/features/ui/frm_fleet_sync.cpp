/*
 * Builds the FleetSync window: a settings tab with five lists and a side-tone check box, and a
 * list tab whose RowListGrid edits fleet and ID cells. The constructor fills and shows the lists
 * before it connects the change signals, so showing stores nothing. Each list change goes through
 * StoreList. Own fleet and own ID go through ChooseOwnFleet / ChooseOwnId, whose OwnPairView
 * result ApplyOwnPair shows and keeps in ownPair_ for the next choice. StoreCell writes grid cells
 * and returns the text the cell should then show.
 */
#include "features/ui/frm_fleet_sync.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "base/messages.h"
#include "base/trapped.h"
#include "base/ui/child_window.h"
#include "base/ui/ui_layout.h"
#include "base/ui/ui_text.h"
#include "features/fleet_sync_texts.h"
#include "features/ui/row_list_grid.h"
#include "features/ui/symbol_key_filter.h"

namespace zb::ui {
namespace {

// These are positions in lists_, matching the Combo1_k names and the order of
// fleettext::ListCaptions.
enum FleetList { kOwnFleet, kOwnId, kBaudRate, kModulationDelay, kMessageTimer };

// Numbers(1, 3) gives "1", "2", "3", so the item at index i reads first + i.
QStringList Numbers(int first, int last) {
    QStringList items;
    items.reserve(last - first + 1);
    for (int n = first; n <= last; ++n) items << QString::number(n);
    return items;
}

// Grid column 1 holds the fleet and any other column holds the ID; the code here only asks for
// columns 1 and 2.
FleetColumn ColumnOf(int col) { return col == 1 ? FleetColumn::Fleet : FleetColumn::Id; }

}  // namespace

FrmFleetSync::FrmFleetSync(const FeatureWindowContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    setObjectName("FrmFleetSync");
    setWindowTitle(Tr(ctx_, fleettext::Caption));
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("TabStrip1");
    tabs_->addTab(BuildSettingsTab(), Tr(ctx_, fleettext::Tabs[0]));
    tabs_->addTab(BuildListTab(), Tr(ctx_, fleettext::Tabs[1]));

    const CloseHelpButtons buttons = MakeCloseHelpButtons(ctx_.settings, this);
    close_ = buttons.close;
    help_ = buttons.help;
    connect(close_, &QPushButton::clicked, this, [this] { CloseChildWindow(this); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addLayout(RightButtonRow({close_, help_}));

    // Filled and shown before the connects below, so the first display never reaches StoreList.
    RunTrapped(*ctx_.prompter, "FrmFleetSync_Form_Load", [&] {
        FillLists();
        ShowData();
    });
    // Programmatic index changes in FillLists, ShowData and ApplyOwnPair run under QSignalBlocker,
    // so only user changes store.
    for (int k = 0; k < kListCount; ++k)
        connect(lists_[k], &QComboBox::currentIndexChanged, this, [this, k] { StoreList(k); });
    // clicked fires only on a user toggle, not on setChecked in ShowData, so no blocker is needed.
    connect(sideTone_, &QCheckBox::clicked, this, [this](bool on) {
        ctx_.doc.Data.OptionSettings.FleetSyncSettings.PttIdSideTone = on ? 1 : 0;
    });
}

QWidget* FrmFleetSync::BuildSettingsTab() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    for (int k = 0; k < kListCount; ++k) {
        lists_[k] = new QComboBox;
        lists_[k]->setObjectName(QStringLiteral("Combo1_%1").arg(k));
        lists_[k]->setMinimumWidth(110);
        lists_[k]->setMaxVisibleItems(20);
        // Thousands of items: a plain string model, and a width that does not measure each.
        lists_[k]->setModel(new QStringListModel(lists_[k]));
        lists_[k]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        lists_[k]->setMinimumContentsLength(6);
        labels_[k] = new QLabel(Tr(ctx_, fleettext::ListCaptions[static_cast<std::size_t>(k)]));
        labels_[k]->setObjectName(QStringLiteral("Label1_%1").arg(k));
        labels_[k]->setBuddy(lists_[k]);
        grid->addWidget(labels_[k], k, 0);
        grid->addWidget(lists_[k], k, 1);
    }
    sideTone_ = new QCheckBox(Tr(ctx_, fleettext::PttIdSideTone));
    sideTone_->setObjectName("Check1_0");
    grid->addWidget(sideTone_, kListCount, 0, 1, 2);
    grid->setRowStretch(kListCount + 1, 1);
    return page;
}

QWidget* FrmFleetSync::BuildListTab() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    // The grid has kFleetListRows rows and two editable columns. Its edit box is limited to
    // kFleetBoxWidth characters and filtered by FleetListKey.
    fleetList_ = new RowListGrid(kFleetListRows, 2);
    fleetList_->Box()->setMaxLength(kFleetBoxWidth);
    new SymbolKeyFilter(fleetList_->Box(), &FleetListKey);
    QStringList headings;
    for (const TextTable& h : fleettext::ListHeadings) headings << Tr(ctx_, h);
    fleetList_->SetHeadings(headings);
    // The edit box starts from FleetBoxText of the stored value. This can differ from the cell's
    // display text, which FleetCellText makes.
    fleetList_->boxTextOf = [this](int row, int col) {
        const FleetColumn column = ColumnOf(col);
        return Qs(FleetBoxText(column, FleetListValue(ctx_.doc.Data.OptionSettings, row, column)));
    };
    // The returned string is what StoreCell says the cell should display after the edit.
    fleetList_->commit = [this](int row, int col, const QString& text) { return StoreCell(row, col, text); };
    layout->addWidget(fleetList_, 0, Qt::AlignHCenter);
    layout->addStretch();
    return page;
}

void FrmFleetSync::FillLists() {
    auto fill = [](QComboBox* list, const QStringList& items) {
        const QSignalBlocker quiet(list);
        // The cast holds because BuildSettingsTab gave each list a QStringListModel. Setting the
        // whole list in one call avoids adding thousands of items one by one.
        static_cast<QStringListModel*>(list->model())->setStringList(items);
        list->setCurrentIndex(-1);
    };
    fill(lists_[kOwnFleet], Numbers(kFleetFirst, kFleetLast));
    fill(lists_[kOwnId], Numbers(kIdFirst, kIdLast));
    fill(lists_[kBaudRate], {QString::fromLatin1(fleettext::BaudItems[0]), QString::fromLatin1(fleettext::BaudItems[1])});
    fill(lists_[kModulationDelay], Numbers(0, kModulationDelayItems - 1));
    QStringList timer = Numbers(0, kMessageTimerItems - 1);
    // Item 0 of the message timer reads Off instead of "0"; the stored value is still the index.
    timer.front() = Tr(ctx_, fleettext::Off);
    fill(lists_[kMessageTimer], timer);
}

// Showing stores nothing (see FrmDTMF::ShowData).
void FrmFleetSync::ShowData() {
    const FleetSyncSettingsRecord& f = ctx_.doc.Data.OptionSettings.FleetSyncSettings;
    // Own fleet and own ID are shown through ShowOwnPair's view, because a blank first item can
    // shift their indices.
    ApplyOwnPair(ShowOwnPair(f));
    const std::pair<int, int32_t> shown[] = {
        {kBaudRate, f.BaudRate}, {kModulationDelay, f.ModulationDelay}, {kMessageTimer, f.MessageModeTimer}};
    for (const auto& [list, value] : shown) {
        const QSignalBlocker quiet(lists_[list]);
        const int count = lists_[list]->count();
        // A stored value outside the list shows index 0 without being stored. For example, 5 with
        // two baud items shows item 0, since signals are blocked.
        lists_[list]->setCurrentIndex(value >= 0 && value < count ? static_cast<int>(value) : 0);
    }
    sideTone_->setChecked(f.PttIdSideTone != 0);
    const QString all = Tr(ctx_, fleettext::All);
    // Rows run from 1 to kFleetListRows; columns 1 and 2 are fleet and ID.
    for (int row = 1; row <= kFleetListRows; ++row) {
        for (int col = 1; col <= 2; ++col) {
            const int32_t value = FleetListValue(ctx_.doc.Data.OptionSettings, row, ColumnOf(col));
            fleetList_->SetCellText(row, col, Qs(FleetCellText(ColumnOf(col), value, Std(all))));
        }
    }
}

void FrmFleetSync::ApplyOwnPair(const OwnPairView& view) {
    // Compares the new view with ownPair_ and adds or removes the blank item 0 on both lists
    // together. For example, going from no blank to blankItems inserts "" at 0 and shifts every
    // index by one.
    for (QComboBox* list : {lists_[kOwnFleet], lists_[kOwnId]}) {
        const QSignalBlocker quiet(list);
        const bool hasBlank = ownPair_.blankItems;
        if (view.blankItems && !hasBlank) list->insertItem(0, QString());
        if (!view.blankItems && hasBlank) list->removeItem(0);
    }
    // ownPair_ must still hold the old view during the loop above. It is updated before the
    // indices are set, and later StoreList calls pass it on.
    ownPair_ = view;
    const QSignalBlocker quietFleet(lists_[kOwnFleet]);
    const QSignalBlocker quietId(lists_[kOwnId]);
    lists_[kOwnFleet]->setCurrentIndex(view.fleetIndex);
    lists_[kOwnId]->setCurrentIndex(view.idIndex);
}

void FrmFleetSync::StoreList(int list) {
    RunTrapped(*ctx_.prompter, "FrmFleetSync_Combo1_Change", [&] {
        FleetSyncSettingsRecord& f = ctx_.doc.Data.OptionSettings.FleetSyncSettings;
        const int index = lists_[list]->currentIndex();
        // An index of -1 means no selection, as after FillLists, and nothing is stored.
        if (index < 0) return;
        switch (list) {
            case kOwnFleet: ApplyOwnPair(ChooseOwnFleet(f, ownPair_, index)); break;
            case kOwnId: ApplyOwnPair(ChooseOwnId(f, ownPair_, index)); break;
            case kBaudRate: f.BaudRate = static_cast<int16_t>(index); break;
            case kModulationDelay: f.ModulationDelay = index; break;
            case kMessageTimer: f.MessageModeTimer = index; break;
            default: break;
        }
    });
}

QString FrmFleetSync::StoreCell(int row, int col, const QString& text) {
    OptionSettingsRecord& settings = ctx_.doc.Data.OptionSettings;
    const FleetColumn column = ColumnOf(col);
    RunTrapped(*ctx_.prompter, "FrmFleetSync_Text1_LostFocus", [&] {
        // For text that FleetBoxValue cannot read, the stored cell stays as it is and an
        // invalid-data message is shown.
        if (const auto value = FleetBoxValue(column, Std(text))) {
            StoreFleetListCell(settings, row, column, *value);
        } else {
            ctx_.prompter->Show(Text(ctx_.settings, msg::InvalidData), Icon::Critical);
        }
    });
    // The result is built from the stored value, not the typed text, so a refused entry shows the
    // old value again.
    return Qs(FleetCellText(column, FleetListValue(settings, row, column), Std(Tr(ctx_, fleettext::All))));
}

void FrmFleetSync::CommitPendingEdits() { fleetList_->CommitEdit(); }

void FrmFleetSync::closeEvent(QCloseEvent* event) {
    // An open cell edit is stored before the window goes.
    CommitPendingEdits();
    QWidget::closeEvent(event);
}

}  // namespace zb::ui
