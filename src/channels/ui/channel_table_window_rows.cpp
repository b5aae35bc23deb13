// Row selection and the row commands of the channel table: a click on a channel-number cell
// (Shift and Ctrl extend) or Shift+Up/Down selects rows; Ctrl+C, Ctrl+X, Ctrl+V and Delete
// act on them while no cell box is open; the context menu and the Edit menu offer every
// command. Every change goes through the channel rules (channels/channel_rows.h).
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>

#include "base/trapped.h"
#include "base/ui/ui_text.h"
#include "channels/channel_edit.h"
#include "channels/channel_table_texts.h"
#include "channels/csv_texts.h"
#include "channels/row_texts.h"
#include "channels/ui/channel_table_window.h"
#include "channels/ui/set_for_selected_dialog.h"

namespace zb {
namespace {

using ui::Qs;
using ui::Std;
using ui::Tr;

// This is the label that every row handler here passes to RunTrapped, together with the prompter.
constexpr const char* kRowCommandTrace = "frmCommChInfo_RowCommand";

struct RowMenuItem {
    RowCommand command;
    const TextTable& caption;
    const char* name;  // object name of the context menu's action
    // A separator follows Delete and Move down, which splits the nine commands into three blocks.
    bool separatorAfter;
};

// This is the context menu's order. ShowRowMenu stores each command as its action's data and
// passes it back to RunRowCommand.
const RowMenuItem kRowMenu[] = {
    {RowCommand::Cut, rowtext::Cut, "actRowCut", false},
    {RowCommand::Copy, rowtext::Copy, "actRowCopy", false},
    {RowCommand::Paste, rowtext::Paste, "actRowPaste", false},
    {RowCommand::Delete, rowtext::Delete, "actRowDelete", true},
    {RowCommand::InsertRow, rowtext::InsertRow, "actRowInsert", false},
    {RowCommand::MoveUp, rowtext::MoveUp, "actRowMoveUp", false},
    {RowCommand::MoveDown, rowtext::MoveDown, "actRowMoveDown", true},
    {RowCommand::SortByRx, rowtext::SortByRx, "actRowSort", false},
    {RowCommand::SetForSelected, rowtext::SetForSelected, "actRowSetForSelected", false},
};

// Shift+Up and Shift+Down extend the row selection.
int SelectionStep(const QKeyEvent* key) {
    // Only Shift on its own counts, so Ctrl+Shift+Up gives 0, and 0 tells RowCommandKey that the
    // key is no selection step.
    if (key->modifiers() != Qt::ShiftModifier) return 0;
    if (key->key() == Qt::Key_Up) return -1;
    if (key->key() == Qt::Key_Down) return 1;
    return 0;
}

std::string Fill(const Settings& settings, const TextTable& t, const std::vector<std::string>& v) {
    return csvtext::FillText(Text(settings, t), v);
}

std::string RowList(const std::vector<int>& rows) {
    std::string text;
    // Builds a comma list for messages: {3, 7, 9} gives "3, 7, 9", and an empty list gives an
    // empty string.
    for (int row : rows) text += (text.empty() ? "" : ", ") + std::to_string(row);
    return text;
}

}  // namespace

std::vector<int> frmCommChInfo::SelectedRows() const {
    // The rows come out ascending and without duplicates, because selectedRows_ is a std::set;
    // they are 1-based.
    return {selectedRows_.begin(), selectedRows_.end()};
}

std::vector<int> frmCommChInfo::CommandRows() const {
    // A command acts on the selection when there is one, otherwise on the cursor's row if it is in
    // 1..kLastGridRow, otherwise on nothing.
    if (!selectedRows_.empty()) return SelectedRows();
    const int row = CurrentRow();
    if (row >= 1 && row <= kLastGridRow) return {row};
    return {};
}

void frmCommChInfo::SetSelection(std::set<int> rows) {
    const QBrush highlight = palette().brush(QPalette::Highlight);
    const QBrush highlightText = palette().brush(QPalette::HighlightedText);
    // Both the old and the new rows are repainted: with old {2, 3} and new {3, 5}, touched is {2,
    // 3, 5}, so row 2 loses the highlight and rows 3 and 5 get it.
    std::set<int> touched = selectedRows_;
    touched.insert(rows.begin(), rows.end());
    selectedRows_.clear();
    for (int row : rows)
        if (row >= 1 && row <= kLastGridRow) selectedRows_.insert(row);
    for (int row : touched) {
        if (row < 1 || row > kLastGridRow) continue;
        const bool on = selectedRows_.count(row) > 0;
        for (int col = 0; col < kGridColCount; ++col) {
            QTableWidgetItem* item = grid_->item(row - 1, col);
            // An empty QBrush removes the item's own brush, so the table's normal colours show
            // again; the grid index is row - 1.
            item->setBackground(on ? highlight : QBrush());
            item->setForeground(on ? highlightText : QBrush());
        }
    }
}

void frmCommChInfo::ClearSelection() {
    // Anchor 0 means no anchor, which the Shift handlers test as anchorRow_ < 1.
    if (!selectedRows_.empty()) SetSelection({});
    anchorRow_ = 0;
}

// Commits the open edit the way a cell change does and closes the cell's box, so that the
// table itself has the focus and its keys act on rows.
void frmCommChInfo::CloseCellBox() {
    // The edit is saved before the box is hidden, while it is still the open edit.
    SaveShowGridData();
    edit_.EditRow = 0;
    edit_.RxRedirect = false;
    focusTimer_->stop();
    SetEditNoVisable();
    grid_->setFocus();
}

// The cursor goes to the row without running the cell entry: no box opens.
void frmCommChInfo::PlaceCursorQuietly(int row) {
    if (row < 1 || row > kLastGridRow) return;
    {
        // The blocker silences the grid only within this scope, so the cell-entry handlers do not
        // run; the caption and the current channel are then updated by hand.
        const QSignalBlocker block(grid_);
        // Column 0 holds the channel numbers, so a cursor in column 0, or in none (-1), lands in
        // column 1.
        grid_->setCurrentCell(row - 1, std::max(1, CurrentCol()));
    }
    grid_->scrollToItem(grid_->item(row - 1, 0));
    edit_.CurrentChannel = row;
    UpdateCaption();
}

// Mouse on the table's cells: the channel-number column selects rows; a right click keeps a
// selection it falls into, and otherwise takes the cursor to its row without opening a box.
bool frmCommChInfo::RowNumberMouse(QEvent* event) {
    const auto type = event->type();
    // Only presses and double clicks are handled; returning false leaves any other event to the
    // table.
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick) return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QModelIndex index = grid_->indexAt(mouse->position().toPoint());
    if (!index.isValid()) return false;
    const int row = index.row() + 1;
    const bool numberCell = index.column() == 0;
    if (mouse->button() == Qt::RightButton) {
        // On a VFO group, a right click does nothing here.
        if (IsVfoGroup(Group())) return false;
        // A right click inside the selection keeps it, so the context menu acts on all of it.
        if (!selectedRows_.count(row)) {
            RunTrapped(*ctx_.prompter, kRowCommandTrace, [&] {
                CloseCellBox();
                ClearSelection();
                PlaceCursorQuietly(row);
            });
        }
        return true;
    }
    if (!numberCell || mouse->button() != Qt::LeftButton) return false;
    // On a VFO group, or for a double click, the click is swallowed and nothing changes.
    if (IsVfoGroup(Group()) || type == QEvent::MouseButtonDblClick) return true;
    RunTrapped(*ctx_.prompter, kRowCommandTrace, [&] {
        CloseCellBox();
        const auto mods = mouse->modifiers();
        std::set<int> rows;
        if (mods & Qt::ShiftModifier) {
            // Without an anchor, the range starts at the cursor's row, or at the clicked row when
            // there is no cursor row.
            if (anchorRow_ < 1) anchorRow_ = CurrentRow() >= 1 ? CurrentRow() : row;
            // Example: with anchor 3, a Shift-click on 6 gives {3, 4, 5, 6}; the anchor stays at
            // 3, so a Shift-click on 1 then gives {1, 2, 3}.
            for (int r = std::min(anchorRow_, row); r <= std::max(anchorRow_, row); ++r) rows.insert(r);
            // Ctrl together with Shift adds the range to the existing selection instead of
            // replacing it.
            if (mods & Qt::ControlModifier) rows.insert(selectedRows_.begin(), selectedRows_.end());
        } else if (mods & Qt::ControlModifier) {
            rows = selectedRows_;
            // Ctrl on its own toggles the row: erase returns 0 when the row was not selected, and
            // the row is then added.
            if (!rows.erase(row)) rows.insert(row);
            anchorRow_ = row;
        } else {
            rows = {row};
            anchorRow_ = row;
        }
        SetSelection(rows);
        PlaceCursorQuietly(row);
    });
    return true;
}

