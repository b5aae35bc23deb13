/*
 * Fills a read-only table with the document's test frequencies, one row for each entry in use.
 * Each row holds a running number from 1, the channel number, and the stored receive and transmit
 * frequencies formatted for display. The constructor builds the grid with a close and a help
 * button, then fills it through RunTrapped so that the prompter reports any failure.
 */
#include "testmode/ui/frm_test_fre.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "base/messages.h"
#include "base/trapped.h"
#include "base/ui/child_window.h"
#include "base/ui/ui_layout.h"
#include "base/ui/ui_text.h"
#include "codeplug/records.h"
#include "codeplug/text_util.h"

namespace zb::ui {
namespace {

constexpr TextTable kCaption{"Test FreQuence", "测试频率"};
// The order of these headings must match the order of the four cells that ShowData passes to
// SetCentredRow.
constexpr TextTable kHeadings[] = {
    {"No.", "编号"}, {"CH", "信道"}, {"RX Frequency[MHz]", "接收频率[MHz]"}, {"TX Frequency[MHz]", "发射频率[MHz]"}};

}  // namespace

FrmTestFre::FrmTestFre(const Settings& settings, Prompter& prompter, const Codeplug& doc,
                       QWidget* parent)
    : QWidget(parent) {
    setObjectName("FrmTestFre");
    setWindowTitle(Tr(settings, kCaption));
    QStringList headings;
    for (const TextTable& h : kHeadings) headings << Tr(settings, h);
    grid_ = MakeReadOnlyGrid(headings, this);
    grid_->setMinimumWidth(420);

    const auto [close, help] = MakeCloseHelpButtons(settings, this);
    connect(close, &QPushButton::clicked, this, [this] { CloseChildWindow(this); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_, 1);
    layout->addLayout(RightButtonRow({close, help}));

    // Runs after grid_ is created, because ShowData writes into it.
    RunTrapped(prompter, "FrmTestFre_Form_Load", [&] { ShowData(doc); });
}

void FrmTestFre::ShowData(const Codeplug& doc) {
    const OptionSettingsRecord& s = doc.Data.OptionSettings;
    // The stored count is held to the list's size, so a bad count cannot index past the list. For
    // example, a count of 12 with 10 entries shows 10 rows, and a negative count shows none.
    const int used = std::clamp<int>(s.TestFreqCount, 0, static_cast<int>(s.TestFreqList.size()));
    grid_->setRowCount(used);
    for (int i = 0; i < used; ++i) {
        const TestFreqEntry& e = s.TestFreqList[static_cast<std::size_t>(i)];
        // The first column counts from 1 (row 0 shows "1"), while the list itself is indexed from
        // 0.
        SetCentredRow(grid_, i,
                      {QString::number(i + 1), QString::number(e.ChNo), Qs(StoredFreqDisplay(e.RxFreq.Raw())),
                       Qs(StoredFreqDisplay(e.TxFreq.Raw()))});
    }
}

}  // namespace zb::ui
