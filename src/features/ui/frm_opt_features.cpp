/*
 * Builds the option features window: a grid of option lists, a row of check boxes and a row of
 * one-character boxes for the power-on text. Each list or check box is a numbered control, with
 * lists from 0 and check boxes from kOptionCheckBase. A user change sends that number and the new
 * state to SaveOptFeat, and then ShowRecords shows every control again. Lists store on activated
 * and check boxes on clicked, which programmatic changes do not emit. The whole power-on text is
 * stored each time any one box is edited.
 */
#include "features/ui/frm_opt_features.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include "base/messages.h"
#include "base/ui/radio_text_guard.h"
#include "base/ui/ui_layout.h"
#include "base/ui/ui_text.h"
#include "features/ui/option_features_window.h"

namespace zb {
namespace {

// Lists fill a column of ten rows before the next column starts.
constexpr int kListsPerColumn = 10;

// One character of the power-on text. Typing a printable character moves on to the next box,
// so the text is typed straight through; clipboard keys and "\" and "~" are discarded.
class PowerOnCharBox : public QLineEdit {
public:
    explicit PowerOnCharBox(QWidget* parent) : QLineEdit(parent) {
        setMaxLength(1);
        setAlignment(Qt::AlignCenter);
        // With input methods off, each character arrives as a key event that keyPressEvent can
        // classify.
        setAttribute(Qt::WA_InputMethodEnabled, false);
        setFixedWidth(fontMetrics().horizontalAdvance(QLatin1Char('W')) * 2 + 8);
        // The box sorts the characters itself (keyPressEvent); the guard keeps out paste of any
        // kind, the context menu and drops.
        ui::GuardRadioText(this, ui::AnyChar, ui::EnterKey::ToWindow);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Enter moves focus on and is not passed to QLineEdit.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            event->accept();
            focusNextChild();
            return;
        }
        const QList<uint> codes = event->text().toUcs4();
        // Keys whose text is not exactly one code point, such as arrow keys with no text, get
        // normal line-edit handling.
        if (codes.size() != 1) {
            QLineEdit::keyPressEvent(event);
            return;
        }
        switch (ClassifyPowerOnKey(static_cast<char32_t>(codes[0]))) {
            case PowerOnKey::Discard: event->accept(); return;
            case PowerOnKey::DiscardAndMoveFocus:
                event->accept();
                focusNextChild();
                return;
            case PowerOnKey::AcceptAndMoveFocus:
                selectAll();  // the typed character replaces the box's one character
                QLineEdit::keyPressEvent(event);
                focusNextChild();
                return;
            case PowerOnKey::Pass: QLineEdit::keyPressEvent(event); return;
        }
    }

    void focusInEvent(QFocusEvent* event) override {
        QLineEdit::focusInEvent(event);
        // After the click that gave the focus has placed the cursor.
        QTimer::singleShot(0, this, &QLineEdit::selectAll);
    }
};

// The box's character as the stored byte; a blank for an empty box.
std::string BoxByte(const QLineEdit* box) {
    const QString text = box->text();
    // A character above 0xFF has no single Latin-1 byte and gives an empty string, as an empty box
    // does.
    if (text.isEmpty() || text.at(0).unicode() > 0xFF) return {};
    return std::string(1, static_cast<char>(text.at(0).unicode()));
}

}  // namespace

FrmOptFeatures::FrmOptFeatures(const FeatureWindowContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    setObjectName("FrmOptFeatures");
    BuildControls();
    ApplyLanguage();
    FillLists();
    ShowRecords();
}

