#pragma once
// The channel table window (frmCommChInfo): one group at a time as a table of 40 channel rows,
// edited in place through a shared frequency box and one drop-down list per option column.
// Built in channel_table_window_build.cpp; its behaviour is in channel_table_window.cpp, the
// row selection and row commands in channel_table_window_rows.cpp.
//
// Control names (objectName): TabStrip1, ComboGroup_0 / ComboGroup_1 (group selector of each
// tab), ListGroup (hidden master list of the 22 groups), LabelBand, LabelName, TextName,
// CheckValid, CommandChannel (hidden), MSFlexGrid1, Text1, Combo8_0 .. Combo8_10 (list k
// edits column k + 3), CommandClose, CommandHelp (hidden), TimerFocus, TimerScroll.
//
// Grid coordinates in this interface are those of the table: row = channel number 1..40
// (0 = header, no cell), column = field code 1..13 (0 = row-number column).

#include <QWidget>
#include <array>
#include <set>
#include <vector>

#include "channels/channel_grid_rules.h"
#include "channels/channel_rows.h"
#include "channels/channel_views.h"
#include "channels/channel_window_context.h"

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QTabBar;
class QTableWidget;
class QTimer;

namespace zb {

struct ChannelRecord;

class frmCommChInfo : public QWidget, public ChannelViews, private CellEntryHooks {
    Q_OBJECT

public:
    explicit frmCommChInfo(const ChannelWindowContext& ctx, QWidget* parent = nullptr);
    ~frmCommChInfo() override;

    // Captions, headers and lists in the current language (ChangShowByLanguage).
    void ApplyLanguage();

    // Commits the edit still open in the frequency box or a list (before Write to Radio).
    void CommitPendingEdit() override;

    // What the channel rules call.
    bool IsChannelTableOpen() const override;
    void reShowGrid(int rRow) override;
    void ShowRB() override;

    // Shows CurrentGroup in the table, its name and its valid flag.
    void SetGridData();
    void SetEditNoVisable();
    bool FlexConcludeRx();
    void EnterGridEdit() override;
    void GridNextLine();
    void GridNextCol();
    void SetGridFocus(int rCol);

    // Runs a row command on the selected rows, or the current row when none is selected, as
    // one user action: an open cell box is committed first, then every change is made.
    void RunRowCommand(RowCommand command);
    // Selected rows (channel numbers), ascending.
    std::vector<int> SelectedRows() const;

    const GridEditState& EditState() const { return edit_; }
    int CurrentRow() const;  // 0 when no cell is current
    int CurrentCol() const;
    QString CellText(int row, int col) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildControls();
    void FormLoad();
    void InitShowGrid();
    void FitColumns();
    void FillLists();
    void FillRbList();
    void ShowChIfoData(const ChannelRecord& record, int row);
    void ClearRow(int row);
    void SaveShowGridData();
    void UpdateCaption() override;

    void TabSwitch(int tab, int previousTab);
    void SelectorClicked(int tab);
    void SelectMasterEntry(int index);
    void GroupSelection();
    int MasterEntryOfSelector(int tab) const;

    void EnterCell();
    void RunEntry();
    QWidget* OpenEditor() const;  // the current cell's visible editor, or nullptr
    bool GridKey(QKeyEvent* key);
    void MoveRows(const QKeyEvent* key);
    void MoveCursor(int row, int col) override;
    bool ReceiveCellHasText(int row) override;
    void FocusTick();
    void Scrolled();
    void PlaceEditor(QWidget* editor, int row, int col);
    void PlaceVisibleEditor();
    void EditorFocusLost(QWidget* editor);
    void EditorEnter();
    void ValidClicked(bool checked);
    void ApplyValid(bool checked);
    void CellClicked(int widgetRow, int col);
    void NameChanged(const QString& text);
    void CloseWindow();

    // Row selection and row commands (channel_table_window_rows.cpp).
    bool RowNumberMouse(QEvent* event);
    bool RowCommandKey(QKeyEvent* key);
    void ExtendSelection(int step);
    void SetSelection(std::set<int> rows);
    void ClearSelection();
    void ShowRowMenu(const QPoint& pos);
    void CloseCellBox();
    void PlaceCursorQuietly(int row);
    std::vector<int> CommandRows() const;
    bool CopyRows(const std::vector<int>& rows);
    void DeleteRows(const std::vector<int>& rows, bool ask);
    void PasteRows(int firstRow);
    void SetForSelected(const std::vector<int>& rows);

    QComboBox* ListOfColumn(int col) const;
    int Group() const;
    void SetCell(int row, int col, const QString& text);

    ChannelWindowContext ctx_;
    GridEditState edit_;
    bool channelTableOpen_ = false;
    bool isChangLanguage_ = false;
    bool firstShow_ = true;
    bool committing_ = false;
    bool showingName_ = false;
    int savedTopRow_ = 1;
    int focusTarget_ = 0;
    std::set<int> selectedRows_;
    int anchorRow_ = 0;

    QTabBar* tabs_ = nullptr;
    QWidget* page_ = nullptr;
    QLabel* bandLabel_ = nullptr;
    std::array<QComboBox*, 2> selectors_{};
    QListWidget* master_ = nullptr;
    QLabel* nameLabel_ = nullptr;
    QLineEdit* nameBox_ = nullptr;
    QCheckBox* validBox_ = nullptr;
    QPushButton* channelButton_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QLineEdit* text1_ = nullptr;
    std::array<QComboBox*, kGridListCount> lists_{};
    QPushButton* closeButton_ = nullptr;
    QPushButton* helpButton_ = nullptr;
    QTimer* focusTimer_ = nullptr;
    QTimer* scrollGuard_ = nullptr;
};

// The window the main window opens as an MDI child; the caller owns it and routes the
// channel-table calls of ctx.views to it.
frmCommChInfo* CreateChannelTableWindow(const ChannelWindowContext& ctx, QWidget* parent = nullptr);

}  // namespace zb