void frmCommChInfo::ExtendSelection(int step) {
    const int row = CurrentRow();
    // With no cursor row, or on a VFO group, the keys do nothing.
    if (row < 1 || IsVfoGroup(Group())) return;
    RunTrapped(*ctx_.prompter, kRowCommandTrace, [&] {
        CloseCellBox();
        if (selectedRows_.empty() || anchorRow_ < 1) anchorRow_ = row;
        // The target is clamped at the table's ends, so Shift+Up on row 1 stays on row 1.
        const int target = std::clamp(row + step, 1, kLastGridRow);
        std::set<int> rows;
        // The selection is always anchor..target: from row 5 with nothing selected, two Shift+Down
        // steps give {5, 6} and then {5, 6, 7}, and a Shift+Up after that gives {5, 6}.
        for (int r = std::min(anchorRow_, target); r <= std::max(anchorRow_, target); ++r) rows.insert(r);
        SetSelection(rows);
        PlaceCursorQuietly(target);
    });
}

// Keys of the table itself: Shift+Up/Down select; with no cell box open Ctrl+C, Ctrl+X and
// Ctrl+V run their row command, and Delete deletes the selected rows. With a box open they belong to the box (which
// drops the clipboard keys).
bool frmCommChInfo::RowCommandKey(QKeyEvent* key) {
    // Shift+Up and Shift+Down are checked before the open-box test, so they select rows even while
    // a box is open; ExtendSelection closes the box.
    if (const int step = SelectionStep(key)) {
        ExtendSelection(step);
        return true;
    }
    if (OpenEditor() != nullptr) return false;
    // QKeySequence::Copy, Cut and Paste follow the platform's standard shortcuts.
    if (key->matches(QKeySequence::Copy)) {
        RunRowCommand(RowCommand::Copy);
    } else if (key->matches(QKeySequence::Cut)) {
        RunRowCommand(RowCommand::Cut);
    } else if (key->matches(QKeySequence::Paste)) {
        RunRowCommand(RowCommand::Paste);
    } else if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
        // Only rows the user selected: a stray Delete on the table deletes nothing.
        if (!selectedRows_.empty()) RunRowCommand(RowCommand::Delete);
    } else {
        return false;
    }
    return true;
}