void FrmOptFeatures::BuildControls() {
    // Every list and caption is created, hidden ones too, so lists_ and captions_ hold an entry
    // for each control number that SaveOptFeat indexes.
    for (int n = 0; n < kOptionListCount; ++n) {
        auto* list = new QComboBox(this);
        list->setObjectName(QString("Combo1_%1").arg(n));
        list->setEditable(false);
        list->setMaxVisibleItems(16);
        lists_[n] = list;
        auto* caption = new QLabel(this);
        caption->setObjectName(QString("Label1_%1").arg(n));
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        captions_[n] = caption;
        // activated fires only on a user choice, so setCurrentIndex in ShowRecords never saves.
        connect(list, &QComboBox::activated, this, [this, n] { SaveOptFeat(n); });
        if (!IsOptionControlVisible(n)) {
            list->hide();
            caption->hide();
        }
    }
    for (int b = 0; b < kOptionCheckCount; ++b) {
        // Check box b saves as control kOptionCheckBase + b; for example, Check1_3 saves as
        // kOptionCheckBase + 3.
        const int control = kOptionCheckBase + b;
        auto* box = new QCheckBox(this);
        box->setObjectName(QString("Check1_%1").arg(b));
        checks_[b] = box;
        connect(box, &QCheckBox::clicked, this, [this, control] { SaveOptFeat(control); });
        if (!IsOptionControlVisible(control)) box->hide();
    }

    auto* grid = new QGridLayout;
    // Only visible lists are placed. Position i goes to row i % 10 and column group i / 10, each
    // group three grid columns wide. For example, i = 13 goes to row 3, with its caption in column
    // 3 and its list in column 4.
    const std::vector<int>& order = VisibleListOrder();
    for (size_t i = 0; i < order.size(); ++i) {
        const int row = static_cast<int>(i) % kListsPerColumn;
        const int column = static_cast<int>(i) / kListsPerColumn * 3;
        grid->addWidget(captions_[order[i]], row, column);
        grid->addWidget(lists_[order[i]], row, column + 1);
    }
    // Column 2 is the gap between the first two groups, and the list columns 1 and 4 take the
    // extra width.
    grid->setColumnMinimumWidth(2, 24);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);

    auto* checkRow = new QHBoxLayout;
    for (int control : VisibleCheckOrder()) checkRow->addWidget(checks_[control - kOptionCheckBase]);
    checkRow->addStretch(1);

    powerOnCaption_ = new QLabel(this);
    powerOnCaption_->setObjectName("Label2");
    auto* textRow = new QHBoxLayout;
    textRow->addWidget(powerOnCaption_);
    for (int k = 0; k < kPowerOnTextLength; ++k) {
        auto* box = new PowerOnCharBox(this);
        box->setObjectName(QString("Text1_%1").arg(k));
        powerOnBoxes_[k] = box;
        textRow->addWidget(box);
        // textEdited fires only on user typing, so setText in ShowRecords stores nothing.
        connect(box, &QLineEdit::textEdited, this, &FrmOptFeatures::PowerOnTextEdited);
    }
    textRow->addStretch(1);

    closeButton_ = new QPushButton(this);
    closeButton_->setObjectName("CommandClose");
    helpButton_ = new QPushButton(this);
    helpButton_->setObjectName("CommandHelp");
    helpButton_->hide();
    connect(closeButton_, &QPushButton::clicked, this, &FrmOptFeatures::CloseWindow);
    auto* buttons = ui::RightButtonRow({closeButton_, helpButton_});

    auto* page = new QVBoxLayout(this);
    page->addLayout(grid);
    page->addLayout(checkRow);
    page->addLayout(textRow);
    page->addStretch(1);
    page->addLayout(buttons);

    // Tab order follows the screen: lists column by column, check boxes, the text, Close.
    QWidget* previous = nullptr;
    // Each call links the previous widget to the next; the first call only records its widget.
    auto chain = [&previous](QWidget* next) {
        if (previous != nullptr) setTabOrder(previous, next);
        previous = next;
    };
    for (int n : order) chain(lists_[n]);
    for (int control : VisibleCheckOrder()) chain(checks_[control - kOptionCheckBase]);
    for (QLineEdit* box : powerOnBoxes_) chain(box);
    chain(closeButton_);
}

void FrmOptFeatures::ApplyLanguage() {
    const int language = ctx_.settings.LanguageIndex;
    setWindowTitle(ui::Tr(ctx_, kOptFeaturesCaption));
    for (int n = 0; n < kOptionListCount; ++n) captions_[n]->setText(ui::Qs(OptionCaption(n, language)));
    for (int b = 0; b < kOptionCheckCount; ++b)
        checks_[b]->setText(ui::Qs(OptionCaption(kOptionCheckBase + b, language)));
    powerOnCaption_->setText(ui::Tr(ctx_, kPowerOnCaption));
    closeButton_->setText(ui::Tr(ctx_, msg::CloseButton));
    helpButton_->setText(ui::Tr(ctx_, msg::HelpButton));
}

