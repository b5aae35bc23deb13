/*
 * Implements the channel table window: it fills the grid from the codeplug for the current group
 * or VFO, lays a shared frequency line edit or one of the column lists over the current cell as
 * its editor, and writes committed values back through EditChannelField. Control runs from key and
 * focus events caught in eventFilter, through MoveCursor and the entry logic in RunCellEntry, to
 * EnterGridEdit, which records edit_.EditRow and EditCol, places the editor and has a timer tick
 * focus it; SaveShowGridData then writes both the cell and the channel. Grid rows here are 1-based
 * channel rows while the widget's rows are 0-based, and most handlers run through RunTrapped with
 * a trace name.
 */
#include "channels/ui/channel_table_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>
#include <string>

#include "base/messages.h"
#include "base/trapped.h"
#include "base/ui/radio_text_guard.h"
#include "base/ui/ui_layout.h"
#include "base/ui/ui_text.h"
#include "channels/channel_edit.h"
#include "channels/channel_table_texts.h"
#include "channels/freq_rules.h"
#include "codeplug/roger_beep_sequences.h"
#include "codeplug/text_util.h"
#include "codeplug/tone_tables.h"
#include "codeplug/ui/radio_text_codec.h"

namespace zb {
namespace {

using ui::Qs;
using ui::Std;
using ui::Tr;


// The integer field a column shows; columns 1, 2 and 5 have none.
int FieldValue(const ChannelRecord& r, int col) {
    // ShowChIfoData uses the value as an index into the column's list, so the field's values must
    // follow that list's item order.
    switch (col) {
        case kFieldDecTone: return r.DecTone;
        case kFieldEncTone: return r.EncTone;
        case kFieldPlus10k: return r.Plus10k;
        case kFieldTsqFlag: return r.TsqFlag;
        case kFieldBusyFlag: return r.BusyFlag;
        case kFieldScan: return r.Scan;
        case kFieldRbLock: return r.RbLock;
        case kFieldRbTone: return r.RbTone;
        case kFieldRepEnable: return r.RepEnable;
        case kFieldRepShift: return r.RepShift;
        default: return 0;
    }
}

// Item index of a list, item 0 when outside, the empty text for an empty list.
QString ItemByIndex(const QComboBox* list, int index) {
    if (list->count() == 0) return {};
    // An index outside the list, such as a stored 7 in a two-item list, shows item 0.
    if (index < 0 || index >= list->count()) index = 0;
    return list->itemText(index);
}

QString ItemByText(const QComboBox* list, const QString& text) {
    if (list->count() == 0) return {};
    const int index = list->findText(text, Qt::MatchExactly);
    // findText returns -1 for a text that is not in the list, which also shows item 0.
    return list->itemText(index < 0 ? 0 : index);
}

bool IsEnterKey(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// Up, Down, Page Up and Page Down move the cursor between rows as in any grid (Shift+Up and
// Shift+Down select rows instead).
bool IsRowKey(const QKeyEvent* key) {
    // Keys with Ctrl, Alt or Meta held are left to other handlers.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    if ((key->modifiers() & Qt::ShiftModifier) && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down))
        return false;
    switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: return true;
        default: return false;
    }
}

bool IsTabKey(const QKeyEvent* key) {
    return key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
}


}  // namespace

// ---------------------------------------------------------------------------------------
// Showing records

void frmCommChInfo::SetCell(int row, int col, const QString& text) {
    // Rows are 1-based and column 0 is allowed; calls outside the grid are ignored, so a damaged
    // channel number cannot reach a missing item.
    if (row < 1 || row > kLastGridRow || col < 0 || col >= kGridColCount) return;
    grid_->item(row - 1, col)->setText(text);
}

QString frmCommChInfo::CellText(int row, int col) const {
    if (row < 1 || row > kLastGridRow || col < 0 || col >= kGridColCount) return {};
    return grid_->item(row - 1, col)->text();
}

void frmCommChInfo::ClearRow(int row) {
    // Column 0 is left as it stands; only the data columns are emptied.
    for (int col = 1; col <= kLastGridCol; ++col) SetCell(row, col, QString());
}

void frmCommChInfo::SetGridData() {
    for (int row = 1; row <= kLastGridRow; ++row) ClearRow(row);
    const int g = Group();
    CodeplugData& data = ctx_.doc.Data;
    // Stays set while the name box's text is set below, so NameChanged does not write that shown
    // name back into the group.
    showingName_ = true;
    if (IsVfoGroup(g)) {
        // A VFO has a single record and always uses row 1.
        ShowChIfoData(g == kVfoAGroup ? data.VfoA : data.VfoB, 1);
        nameLabel_->hide();
        nameBox_->hide();
        validBox_->setChecked((g == kVfoAGroup ? data.VfoAValid : data.VfoBValid) > 0);
    } else if (g >= 0 && g < kGroupCount) {
        const int count = UsedChannels(data, g);
        for (int i = 0; i < count; ++i) {
            const ChannelRecord& channel = ctx_.doc.Channels[i][g];
            // Each channel is shown on the row of its ChNo, not of its slot i, so channel numbers
            // that no channel uses stay empty rows.
            ShowChIfoData(channel, channel.ChNo);
        }
        nameLabel_->show();
        nameBox_->show();
        nameBox_->setText(ui::FromRadioText(CleanText(data.Groups[g].Name)));
        validBox_->setChecked(data.Groups[g].Valid > 0);
    }
    showingName_ = false;
}

void frmCommChInfo::ShowChIfoData(const ChannelRecord& record, int row) {
    if (row < 1 || row > kLastGridRow) return;  // a damaged ChNo has no row
    RunTrapped(*ctx_.prompter, chtext::trace::ShowChIfoData, [&] {
        SetCell(row, 1, Qs(StoredToFreqText(ctx_.identity, *ctx_.prompter, record.RxFreq.Raw())));
        SetCell(row, 2, Qs(StoredToFreqText(ctx_.identity, *ctx_.prompter, record.TxFreq.Raw())));
        for (int col = 3; col <= kLastGridCol; ++col) {
            // Column 5 shows no list field and is left empty.
            if (col == 5) continue;
            if (col == kFieldRbTone) {
                // The roger beep cell is chosen by text: the stored index plus one, so RbTone 0
                // selects the item "1".
                SetCell(row, col, ItemByText(lists_[8], QString::number(record.RbTone + 1)));
            } else {
                SetCell(row, col, ItemByIndex(ListOfColumn(col), FieldValue(record, col)));
            }
        }
    });
}

// Redraws one row from the channel whose ChNo equals rRow; when no channel holds that number, the
// row and the frequency editor's text are emptied.
void frmCommChInfo::reShowGrid(int rRow) {
    RunTrapped(*ctx_.prompter, chtext::trace::ReShowGrid, [&] {
        const int g = Group();
        if (IsVfoGroup(g)) {
            ShowChIfoData(g == kVfoAGroup ? ctx_.doc.Data.VfoA : ctx_.doc.Data.VfoB, 1);
            return;
        }
        if (rRow < 1 || rRow > kLastGridRow) return;
        const int count = UsedChannels(ctx_.doc.Data, g);
        for (int i = 0; i < count; ++i) {
            if (ctx_.doc.Channels[i][g].ChNo == rRow) {
                ShowChIfoData(ctx_.doc.Channels[i][g], rRow);
                return;
            }
        }
        ClearRow(rRow);
        text1_->clear();
    });
}

void frmCommChInfo::ShowRB() {
    QComboBox* list = lists_[8];
    // Taken before FillRbList refills the list, so that the same entry can be selected again
    // afterwards.
    const QString remembered = list->currentText();
    FillRbList();
    if (!list->isHidden()) {
        const int index = list->findText(remembered, Qt::MatchExactly);
        list->setCurrentIndex(list->count() == 0 ? -1 : (index < 0 ? 0 : index));
    }
    const int g = Group();
    auto rewrite = [&](int row) {
        const int n = RbCellNumber(Std(CellText(row, kFieldRbTone)));
        // Every roger beep cell in use is rewritten with UsableSequenceOr of the number it
        // currently shows.
        SetCell(row, kFieldRbTone, QString::number(UsableSequenceOr(ctx_.doc.Data, n)));
    };
    if (IsVfoGroup(g)) {
        rewrite(1);
        return;
    }
    const int count = UsedChannels(ctx_.doc.Data, g);
    for (int i = 0; i < count; ++i) {
        const int row = ctx_.doc.Channels[i][g].ChNo;
        if (row >= 1 && row <= kLastGridRow) rewrite(row);
    }
}

void frmCommChInfo::UpdateCaption() {
    const QListWidgetItem* entry = master_->currentItem();
    setWindowTitle(Qs(ChannelTableCaption(Std(Tr(ctx_, chtext::Caption)), edit_.CurrentChannel,
                                          entry ? Std(entry->text()) : std::string())));
}

// ---------------------------------------------------------------------------------------
// Cursor and editors

int frmCommChInfo::CurrentRow() const { return grid_->currentRow() + 1; }
int frmCommChInfo::CurrentCol() const {
    // With no current row the column is 0, which MoveCursor and EnterGridEdit treat as no cell.
    return grid_->currentRow() < 0 ? 0 : grid_->currentColumn();
}

QComboBox* frmCommChInfo::ListOfColumn(int col) const {
    // Column 3 uses lists_[0] and so on; columns 1 and 2 and anything out of range give nullptr,
    // which callers check.
    return col >= 3 && col <= kLastGridCol ? lists_[col - 3] : nullptr;
}

void frmCommChInfo::MoveCursor(int row, int col) {
    if (row < 1 || col < 1) {
        // Clears the grid's cursor entirely.
        grid_->setCurrentCell(-1, -1);
        return;
    }
    if (row == CurrentRow() && col == CurrentCol()) {
        RunEntry();  // the grid reports no change for the same cell
        return;
    }
    grid_->setCurrentCell(row - 1, col);
}

void frmCommChInfo::EnterCell() {
    ClearSelection();  // a cell of its own ends the row selection
    RunEntry();
    // VFO0 and VFO1 edit row 1 only: a click or key that lands on another row takes the
    // cursor to row 1, so that what the user types next reaches its box.
    if (IsVfoGroup(Group()) && CurrentRow() > 1) MoveCursor(1, CurrentCol());
}

// A click on the current cell changes no cell; it reopens the cell's editor when a commit or
// a lost focus closed it, so the user can go on typing there.
void frmCommChInfo::CellClicked(int widgetRow, int col) {
    // Acts only on the current cell of a column that has an editor.
    if (widgetRow + 1 != CurrentRow() || col != CurrentCol() || !HasCellEditor(col)) return;
    const QWidget* editor = col <= kFieldTxFreq ? static_cast<QWidget*>(text1_) : ListOfColumn(col);
    if (editor->isHidden()) EnterCell();
}

QWidget* frmCommChInfo::OpenEditor() const {
    const int col = CurrentCol();
    if (edit_.EditRow != CurrentRow() || edit_.EditCol != col || !HasCellEditor(col)) return nullptr;
    QWidget* editor = col <= kFieldTxFreq ? static_cast<QWidget*>(text1_) : ListOfColumn(col);
    return editor->isHidden() ? nullptr : editor;
}

void frmCommChInfo::MoveRows(const QKeyEvent* key) {
    const int row = CurrentRow();
    if (row < 1) return;
    // A page is the number of rows that fit in the viewport minus one, at least 1: a 300-pixel
    // viewport with 30-pixel rows gives 9.
    const int page = std::max(1, grid_->viewport()->height() / std::max(1, grid_->rowHeight(0)) - 1);
    int target = row;
    switch (key->key()) {
        case Qt::Key_Up: target = row - 1; break;
        case Qt::Key_Down: target = row + 1; break;
        case Qt::Key_PageUp: target = row - page; break;
        case Qt::Key_PageDown: target = row + page; break;
        default: return;
    }
    // Keys pressed at the first or last row move nowhere, and no entry runs.
    target = std::clamp(target, 1, kLastGridRow);
    if (target != row) MoveCursor(target, CurrentCol());  // the cell entry commits first
}

// With the table focused the user acts on Enter and the row keys only: no keyboard search, no
// key that moves the cell or changes a channel behind the user's back. What is typed while the
// current cell's editor is open but not yet focused (the focus tick is pending) goes into that
// editor, Enter included.
bool frmCommChInfo::GridKey(QKeyEvent* key) {
    // RowCommandKey is tried first, so its keys never reach the cell logic.
    if (RowCommandKey(key)) return true;
    if (IsRowKey(key)) {
        RunTrapped(*ctx_.prompter, chtext::trace::EnterCell, [&] { MoveRows(key); });
        return true;
    }
    if (IsTabKey(key)) return false;  // leaves the table (tab key navigation is off)
    // Enter or a printable key is handed to the open editor after it gets the focus, so the first
    // character is not lost while the focus tick is still pending.
    if (QWidget* editor = OpenEditor(); editor && (IsEnterKey(key) || !key->text().isEmpty())) {
        editor->setFocus();
        QCoreApplication::sendEvent(editor, key);
        return true;
    }
    // Every other key is consumed by returning true.
    if (IsEnterKey(key) && MayEditCell(Group(), CurrentRow(), CurrentCol())) EnterGridEdit();
    return true;
}

void frmCommChInfo::RunEntry() {
    RunTrapped(*ctx_.prompter, chtext::trace::EnterCell,
         [this] { RunCellEntry(edit_, CurrentRow(), CurrentCol(), Group(), *this); });
}

bool frmCommChInfo::ReceiveCellHasText(int row) {
    bool has = false;
    // The result stays false if the lambda does not run to its end.
    RunTrapped(*ctx_.prompter, chtext::trace::FlexConcludeRx, [&] { has = !CellText(row, kFieldRxFreq).isEmpty(); });
    return has;
}

bool frmCommChInfo::FlexConcludeRx() { return ReceiveCellHasText(CurrentRow()); }

void frmCommChInfo::SetEditNoVisable() {
    // Focus returns to the grid only if the hidden box held it, so hiding never takes the focus
    // from another widget.
    const bool hadFocus = text1_->hasFocus();
    text1_->hide();
    for (QComboBox* list : lists_) list->hide();
    if (hadFocus) grid_->setFocus();
}

void frmCommChInfo::PlaceEditor(QWidget* editor, int row, int col) {
    const QRect cell = grid_->visualRect(grid_->model()->index(row - 1, col));
    // The cell's rectangle is in viewport coordinates, so it is mapped into page_ before the
    // editor's geometry is set.
    const QPoint topLeft = grid_->viewport()->mapTo(page_, cell.topLeft());
    editor->setGeometry(QRect(topLeft, cell.size()));
    // Lifts the editor above the grid so that it covers the cell.
    editor->raise();
}

void frmCommChInfo::PlaceVisibleEditor() {
    // Before EnterGridEdit has set EditRow there is nothing to place.
    if (edit_.EditRow < 1) return;
    if (!text1_->isHidden() && (edit_.EditCol == 1 || edit_.EditCol == 2)) {
        PlaceEditor(text1_, edit_.EditRow, edit_.EditCol);
    } else if (QComboBox* list = ListOfColumn(edit_.EditCol); list && !list->isHidden()) {
        PlaceEditor(list, edit_.EditRow, edit_.EditCol);
    }
}

void frmCommChInfo::EnterGridEdit() {
    RunTrapped(*ctx_.prompter, chtext::trace::EnterGridEdit, [this] {
        const int row = CurrentRow(), col = CurrentCol();
        if (row < 1 || col < 1) return;
        // The top visible row is remembered so that Scrolled can tell how far the view moved since
        // the editor opened.
        savedTopRow_ = grid_->rowAt(0) + 1;
        edit_.EditCol = col;
        edit_.EditRow = row;
        if (col == kFieldRxFreq || col == kFieldTxFreq) {
            const QString text = CellText(row, col);
            PlaceEditor(text1_, row, col);
            text1_->show();
            text1_->setText(text);
            SetGridFocus(col);
            // With the whole text selected, the first typed character replaces the old frequency.
            if (!text.isEmpty()) text1_->selectAll();
        } else if (HasCellEditor(col)) {
            QComboBox* list = ListOfColumn(col);
            PlaceEditor(list, row, col);
            // A cell text that is not in the list gives -1 and leaves the list without a current
            // item.
            list->setCurrentIndex(list->findText(CellText(row, col), Qt::MatchExactly));
            list->show();
            SetGridFocus(col);
        }
    });
}

void frmCommChInfo::SetGridFocus(int rCol) {
    // The focus is set on the timer tick, not here; focusTarget_ tells the tick which editor to
    // focus.
    focusTarget_ = rCol;
    focusTimer_->start();
}

void frmCommChInfo::FocusTick() {
    RunTrapped(*ctx_.prompter, chtext::trace::FocusTimer, [this] {
        // Hide before focusing, so that no hidden editor commits on losing the focus.
        if (focusTarget_ == 1 || focusTarget_ == 2) {
            for (QComboBox* list : lists_) {
                if (!list->isHidden()) list->hide();
            }
            // Only a visible, enabled box takes the focus, so a tick that arrives after the editor
            // has closed does nothing.
            if (text1_->isVisible() && text1_->isEnabled()) text1_->setFocus();
        } else if (QComboBox* target = ListOfColumn(focusTarget_)) {
            if (!text1_->isHidden()) text1_->hide();
            for (QComboBox* list : lists_) {
                if (list != target && !list->isHidden()) list->hide();
            }
            if (target->isVisible() && target->isEnabled()) target->setFocus();
        }
    });
}

void frmCommChInfo::CommitPendingEdit() { SaveShowGridData(); }

void frmCommChInfo::SaveShowGridData() {
    // Nothing is committed before EnterGridEdit has set EditRow, or while a commit is already
    // running.
    if (committing_ || edit_.EditRow <= 0) return;
    committing_ = true;  // hiding an editor moves the focus, which must not commit again
    RunTrapped(*ctx_.prompter, chtext::trace::SaveShowGridData, [this] {
        const int row = edit_.EditRow, col = edit_.EditCol;
        if ((col == kFieldRxFreq || col == kFieldTxFreq) && !text1_->isHidden()) {
            // The box is hidden and the focus handed to the grid before the channel is edited, so
            // the focus-out this causes finds committing_ set and returns.
            const bool hadFocus = text1_->hasFocus();
            text1_->hide();
            if (hadFocus) grid_->setFocus();
            const std::string typed = Std(text1_->text());
            // The cell shows TypedFreqDisplay of the typed text, while EditChannelField receives
            // the raw typed text.
            SetCell(row, col, Qs(TypedFreqDisplay(typed)));
            EditChannelField(ctx_.Edit(), row, col, typed);
        } else if (QComboBox* list = ListOfColumn(col); list && !list->isHidden()) {
            const QString text = list->currentText();
            SetCell(row, col, text);
            // ListCommitValue receives both the list's index and its text for the column being
            // committed.
            EditChannelField(ctx_.Edit(), row, col,
                             ListCommitValue(col, list->currentIndex(), Std(text)));
        }
    });
    // Cleared once the commit has run, so the next edit can commit again.
    committing_ = false;
}

void frmCommChInfo::EditorFocusLost(QWidget* editor) {
    const int col = edit_.EditCol;
    if (editor == text1_) {
        // The frequency box commits only while it is open on a frequency column.
        if ((col == kFieldRxFreq || col == kFieldTxFreq) && !text1_->isHidden()) SaveShowGridData();
        return;
    }
    // A list commits only when it is the editor of the column in edit; a list of another column
    // losing the focus is ignored.
    if (editor == ListOfColumn(col) && !editor->isHidden() && editor->isEnabled()) {
        RunTrapped(*ctx_.prompter, chtext::trace::ListValidate, [this] { SaveShowGridData(); });
    }
}

void frmCommChInfo::GridNextLine() {
    RunTrapped(*ctx_.prompter, chtext::trace::GridNextLine, [this] {
        // The qualified zb::GridNextLine is the free function that computes the row; the
        // unqualified name would call this member again.
        MoveCursor(zb::GridNextLine(CurrentRow(), Group()), CurrentCol());
    });
}

void frmCommChInfo::GridNextCol() {
    RunTrapped(*ctx_.prompter, chtext::trace::GridNextCol, [this] {
        const NextColStep step = zb::GridNextCol(CurrentCol(), Group());
        if (step.wrapsLine) {
            // The flag is set before the move to column 1 of the same row, and GridNextLine then
            // goes on to the next line.
            edit_.SkipEnterCell = true;
            MoveCursor(CurrentRow(), 1);
            GridNextLine();
        } else {
            MoveCursor(CurrentRow(), step.col);
        }
    });
}

// Enter in the frequency box or in a list.
void frmCommChInfo::EditorEnter() {
    const int col = CurrentCol();
    // An empty receive frequency skips the rest of the row and goes to the next line; any other
    // cell goes to the next column.
    if (col == kFieldRxFreq && text1_->text().isEmpty()) {
        GridNextLine();
    } else if (col >= 1 && col <= kLastGridCol) {
        GridNextCol();
    }
}

void frmCommChInfo::Scrolled() {
    RunTrapped(*ctx_.prompter, chtext::trace::Scroll, [this] {
        // scrollGuard_ is started below, so further scroll signals are ignored while it runs.
        if (!ScrollMovesCursor(Group()) || scrollGuard_->isActive()) return;
        // Selected rows keep the cursor where the user put it, and no box opens.
        if (!selectedRows_.empty()) return;
        scrollGuard_->start();
        const int current = CurrentRow();
        if (current < 1) return;
        // ScrolledCursorRow compares the saved top row with the new one; its row is set with the
        // grid's signals blocked, so that the entry runs once below, and only when the row differs
        // from the one in edit.
        if (auto row = ScrolledCursorRow(current, savedTopRow_, grid_->rowAt(0) + 1)) {
            const QSignalBlocker block(grid_);
            grid_->setCurrentCell(*row - 1, CurrentCol());
        }
        if (CurrentRow() != edit_.EditRow) RunEntry();
    });
}

// ---------------------------------------------------------------------------------------
// Group name and valid flag

void frmCommChInfo::ValidClicked(bool checked) {
    RunTrapped(*ctx_.prompter, chtext::trace::ValidClick, [&] { ApplyValid(checked); });
}

void frmCommChInfo::ApplyValid(bool checked) {
    CodeplugData& data = ctx_.doc.Data;
    const int g = Group();
    // VFO valid flags are set directly; the at-least-one rule and the refresh of the reset lists
    // apply only to groups.
    if (g == kVfoAGroup) {
        data.VfoAValid = checked ? 1 : 0;
        return;
    }
    if (g == kVfoBGroup) {
        data.VfoBValid = checked ? 1 : 0;
        return;
    }
    if (g < 0 || g >= kGroupCount) return;
    // Each band keeps at least one valid group.
    if (!checked && data.Groups[g].Valid != 0 && CountValidGroups(ctx_.doc, g) <= 1) {
        // The box is checked again so that it matches the flag that is kept.
        validBox_->setChecked(true);
        checked = true;
    }
    data.Groups[g].Valid = checked ? 1 : 0;
    // The reset selection lists show only valid groups (see ResetGroupItems), so they are
    // refreshed after each change to a group's flag.
    RefreshResetSelection(ctx_.doc, *ctx_.views, true);
}

void frmCommChInfo::NameChanged(const QString& text) {
    const int g = Group();
    if (showingName_ || g < 0 || g >= kGroupCount) return;  // showing the name is no change
    RunTrapped(*ctx_.prompter, chtext::trace::NameChange, [&] {
        // The typed name is converted and cut to kNameBoxMaxLength before it is stored in the
        // group.
        ctx_.doc.Data.Groups[g].Name.Set(ui::ToRadioText(text, kNameBoxMaxLength));
    });
}

// ---------------------------------------------------------------------------------------
// Events

bool frmCommChInfo::eventFilter(QObject* watched, QEvent* event) {
    // Every event on the grid's viewport, whatever its type, goes to RowNumberMouse.
    if (watched == grid_->viewport()) return RowNumberMouse(event);
    // Any watched object other than these three is taken to be one of the column lists.
    const bool isList = watched != grid_ && watched != text1_ && watched != nameBox_;
    if (event->type() == QEvent::KeyPress) {
        // The boxes' guards have already dropped refused characters and clipboard keys.
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == grid_) return GridKey(key);
        if (watched == text1_) {
            if (IsEnterKey(key)) {
                RunTrapped(*ctx_.prompter, chtext::trace::TextKeyPress, [this] { EditorEnter(); });
                return true;
            }
            if (IsRowKey(key)) {
                RunTrapped(*ctx_.prompter, chtext::trace::TextKeyPress, [&] { MoveRows(key); });
                return true;
            }
            // Shift+Up or Shift+Down in the frequency box extends the row selection by one row;
            // IsRowKey has already let these keys pass.
            if (key->modifiers() == Qt::ShiftModifier && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
                ExtendSelection(key->key() == Qt::Key_Up ? -1 : 1);
                return true;
            }
            return false;
        }
        if (isList && IsEnterKey(key)) {
            RunTrapped(*ctx_.prompter, chtext::trace::ListKeyPress, [this] { EditorEnter(); });
            return true;
        }
        return false;
    }
    // Focus leaving the grid or the name box commits nothing.
    if (event->type() == QEvent::FocusOut && watched != grid_ && watched != nameBox_) {
        // Only a focus change inside the program commits: a half-typed frequency is not
        // validated (and cannot delete a channel) because the user switched to another program.
        const auto* focus = static_cast<QFocusEvent*>(event);
        // A popup focus change, such as a list's drop-down opening, does not commit either.
        if (focus->reason() != Qt::PopupFocusReason && !ui::FocusLeftTheProgram(focus)) {
            EditorFocusLost(static_cast<QWidget*>(watched));
        }
    }
    return false;
}

