/*
 * Shows every group's used channels in a read-only table with four columns: group name, channel
 * number, RX frequency and TX frequency. The table is filled once from the constructor by
 * ShowData, which walks the groups in index order and each group's channel slots in order. The
 * Print and PDF buttons stay hidden, and do nothing, until SetPrintActions gives them captions and
 * actions.
 */
#include "channels/ui/frm_print_list.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "base/messages.h"
#include "base/prompter.h"
#include "base/trapped.h"
#include "base/ui/ui_layout.h"
#include "base/ui/ui_text.h"
#include "codeplug/gbk_text.h"
#include "codeplug/records.h"
#include "codeplug/text_util.h"

namespace zb::ui {
namespace {

constexpr TextTable kCaption{"Print", "打印"};
// This is the column order of the table, and ShowData fills each row in this order. Tr picks the
// English or Chinese text of each pair from the settings.
constexpr TextTable kHeadings[] = {{"Group", "组"},
                                   {"CH", "信道"},
                                   {"RX Frequency[MHz]", "接收频率[MHz]"},
                                   {"TX Frequency[MHz]", "发射频率[MHz]"}};

QString GroupName(const FixedText<8>& name) {
    // Group names are stored as GBK bytes; CleanText yields them and GbkToUtf8 turns them into
    // text Qt can show.
    const std::string bytes = CleanText(name);
    return Qs(GbkToUtf8({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}));
}

}  // namespace

FrmPrintList::FrmPrintList(const Codeplug& doc, const Settings& settings, Prompter& prompter,
                           QWidget* parent)
    : QDialog(parent), doc_(doc) {
    setObjectName("FrmPrintList");
    setWindowTitle(Tr(settings, kCaption));
    QStringList headings;
    for (const TextTable& h : kHeadings) headings << Tr(settings, h);
    grid_ = MakeReadOnlyGrid(headings, this);
    grid_->setMinimumSize(440, 360);

    const auto [close, help] = MakeCloseHelpButtons(settings, this);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    print_ = new QPushButton(this);
    print_->setObjectName("cmdPrint");
    print_->hide();
    // The dialog is passed as the parent of whatever the action opens, and an empty action does
    // nothing.
    connect(print_, &QPushButton::clicked, this, [this] { if (printAction_.run) printAction_.run(this); });
    pdf_ = new QPushButton(this);
    pdf_->setObjectName("cmdPdf");
    pdf_->hide();
    connect(pdf_, &QPushButton::clicked, this, [this] { if (pdfAction_.run) pdfAction_.run(this); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_, 1);
    layout->addLayout(RightButtonRow({print_, pdf_, close, help}));

    // The data is loaded only here, inside RunTrapped with the given prompter.
    RunTrapped(prompter, "FrmPrintList_Form_Load", [&] { ShowData(); });
}

void FrmPrintList::SetPrintActions(Action print, Action pdf) {
    printAction_ = std::move(print);
    pdfAction_ = std::move(pdf);
    print_->setText(printAction_.caption);
    pdf_->setText(pdfAction_.caption);
    print_->show();
    pdf_->show();
}

void FrmPrintList::ShowData() {
    for (int g = 0; g < kGroupCount; ++g) {
        const GroupRecord& group = doc_.Data.Groups[static_cast<std::size_t>(g)];
        // The stored count is clamped to 0..kChannelsPerGroup, so a bad count never reads past the
        // group's slots.
        const int used = std::clamp<int>(group.ChannelCount, 0, kChannelsPerGroup);
        for (int j = 0; j < used; ++j) {
            const ChannelRecord& ch =
                doc_.Channels[static_cast<std::size_t>(j)][static_cast<std::size_t>(g)];
            // Rows are always appended, so groups follow in index order and each group's channels
            // in slot order.
            const int row = grid_->rowCount();
            grid_->insertRow(row);
            SetCentredRow(grid_, row,
                          {GroupName(group.Name), QString::number(ch.ChNo),
                           Qs(StoredFreqDisplay(ch.RxFreq.Raw())), Qs(StoredFreqDisplay(ch.TxFreq.Raw()))});
        }
    }
}

}  // namespace zb::ui
