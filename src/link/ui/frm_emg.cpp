/*
 * Builds a display-only dialog of the radio's production and sales record from fourteen rows in
 * kRows. The first ten rows go into a top form and the last four into the dealer group box. The
 * constructor creates the widgets, then ApplyLanguage sets the captions and ShowByData fills the
 * values from record_ and state_. Both of those are held by reference, so each later ShowByData
 * call shows whatever they hold at that moment. Every value widget is disabled, and the text boxes
 * are also read-only, so nothing typed here reaches the record.
 */
#include "link/ui/frm_emg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QPushButton>

#include "base/messages.h"
#include "base/settings.h"
#include "base/trapped.h"
#include "base/ui/list_ops.h"
#include "base/ui/title_room.h"
#include "base/ui/ui_layout.h"
#include "base/ui/ui_text.h"
#include "codeplug/identity.h"
#include "codeplug/records.h"
#include "features/local_info_rules.h"
#include "link/link_state.h"

namespace zb::ui {
namespace {

constexpr TextTable kCaption{"Embedded Message", "嵌入信息"};
constexpr TextTable kDealerFrame{"Dealer Information", "销售商信息"};

// Rows from top to bottom: box index (-1 model list, -2 band list) and caption.
struct Row {
    // Either a boxes_ index, or -1 or -2 for the two lists, or 4 for the multi-line reason box.
    // Box 4 never gets a QLineEdit, so boxes_[4] stays null.
    int box;
    TextTable caption;
};
constexpr Row kRows[] = {
    {0, {"Area Code", "销售区号"}},
    {6, {"Manufacture Code", "生产批号"}},
    {7, {"User Code", "客户代码"}},
    {-1, {"Radio Type", "机型"}},
    {-2, {"Frequency", "频段"}},
    {1, {"Serial Number", "序列号"}},
    {2, {"Producted Date", "出厂日期"}},
    {3, {"Maintained Date", "维修日期"}},
    {5, {"Version", "固件版本"}},
    {4, {"Maintained\nDescription", "维修原因\n"}},
    {8, {"Dealer Code", "经销商代码"}},
    {9, {"Stock Date", "入库时间"}},
    {10, {"Sell Date", "销售时间"}},
    {11, {"Seller", "经手人"}},
};
// Rows 0 to 9 (Area Code to Maintained Description) go to the top form. Rows 10 to 13 (Dealer Code
// to Seller) go inside the dealer frame.
constexpr int kFirstDealerRow = 10;

}  // namespace

FrmEMG::FrmEMG(const Settings& settings, Prompter*& prompter, const RmgDataRecord& record,
               const LinkState& state, QWidget* parent)
    : QDialog(parent), settings_(settings), prompter_(prompter), record_(record), state_(state),
      reason_(new QPlainTextEdit), dealer_(new QGroupBox),
      close_(new QPushButton), help_(new QPushButton) {
    setObjectName("FrmEMG");
    auto* column = new QVBoxLayout(this);
    auto* top = new QFormLayout;
    auto* bottom = new QFormLayout(dealer_);
    dealer_->setObjectName("Frame1");
    // Both lists are disabled. Only the band list gets fixed items here; the model list is filled
    // in ShowByData.
    for (int i = 0; i < 2; ++i) {
        lists_[i] = new QComboBox;
        lists_[i]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        lists_[i]->setEnabled(false);
    }
    // ShowByData picks among these items by state_.BandFlagB through SelectListIndex, so the order
    // of the items decides which flag value shows which band.
    lists_[1]->addItem(Qs(kStandardBandText));
    lists_[1]->addItem(Qs(kWideBandText));
    reason_->setObjectName("Text1_4");
    reason_->setReadOnly(true);
    reason_->setEnabled(false);
    // Three lines of the reason (96 characters) at whatever font size the screen's scale gives.
    const int margins =
            2 * (reason_->frameWidth() + static_cast<int>(reason_->document()->documentMargin()));
    // For example, a line spacing of 16, a frame width of 1 and a document margin of 4 give 3*16 +
    // 2*(1+4) = 58 pixels.
    reason_->setFixedHeight(3 * reason_->fontMetrics().lineSpacing() + margins);
    int rowIndex = 0;
    for (const Row& row : kRows) {
        auto* label = new QLabel;
        label->setObjectName(QStringLiteral("Label1_%1").arg(rowIndex));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rowLabels_.push_back(label);
        QWidget* value = nullptr;
        // Row 4 maps to reason_ instead of a new line edit. Any code that walks boxes_ by index
        // must therefore skip 4.
        if (row.box == -1) {
            value = lists_[0];
        } else if (row.box == -2) {
            value = lists_[1];
        } else if (row.box == 4) {
            value = reason_;
        } else {
            auto* box = new QLineEdit;
            box->setObjectName(QStringLiteral("Text1_%1").arg(row.box));
            box->setReadOnly(true);
            box->setEnabled(false);
            // Boxes are stored by their box number, not their row position. ShowByData and the
            // version-box styling can then address a field without knowing its row.
            boxes_[row.box] = box;
            value = box;
        }
        (rowIndex < kFirstDealerRow ? top : bottom)->addRow(label, value);
        ++rowIndex;
    }
    // The version box takes the window's background colour.
    boxes_[5]->setStyleSheet(QStringLiteral("QLineEdit { background: palette(window); }"));
    column->addLayout(top);
    column->addWidget(dealer_);
    close_->setObjectName("CommandClose");
    help_->setObjectName("CommandHelp");
    help_->hide();
    auto* buttons = RightButtonRow({close_, help_});
    column->addLayout(buttons);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
    // ApplyLanguage indexes kRows by label position, so it must run after the loop has filled
    // rowLabels_.
    ApplyLanguage();
    ShowByData();
}

void FrmEMG::ApplyLanguage() {
    // English for language 1, Chinese otherwise.
    const int lang = settings_.LanguageIndex == kEnglish ? kEnglish : kChinese;
    setWindowTitle(Qs(kCaption[lang]));
    MakeRoomForTitle(*this);
    // Label i belongs to kRows[i] because the constructor pushed the labels in kRows order.
    for (std::size_t i = 0; i < rowLabels_.size(); ++i) rowLabels_[i]->setText(Qs(kRows[i].caption[lang]));
    dealer_->setTitle(Qs(kDealerFrame[lang]));
    close_->setText(Qs(msg::CloseButton[lang]));
    help_->setText(Qs(msg::HelpButton[lang]));
}

void FrmEMG::ShowByData() {
    // prompter_ is a reference to a pointer, so the prompter installed at call time reports a
    // failure of this refresh.
    RunTrapped(*prompter_, "FrmEMG_ShowByData", [&] {
        lists_[0]->clear();
        // The list is cleared first so repeated refreshes do not pile up copies of the single
        // fixed model entry.
        lists_[0]->addItem(QStringLiteral("ZB_347RX"));
        lists_[0]->setCurrentIndex(0);
        SelectListIndex(lists_[1], state_.BandFlagB);
        const RmgDataRecord& r = record_;
        // Each pair maps a boxes_ index to its record field. Box 4 is absent because the reason
        // goes to reason_ below.
        const std::pair<int, const std::string*> fields[] = {
            {0, &r.AreaCode},    {6, &r.ManufactureCode}, {7, &r.UserCode},
            {1, &r.SerialNo},    {2, &r.ProducedDate},    {3, &r.MaintainedDate},
            {5, &r.FirmwareVersion}, {8, &r.DealerCode},  {9, &r.StockDate},
            {10, &r.SellDate},   {11, &r.Seller},
        };
        // Every field is passed through ShownRecordText before it is displayed.
        for (const auto& [box, text] : fields) boxes_[box]->setText(Qs(ShownRecordText(*text)));
        // The area code shows at most 4 characters.
        boxes_[0]->setText(boxes_[0]->text().left(4));
        // The maintenance reason goes to the plain-text box, which wraps over the three lines
        // sized in the constructor.
        reason_->setPlainText(Qs(ShownRecordText(r.MaintainedReason)));
    });
}

}  // namespace zb::ui