void frmCommChInfo::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Later showings of a window that is already open do nothing; only the first showing and a
    // showing after closeEvent continue.
    if (channelTableOpen_ && !firstShow_) return;
    // Shown again after it was closed: open anew, so that the rules notify it again.
    if (!channelTableOpen_) RunTrapped(*ctx_.prompter, chtext::trace::FormLoad, [this] { FormLoad(); });
    firstShow_ = false;
    // On the first activation the cursor's cell opens its editor in its final place.
    QTimer::singleShot(0, this, [this] { RunEntry(); });
}

void frmCommChInfo::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Deferred so that the grid has its new geometry when the editor is placed over the cell.
    QTimer::singleShot(0, this, [this] { PlaceVisibleEditor(); });
}

void frmCommChInfo::closeEvent(QCloseEvent* event) {
    RunTrapped(*ctx_.prompter, chtext::trace::FormUnload, [this] {
        // A pending edit is committed before the window is marked as closed.
        SaveShowGridData();
        channelTableOpen_ = false;
    });
    event->accept();
}

void frmCommChInfo::CloseWindow() {
    // Inside an MDI area the sub-window frame is closed, not only this widget inside it.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        sub->close();
    } else {
        close();
    }
}

bool frmCommChInfo::IsChannelTableOpen() const { return channelTableOpen_; }

}  // namespace zb