void frmCommChInfo::ShowRowMenu(const QPoint& pos) {
    QMenu menu(this);
    menu.setObjectName("mnuChannelRows");
    for (const RowMenuItem& item : kRowMenu) {
        QAction* action = menu.addAction(Tr(ctx_, item.caption));
        action->setObjectName(item.name);
        action->setData(static_cast<int>(item.command));
        if (item.separatorAfter) menu.addSeparator();
    }
    // exec blocks until the menu closes and returns null when the menu is dismissed; pos is in
    // viewport coordinates, which is why it is mapped.
    const QAction* chosen = menu.exec(grid_->viewport()->mapToGlobal(pos));
    if (chosen != nullptr) RunRowCommand(static_cast<RowCommand>(chosen->data().toInt()));
}

void frmCommChInfo::RunRowCommand(RowCommand command) {
    RunTrapped(*ctx_.prompter, kRowCommandTrace, [&] {
        const int g = Group();
        if (g < 0 || g >= kGroupCount) {
            ctx_.prompter->Show(Text(ctx_.settings, rowtext::NotOnVfo), Icon::Information);
            return;
        }
        // Any open edit is committed before the rows are read, so the command works on the saved
        // values.
        CloseCellBox();
        const std::vector<int> rows = CommandRows();
        // With no rows, Paste and Insert row start at row 1.
        const int first = rows.empty() ? 1 : rows.front();
        switch (command) {
            case RowCommand::Copy: CopyRows(rows); break;
            case RowCommand::Cut:
                // Cut deletes only after a successful copy, and it deletes without asking.
                if (CopyRows(rows)) DeleteRows(rows, false);
                break;
            case RowCommand::Delete: DeleteRows(rows, true); break;
            case RowCommand::Paste: PasteRows(first); break;
            case RowCommand::InsertRow: {
                const RowOutcome outcome = InsertChannelRow(ctx_.Edit(), g, first);
                if (!outcome.refusal.empty()) ctx_.prompter->Show(outcome.refusal, Icon::Warning);
                break;
            }
            case RowCommand::MoveUp:
            case RowCommand::MoveDown: {
                const int step = command == RowCommand::MoveUp ? -1 : 1;
                const std::vector<int> moved = MoveChannelRows(ctx_.Edit(), g, rows, step);
                // The selection follows the rows to the places they moved to.
                if (!selectedRows_.empty()) SetSelection({moved.begin(), moved.end()});
                const int cursor = CurrentRow();
                // The cursor moves one step with the rows only when they shifted: rows {4, 5}
                // moved up come back as {3, 4}, and a cursor on 5 goes to 4.
                if (!moved.empty() && moved != rows && cursor >= 1) PlaceCursorQuietly(cursor + step);
                break;
            }
            case RowCommand::SortByRx: {
                const RowOutcome outcome = SortChannelsByRx(ctx_.Edit(), g);
                if (!outcome.refusal.empty()) ctx_.prompter->Show(outcome.refusal, Icon::Warning);
                break;
            }
            case RowCommand::SetForSelected: SetForSelected(rows); break;
        }
        // Every command, even a refused one, ends by reloading the table from the document and
        // giving the table the focus.
        SetGridData();
        grid_->setFocus();
    });
}

