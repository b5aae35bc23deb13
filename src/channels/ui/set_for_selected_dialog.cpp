/*
 * Lets the user pick one column from the caller's list and one value for it: either a typed
 * frequency or an item of that column's list. The caller reads the result through FieldCode and
 * Value after accept. Choosing a column shows either the frequency box or the list, refills the
 * list and rechecks whether OK may be pressed. Typing a frequency also rechecks.
 */
#include "channels/ui/set_for_selected_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "base/messages.h"
#include "base/ui/radio_text_guard.h"
#include "base/ui/ui_text.h"
#include "channels/channel_edit.h"
#include "channels/channel_grid_rules.h"
#include "channels/csv_texts.h"
#include "channels/row_texts.h"

namespace zb {

using ui::Qs;
using ui::Std;
using ui::Tr;

FrmSetForSelected::FrmSetForSelected(const Settings& settings, std::vector<Column> columns,
                                     int rowCount, QWidget* parent)
    : QDialog(parent), columns_(std::move(columns)) {
    setObjectName("FrmSetForSelected");
    setWindowTitle(Tr(settings, rowtext::SetTitle));
    column_ = new QComboBox(this);
    column_->setObjectName("cboColumn");
    for (const Column& c : columns_) column_->addItem(c.header);
    // A frequency is typed as in the table's box: digits and "." only, nothing pasted.
    freq_ = new QLineEdit(this);
    freq_->setObjectName("txtValue");
    freq_->setMaxLength(kFreqBoxMaxLength);
    freq_->setAttribute(Qt::WA_InputMethodEnabled, false);
    freq_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9.]*"), freq_));
    ui::GuardRadioText(freq_, FreqBoxAccepts, ui::EnterKey::ToWindow);
    list_ = new QComboBox(this);
    list_->setObjectName("cboValue");

    auto* form = new QFormLayout;
    form->addRow(Tr(settings, rowtext::SetColumn), column_);
    auto* value = new QHBoxLayout;
    value->addWidget(freq_);
    value->addWidget(list_);
    form->addRow(Tr(settings, rowtext::SetValue), value);
    auto* rows = new QLabel(
        Qs(csvtext::FillText(Text(settings, rowtext::SetRows), {std::to_string(rowCount)})), this);
    rows->setObjectName("lblRows");

    ok_ = new QPushButton(Tr(settings, msg::OkButton), this);
    ok_->setObjectName("cmdOK");
    ok_->setDefault(true);
    auto* cancel = new QPushButton(Tr(settings, msg::CancelButton), this);
    cancel->setObjectName("cmdCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(rows);
    layout->addLayout(buttons);
    // Connected after the columns were added, so the first item's index change is not received;
    // the explicit ColumnChosen call below sets up the first column.
    connect(column_, &QComboBox::currentIndexChanged, this, &FrmSetForSelected::ColumnChosen);
    connect(freq_, &QLineEdit::textChanged, this, &FrmSetForSelected::UpdateOk);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    ColumnChosen();
}

int FrmSetForSelected::FieldCode() const {
    const int k = column_->currentIndex();
    // With no columns or no selection the code is 0, which UpdateOk treats as nothing to set.
    return k >= 0 && k < static_cast<int>(columns_.size()) ? columns_[k].fieldCode : 0;
}

std::string FrmSetForSelected::Value() const {
    const int code = FieldCode();
    // A frequency is returned as typed; a list field goes through ListCommitValue with the item's
    // index and text, and the number is returned in decimal.
    if (code == kFieldRxFreq || code == kFieldTxFreq) return Std(freq_->text());
    return std::to_string(ListCommitValue(code, list_->currentIndex(), Std(list_->currentText())));
}

void FrmSetForSelected::ColumnChosen() {
    const int k = column_->currentIndex();
    const bool isFreq = FieldCode() == kFieldRxFreq || FieldCode() == kFieldTxFreq;
    freq_->setVisible(isFreq);
    list_->setVisible(!isFreq);
    // Cleared on every column change, so a list never keeps items of another column.
    list_->clear();
    // The k >= 0 test keeps an empty column list from being indexed.
    if (!isFreq && k >= 0) list_->addItems(columns_[k].items);
    UpdateOk();
}

// An empty frequency would delete channels; the list always holds a value.
void FrmSetForSelected::UpdateOk() {
    const bool isFreq = FieldCode() == kFieldRxFreq || FieldCode() == kFieldTxFreq;
    // OK needs a field code, and then either a nonempty frequency or a list with items.
    ok_->setEnabled(FieldCode() != 0 && (isFreq ? !freq_->text().isEmpty() : list_->count() > 0));
}

}  // namespace zb