void FrmOptFeatures::FillLists() {
    const int language = ctx_.settings.LanguageIndex;
    for (int n = 0; n < kOptionListCount; ++n) {
        QComboBox* list = lists_[n];
        const std::vector<std::string> items = OptionListItems(n, language);
        const QSignalBlocker block(list);
        // Items are set in place, so filling again never duplicates them.
        if (list->count() != static_cast<int>(items.size())) {
            list->clear();
            for (const std::string& item : items) list->addItem(ui::Qs(item));
        } else {
            // With the same count only the texts change, so the current selection index is kept.
            for (int i = 0; i < list->count(); ++i)
                list->setItemText(i, ui::Qs(items[static_cast<size_t>(i)]));
        }
    }
}

void FrmOptFeatures::ShowRecords() {
    const CodeplugData& data = ctx_.doc.Data;
    for (int n = 0; n < kOptionListCount; ++n) {
        const QSignalBlocker block(lists_[n]);
        // The position and enable state come from the whole data each time, so a change to one
        // control can enable or disable others.
        lists_[n]->setCurrentIndex(ShownListPosition(data, n));
        lists_[n]->setEnabled(IsOptionControlEnabled(data, n));
    }
    for (int b = 0; b < kOptionCheckCount; ++b) {
        const int control = kOptionCheckBase + b;
        const QSignalBlocker block(checks_[b]);
        checks_[b]->setChecked(ShownCheckState(data, control));
        checks_[b]->setEnabled(IsOptionControlEnabled(data, control));
    }
    // PowerOnTextBoxes gives one string per box. Each is shown as Latin-1, so a byte shows as the
    // character with the same code, which BoxByte maps back.
    const auto boxes = PowerOnTextBoxes(data.OptionSettings.OptionFeatures.PowerOnText);
    for (int k = 0; k < kPowerOnTextLength; ++k) {
        const QSignalBlocker block(powerOnBoxes_[k]);
        powerOnBoxes_[k]->setText(QString::fromLatin1(boxes[k].data(),
                                                      static_cast<qsizetype>(boxes[k].size())));
    }
}

void FrmOptFeatures::ReShowData() {
    FillLists();
    ShowRecords();
}

void FrmOptFeatures::SaveOptFeat(int control) {
    int state = 0;
    if (IsOptionList(control)) {
        // A list's control number is its index in lists_, and its state is the chosen position.
        state = lists_[control]->currentIndex();
    } else if (IsOptionCheck(control)) {
        state = checks_[control - kOptionCheckBase]->isChecked() ? 1 : 0;
    } else {
        // A control number that is neither a list nor a check box stores nothing.
        return;
    }
    // Qualified as zb::SaveOptFeat so that it calls the free function, not this member of the same
    // name.
    zb::SaveOptFeat(ctx_.doc.Data, control, state);
    // The rules may have changed other fields (battery pair, Rx NC / NrBypass, box 100) and
    // the enable states; show everything as stored.
    ShowRecords();
}

void FrmOptFeatures::PowerOnTextEdited() {
    std::array<std::string, kPowerOnTextLength> boxes;
    // All boxes are read each time, so the whole text is rebuilt from what the boxes show.
    for (int k = 0; k < kPowerOnTextLength; ++k) boxes[k] = BoxByte(powerOnBoxes_[k]);
    StorePowerOnText(ctx_.doc.Data.OptionSettings.OptionFeatures.PowerOnText, boxes);
}

void FrmOptFeatures::CloseWindow() {
    // Inside an MDI area the subwindow frame is closed, not only this widget.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        sub->close();
    } else {
        close();
    }
}

// The window is created without a parent, so the caller decides where it is placed and who owns
// it.
QWidget* CreateOptionFeaturesWindow(const FeatureWindowContext& ctx) { return new FrmOptFeatures(ctx); }

}  // namespace zb