bool frmCommChInfo::CopyRows(const std::vector<int>& rows) {
    const std::string text =
        CopyChannelRows(ctx_.doc, ctx_.identity, *ctx_.prompter, Group(), rows);
    // An empty text means nothing could be copied; returning false then stops Cut from deleting.
    if (text.empty()) {
        ctx_.prompter->Show(Text(ctx_.settings, rowtext::NothingToCopy), Icon::Information);
        return false;
    }
    QApplication::clipboard()->setText(Qs(text));
    return true;
}

void frmCommChInfo::DeleteRows(const std::vector<int>& rows, bool ask) {
    const int g = Group();
    std::vector<int> used;
    // Only the used rows among those asked for are kept, in UsedRows' order: asking for {2, 3, 9}
    // with used rows {1, 2, 3} leaves {2, 3}.
    for (int row : UsedRows(ctx_.doc, g))
        if (std::find(rows.begin(), rows.end(), row) != rows.end()) used.push_back(row);
    if (used.empty()) return;
    // A single row is deleted without a question, and the question counts only the used rows.
    if (ask && used.size() > 1) {
        const std::string question =
            Fill(ctx_.settings, rowtext::AskDelete, {std::to_string(used.size())});
        if (ctx_.prompter->Ask(question, Icon::Question, Buttons::YesNo) != Answer::Yes) return;
    }
    const RowDeleteResult result = DeleteChannelRows(ctx_.Edit(), g, used);
    // kept lists the rows the rules would not delete.
    if (!result.kept.empty())
        ctx_.prompter->Show(Fill(ctx_.settings, rowtext::KeptChannels, {RowList(result.kept)}),
                            Icon::Information);
}

void frmCommChInfo::PasteRows(int firstRow) {
    const std::string text = Std(QApplication::clipboard()->text());
    // Clipboard text that is empty or only whitespace is reported, and no plan is made.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        ctx_.prompter->Show(Text(ctx_.settings, rowtext::ClipboardEmpty), Icon::Information);
        return;
    }
    const CsvImportPlan plan =
        PlanRowPaste(ctx_.doc, ctx_.identity, ctx_.settings, text, Group(), firstRow);
    if (!plan.CanApply()) {
        ctx_.prompter->Show(CsvImportReport(ctx_.settings, plan, false), Icon::Warning,
                            Text(ctx_.settings, rowtext::PasteTitle));
        return;
    }
    if (!plan.refused.empty() || !plan.notes.empty()) {
        // What the rules refuse or change is shown first; nothing changes unless the user
        // accepts the rest.
        std::string report = CsvImportReport(ctx_.settings, plan, false, true);
        // The report's closing line is dropped because the question that follows decides whether
        // anything changes.
        const std::string nothing = Text(ctx_.settings, csvtext::NothingChanged) + "\n";
        if (report.ends_with(nothing)) report.resize(report.size() - nothing.size());
        const Answer answer = ctx_.prompter->Ask(
            report + "\n" + Text(ctx_.settings, rowtext::PasteOthers), Icon::Question,
            Buttons::YesNo, Text(ctx_.settings, rowtext::PasteTitle));
        if (answer != Answer::Yes) return;
    }
    ApplyCsvImport(ctx_.Edit(), plan);
    // After the paste, the pasted channels are selected, with the anchor on the lowest one.
    std::set<int> pasted;
    for (const CsvChannel& c : plan.accepted) pasted.insert(c.chNo);
    SetSelection(pasted);
    anchorRow_ = pasted.empty() ? 0 : *pasted.begin();
}

void frmCommChInfo::SetForSelected(const std::vector<int>& rows) {
    if (rows.empty()) return;
    std::vector<FrmSetForSelected::Column> columns;
    // Column 0 is skipped; only columns with a cell editor are offered, each under its header
    // caption.
    for (int col = 1; col <= kLastGridCol; ++col) {
        if (!HasCellEditor(col)) continue;
        FrmSetForSelected::Column c{col, grid_->horizontalHeaderItem(col)->text(), {}};
        // A list column passes its combo box's items, so the dialog offers the same choices as the
        // cell.
        if (QComboBox* list = ListOfColumn(col)) {
            for (int i = 0; i < list->count(); ++i) c.items << list->itemText(i);
        }
        columns.push_back(c);
    }
    FrmSetForSelected dialog(ctx_.settings, std::move(columns), static_cast<int>(rows.size()),
                             this);
    if (dialog.exec() != QDialog::Accepted) return;
    // One field and one value are set for all the rows; if the rules refuse, the refusal is shown.
    const RowOutcome outcome =
        SetFieldForRows(ctx_.Edit(), Group(), rows, dialog.FieldCode(), dialog.Value());
    if (!outcome.refusal.empty()) ctx_.prompter->Show(outcome.refusal, Icon::Warning);
}

}  // namespace zb
