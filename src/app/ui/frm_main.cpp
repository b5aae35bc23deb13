/*
 * Implements the main window. It builds menus, toolbar, a left tree panel and a status bar around
 * an MDI area of child editors, then installs itself and its helper view objects in the shared
 * AppContext so other code reaches the shell, channel, link and test-mode views through it. Child
 * editors are found by the zbChildKey property on their subwindows and made by the factory when
 * first shown. Form_Load must run after construction; closeEvent commits edits, asks QueryExit and
 * saves placement, and the destructor gives the context its default views back.
 */
#include "app/ui/frm_main.h"

#include <QAction>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include "app/context.h"
#include "app/document_lifecycle.h"
#include "app/edit_history.h"
#include "app/main_menu.h"
#include "app/messages.h"
#include "app/recent_files.h"
#include "app/testmode_wiring.h"
#include "app/ui/editor_windows.h"
#include "app/ui/frm_main_parts.h"
#include "app/ui/main_link_views.h"
#include "app/ui/qt_translations.h"
#include "app/ui/user_input_watcher.h"
#include "app/window_arrange.h"
#include "base/trapped.h"
#include "base/ui/keep_on_screen.h"
#include "base/ui/ui_text.h"
#include "channels/channel_views.h"
#include "files/templates.h"
#include "link/link_engine.h"
#include "link/port_choice.h"
#include "link/radio_commands.h"
#include "testmode/testmode_engine.h"
#include "testmode/ui/frm_test_mode.h"

namespace zb::ui {
namespace {

// Organization and application name of the QSettings store that holds the window placement.
constexpr const char* kPlacementApp = "ZB_347RX";
// Restored width or height below this many pixels makes the default size be used instead.
constexpr int kMinWindowPixels = 100;

}  // namespace

using namespace main_window;

// Tells the open editors about channel changes.
class frmMain::OpenChildViews : public ChannelViews {
public:
    // Each override forwards to the open editor of its key; if that editor is closed or does not
    // implement ChannelViews, the call does nothing.
    explicit OpenChildViews(frmMain& main) : main_(main) {}
    bool IsChannelTableOpen() const override { return main_.IsChildOpen(kChannelTableKey); }
    void reShowGrid(int rRow) override {
        if (auto* v = ViewsOf(kChannelTableKey)) v->reShowGrid(rRow);
    }
    bool IsResetModeOpen() const override { return main_.IsChildOpen(kResetModeKey); }
    void ReshowByCh(bool rIsGroupValid) override {
        if (auto* v = ViewsOf(kResetModeKey)) v->ReshowByCh(rIsGroupValid);
    }
    void ShowRB() override {
        if (auto* v = ViewsOf(kChannelTableKey)) v->ShowRB();
    }

private:
    // dynamic_cast yields null both for a missing child and for a widget that is not a
    // ChannelViews, and callers skip both alike.
    ChannelViews* ViewsOf(const char* key) const {
        return dynamic_cast<ChannelViews*>(main_.Child(key));
    }
    frmMain& main_;
};

// The helper view objects exist before the body runs, so the context can point at them at its end;
// the test-mode windows get a context derived from ctx.
frmMain::frmMain(AppContext& ctx, QWidget* parent)
    : QMainWindow(parent), ctx_(ctx), childViews_(std::make_unique<OpenChildViews>(*this)),
      linkViews_(std::make_unique<MainLinkViews>(*this)),
      testModeWindows_(std::make_unique<TestModeWindows>(TestModeContextOf(ctx), this)),
      history_(std::make_unique<EditHistory>()) {
    setObjectName("frmMain");
    // Makers are registered before any ShowChild can ask the factory for an editor.
    RegisterEditorWindows(children_);

    mdi_ = new QMdiArea;
    mdi_->setObjectName("mdiArea");
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Menus come first: Change_Language and BuildTree later look actions up by name with
    // menuActions_.at, which throws for a missing name.
    BuildMenus();
    BuildToolbar();
    BuildLeftPanel();
    BuildStatusBar();

    auto* central = new QWidget;
    central->setObjectName("ClientArea");
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // Left to right: tree panel, the splitter button, then the MDI area, which alone takes the
    // spare width (stretch 1).
    row->addWidget(leftPanel_);
    row->addWidget(splitter_);
    row->addWidget(mdi_, 1);
    setCentralWidget(central);

    // From here on, other code reaches this window and its helpers through the context; the
    // destructor undoes each of these pointers.
    ctx_.shellViews = this;
    ctx_.channelViews = childViews_.get();
    ctx_.linkViews = linkViews_.get();
    ctx_.testModeViews = testModeWindows_.get();
    // After user input the watcher calls NoteEdits, which turns a document change into an undo
    // step.
    inputWatcher_ = std::make_unique<UserInputWatcher>(this, [this] { NoteEdits(); });
}

frmMain::~frmMain() {
    // The watcher is dropped first, so no NoteEdits runs while the window is being torn down.
    inputWatcher_.reset();
    // Editors may still talk to the context while they go.
    for (QMdiSubWindow* sub : mdi_->subWindowList()) delete sub;
    // Each pointer is reset only if it still points here, so a window that later replaced it keeps
    // its place.
    if (ctx_.shellViews == this) ctx_.shellViews = &ctx_.defaultShellViews;
    if (ctx_.channelViews == childViews_.get()) ctx_.channelViews = &ctx_.defaultChannelViews;
    if (ctx_.linkViews == linkViews_.get()) ctx_.linkViews = &ctx_.defaultLinkViews;
    if (ctx_.testModeViews == testModeWindows_.get()) ctx_.testModeViews = &ctx_.defaultTestModeViews;
}

void frmMain::Form_Load() {
    RunTrapped(*ctx_.prompter, "frmMain_Form_Load", [&] {
        RestorePlacement();
        // These items stay hidden whatever the menu table says; ShowServiceMenus may later show
        // the ones it lists.
        for (const char* hidden : {"mnuWindowTileHorizontal", "mnuWindowTileVertical",
                                   "mnuWindowArrangeIcons", "mnuTools", "mnuFleetSync",
                                   "mnuTestFre", "mnuTest", "mnuDTMF"})
            menuActions_.at(hidden)->setVisible(false);
        // Only the exact value 1 enables group write; both its menu item and toolbar button 11
        // follow the setting.
        const bool multiWrite = ctx_.settings.MultiWriteEnabled == 1;
        menuActions_.at("mnuMWriteToRadio")->setVisible(multiWrite);
        toolButtons_.at(11)->setVisible(multiWrite);
        // Texts are set before the picture and document load; Change_Language also rebuilds the
        // tree from the captions it has just set.
        Change_Language();
        LoadBKPic();
        LoadNewDoc(ctx_);
        // changeEvent checks the language only while lastLanguage_ is nonzero, and CheckLanguage
        // compares against this stored value.
        lastLanguage_ = ctx_.settings.LanguageIndex;
        RefreshRecentFiles();
        // Compares the freshly loaded document with the history, as after any user action.
        NoteEdits();
    });
}

// Each listed item is shown together with its separator, if BuildMenus made one; at() throws for a
// name missing from menuActions_.
void frmMain::ShowServiceMenus() {
    serviceMenus_ = true;
    for (std::string_view item : kServiceMenuItems) {
        menuActions_.at(Qs(item))->setVisible(true);
        if (auto* separator = findChild<QAction*>(Qs(item) + QStringLiteral("_Separator")))
            separator->setVisible(true);
    }
    toolButtons_.at(5)->setVisible(true);   // Print, like its menu item
    toolButtons_.at(11)->setVisible(true);  // group write, like its menu item
}

// Retexts everything for the current language: menu actions, top-level menu titles, toolbar
// tooltips, panel label, status bar, radio and undo actions, and finally the tree, which is
// rebuilt.
void frmMain::Change_Language() {
    ApplyQtTranslations(ctx_.settings.LanguageIndex);
    for (const MenuEntry& e : MainMenuEntries()) {
        QAction* a = menuActions_.at(Qs(e.name));
        a->setText(Tr(ctx_, e.caption));
        if (e.parent.empty()) menus_.at(Qs(e.name))->setTitle(Tr(ctx_, e.caption));
    }
    for (const ToolButton& b : kToolButtons) {
        // Separators have no key and get no tooltip.
        if (b.key == nullptr) continue;
        // The tooltip is copied from the menu text set just above, so the menus must be retexted
        // before the toolbar.
        toolButtons_.at(b.number)->setToolTip(Plain(menuActions_.at(b.menuItem)->text()));
    }
    panelLabel_->setText(Tr(ctx_, kTreeRootCaption));
    RefreshStatusBar();
    RefreshRadioActions();
    RefreshUndoActions();
    BuildTree();
}

void frmMain::RefreshStatusBar() {
    modelPanel_->setText(Qs(ModelPanelText(ctx_)));
    portPanel_->setText(Qs(PortPanelText(ctx_.settings)));
}

// No command object and an unavailable one both count as no radio.
bool frmMain::RadioAvailable() const { return radio_ != nullptr && radio_->Available(); }

// Null is accepted here; it disables every radio item.
void frmMain::SetRadioCommands(RadioCommands* radio) {
    radio_ = radio;
    RefreshRadioActions();
}

// Menu items and toolbar buttons 7, 9 and 11 are all enabled or disabled together from
// RadioAvailable.
void frmMain::RefreshRadioActions() {
    const bool on = RadioAvailable();
    for (const char* item : {"mnuReadFromRadio", "mnuWriteToRadio", "mnuTest", "mnuMWriteToRadio",
                             "mnuRadioInfo", "mnuEMG"})
        menuActions_.at(item)->setEnabled(on);
    for (int n : {7, 9, 11}) toolButtons_.at(n)->setEnabled(on);
}

// Runs each time the Window menu is about to show: old entries are removed and deleted later by
// the event loop, then one checkable entry is added per subwindow, with the active one checked.
void frmMain::RefreshWindowList() {
    QMenu* menu = menus_.at("mnuWindow");
    for (QAction* a : windowListActions_) {
        menu->removeAction(a);
        a->deleteLater();
    }
    windowListActions_.clear();
    for (QMdiSubWindow* sub : mdi_->subWindowList()) {
        QAction* a = menu->addAction(sub->windowTitle());
        a->setCheckable(true);
        a->setChecked(sub == mdi_->activeSubWindow());
        // The QPointer makes an entry do nothing if its subwindow closed after the menu was built.
        QPointer<QMdiSubWindow> target = sub;
        connect(a, &QAction::triggered, this, [this, target] {
            if (target) mdi_->setActiveSubWindow(target);
        });
        windowListActions_.push_back(a);
    }
}

// Loads PIC/BK_<language index>.jpg under the program folder. A missing file gives an empty
// pixmap, which falls back to the palette's dark brush, as does any picture of 2 pixels or less on
// a side; for example, a 3×3 picture would leave a 1×1 tile.
void frmMain::LoadBKPic() {
    const QString path = Qs(ctx_.folders.programFolder) +
                         QStringLiteral("/PIC/BK_%1.jpg").arg(ctx_.settings.LanguageIndex);
    const QPixmap picture(path);
    if (picture.width() <= 2 || picture.height() <= 2) {
        mdi_->setBackground(palette().brush(QPalette::Dark));
        return;
    }
    // The picture less its one-pixel border, tiled across the child area.
    mdi_->setBackground(QBrush(picture.copy(1, 1, picture.width() - 2, picture.height() - 2)));
}

QMdiSubWindow* frmMain::SubWindowOf(const QString& key) const {
    for (QMdiSubWindow* sub : mdi_->subWindowList())
        if (sub->property("zbChildKey").toString() == key && sub->widget() != nullptr) return sub;
    return nullptr;
}

bool frmMain::IsChildOpen(const QString& key) const { return SubWindowOf(key) != nullptr; }

QWidget* frmMain::Child(const QString& key) const {
    QMdiSubWindow* sub = SubWindowOf(key);
    return sub ? sub->widget() : nullptr;
}

QStringList frmMain::OpenChildKeys() const {
    QStringList keys;
    for (QMdiSubWindow* sub : mdi_->subWindowList())
        if (sub->widget() != nullptr) keys << sub->property("zbChildKey").toString();
    return keys;
}

void frmMain::ShowChild(const QString& key) {
    RunTrapped(*ctx_.prompter, "frmMain_ShowChild", [&] {
        // An editor that is already open is activated and focused rather than made twice.
        if (QMdiSubWindow* open = SubWindowOf(key)) {
            mdi_->setActiveSubWindow(open);
            open->widget()->setFocus();
            return;
        }
        QWidget* window = children_.Make(key, ctx_);
        // A null result from the factory (no maker for the key) shows nothing.
        if (window == nullptr) return;
        // The key becomes the object name only when the maker set none.
        if (window->objectName().isEmpty()) window->setObjectName(key);
        window->setAttribute(Qt::WA_DeleteOnClose);
        QMdiSubWindow* sub = mdi_->addSubWindow(window);
        // Editor and frame both delete themselves on close.
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setProperty("zbChildKey", key);
        sub->setObjectName(key + QStringLiteral("_Frame"));
        // An editor that closes itself takes its frame with it.
        connect(window, &QObject::destroyed, sub, &QWidget::close, Qt::QueuedConnection);
        sub->show();
        // Every newly shown child recascades all windows.
        ArrangeCascade();
    });
}

void frmMain::CloseAllChildren() {
    for (QMdiSubWindow* sub : mdi_->subWindowList()) {
        QPointer<QMdiSubWindow> guard = sub;
        // Closing first lets each editor commit its edit; the QPointer turns null if closing
        // already destroyed the frame, and deleting null does nothing.
        sub->close();  // editors commit what they hold
        delete guard.data();
    }
}

void frmMain::OpenChannelWindow() { ShowChild(kChannelTableKey); }

void frmMain::ArrangeCascade() {
    mdi_->cascadeSubWindows();
    // Cascading keeps each child's size: one larger than the area would reach past its edge.
    for (QMdiSubWindow* sub : mdi_->subWindowList())
        if (sub->isVisible() && !sub->isMinimized() && !sub->isMaximized()) KeepInParent(*sub);
}

// Visible, non-minimized children get rectangles from TileRects for the viewport size; a maximized
// child is restored first so that setGeometry takes effect.
void frmMain::ArrangeTiles(bool horizontal) {
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* sub : mdi_->subWindowList())
        if (sub->isVisible() && !sub->isMinimized()) windows << sub;
    const QSize area = mdi_->viewport()->size();
    const auto rects = TileRects(static_cast<int>(windows.size()), area.width(), area.height(), horizontal);
    for (int i = 0; i < windows.size(); ++i) {
        if (windows[i]->isMaximized()) windows[i]->showNormal();
        const ChildRect& r = rects[static_cast<size_t>(i)];
        windows[i]->setGeometry(r.x, r.y, r.width, r.height);
    }
}

// Minimized children are placed on a grid from IconRects, all sized like the largest of them; with
// none minimized, nothing is moved.
void frmMain::ArrangeIcons() {
    QList<QMdiSubWindow*> icons;
    QSize icon;
    for (QMdiSubWindow* sub : mdi_->subWindowList()) {
        if (!sub->isVisible() || !sub->isMinimized()) continue;
        icons << sub;
        icon = icon.expandedTo(sub->size());
    }
    const QSize area = mdi_->viewport()->size();
    const auto rects = IconRects(static_cast<int>(icons.size()), icon.width(), icon.height(),
                                 area.width(), area.height());
    for (int i = 0; i < icons.size(); ++i) {
        const ChildRect& r = rects[static_cast<size_t>(i)];
        icons[i]->move(r.x, r.y);
    }
}

// The caption is stored and then used by RefreshTitle and the status bar.
void frmMain::SetCaption(const std::string& caption) {
    caption_ = caption;
    RefreshTitle();
    RefreshStatusBar();
}

// A chooser set through SetFileChooser replaces the dialog; Open passes an empty preset.
std::optional<std::string> frmMain::ChooseFileToOpen() {
    return fileChooser_ ? fileChooser_(false, {}) : DefaultChooser(false, {});
}

std::optional<std::string> frmMain::ChooseFileToSave(const std::string& preset) {
    return fileChooser_ ? fileChooser_(true, preset) : DefaultChooser(true, preset);
}

// Returns nullopt when the dialog is cancelled or nothing is selected, otherwise the first
// selected path.
std::optional<std::string> frmMain::DefaultChooser(bool save, const std::string& preset) {
    QFileDialog dialog(this, QString(), QString(), Qs(DataFileFilter(ctx_)));
    dialog.setObjectName("dlgCommonDialog");
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // A name typed without ".dat" gets it, so the channel file beside it is named right.
    dialog.setDefaultSuffix(QStringLiteral("dat"));
    // Both dialogs start in the folder of the last file opened or saved.
    const QString folder = Qs(LastFileFolder(ctx_.settings));
    const bool haveFolder = !folder.isEmpty() && QDir(folder).exists();
    if (haveFolder) dialog.setDirectory(folder);
    // A relative preset is joined to the start folder, so the dialog opens with the full path
    // filled in; for example, preset radio.dat with folder /data gives /data/radio.dat.
    if (save && !preset.empty()) {
        const QString name = Qs(preset);
        dialog.selectFile(haveFolder && QDir::isRelativePath(name) ? QDir(folder).filePath(name) : name);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return Std(dialog.selectedFiles().front());
}

void frmMain::CheckLanguage() {
    // A language index that has not changed returns at once; a new one is remembered before being
    // applied.
    if (ctx_.settings.LanguageIndex == lastLanguage_) return;
    lastLanguage_ = ctx_.settings.LanguageIndex;
    RunTrapped(*ctx_.prompter, "frmMain_Form_Activate", [&] {
        Change_Language();
        LoadBKPic();
        SetDocumentCaption(*ctx_.shellViews, ctx_.settings, ctx_.document);
        // All editors close, and only the channel table reopens in the new language.
        CloseAllChildren();
        OpenChannelWindow();
        ArrangeCascade();
    });
}

void frmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Only this window gaining activation triggers the check.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && lastLanguage_ != 0)
        CheckLanguage();
}

void frmMain::closeEvent(QCloseEvent* event) {
    // Exit, the close button and Alt+F4 all come here. An edit still open in an editor counts
    // as a change; the program stays while a conversation runs or the user keeps the changes.
    bool mayClose = false;
    RunTrapped(*ctx_.prompter, "frmMain_Form_QueryUnload", [&] {
        // Edits are committed unless a conversation is running in any mode other than test mode.
        if (!ConversationRunning(ctx_.link) || ctx_.link.CommMode == kModeTestMode)
            CommitPendingEdits();
        // QueryExit decides alone whether the program may close.
        mayClose = QueryExit(ctx_);
    });
    if (!mayClose) {
        event->ignore();  // test mode, too, goes on as it was
        return;
    }
    // Test mode is no conversation to wait for: once the program may close, the radio is
    // released and leaves it.
    LeaveTestModeNow(TestModeContextOf(ctx_));
    // The placement is saved while the window still holds its final geometry.
    SavePlacement();
    CloseAllChildren();
    event->accept();
}

void frmMain::RestorePlacement() {
    QSettings store(kPlacementApp, kPlacementApp);
    store.beginGroup("Settings");
    const Placement d;
    const double dpi = logicalDpiX();
    // Each value is read as twips, falls back to the default Placement field when it is missing or
    // not an integer, and is converted to pixels at the horizontal logical DPI.
    auto read = [&](const char* key, int fallback) {
        bool ok = false;
        const int twips = store.value(key, fallback).toInt(&ok);
        return TwipsToPixels(ok ? twips : fallback, dpi);
    };
    int width = read("MainWidth", d.width);
    int height = read("MainHeight", d.height);
    // A damaged store must not leave a window too small to see.
    if (width < kMinWindowPixels || height < kMinWindowPixels) {
        width = TwipsToPixels(d.width, dpi);
        height = TwipsToPixels(d.height, dpi);
    }
    const QRect stored(read("MainLeft", d.left), read("MainTop", d.top), width, height);
    setGeometry(stored);
    // A placement stored on a larger screen (or at another scale) is shown fitted to this
    // screen's available area; the store keeps it unless the user moves or resizes the window.
    KeepOnScreen(*this);
    // fittedPlacement_ holds a value only when KeepOnScreen moved or resized the stored rectangle.
    fittedPlacement_.reset();
    if (geometry() != stored) fittedPlacement_ = geometry();
}

void frmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The refit runs once in the window's lifetime; singleShot(0) defers it to the event loop,
    // after the window is shown.
    if (refittedAfterShow_) return;
    refittedAfterShow_ = true;
    // Once the window manager has framed the window, fit it again with the real frame.
    QTimer::singleShot(0, this, [this] {
        const QRect before = geometry();
        KeepOnScreen(*this);
        // The fitted placement is updated only if none was recorded or it still equals the
        // geometry before this refit, so a rectangle the user has moved to is not marked as
        // fitted.
        if (geometry() != before && (!fittedPlacement_ || *fittedPlacement_ == before))
            fittedPlacement_ = geometry();
    });
}

void frmMain::SavePlacement() {
    QSettings store(kPlacementApp, kPlacementApp);
    store.beginGroup("Settings");
    // normalGeometry is the unmaximized rectangle; geometry is used when it is invalid.
    const QRect g = normalGeometry().isValid() ? normalGeometry() : geometry();
    // Only fitted for this screen: the store keeps the placement it holds. A store that holds
    // none yet (the first run) takes what was shown.
    if (fittedPlacement_ && *fittedPlacement_ == g && store.contains("MainWidth")) return;
    const double dpi = logicalDpiX();
    // Values are stored as twips at the current horizontal DPI, the same units RestorePlacement
    // reads.
    store.setValue("MainLeft", PixelsToTwips(g.x(), dpi));
    store.setValue("MainTop", PixelsToTwips(g.y(), dpi));
    store.setValue("MainWidth", PixelsToTwips(g.width(), dpi));
    store.setValue("MainHeight", PixelsToTwips(g.height(), dpi));
}

// Hides the panel and splitter together and unchecks the View item so it matches.
void frmMain::HidePanel() {
    leftPanel_->hide();
    splitter_->hide();
    menuActions_.at("mnuTreeView")->setChecked(false);
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    // Only events on the splitter button are handled here, which makes the button act as a drag
    // handle.
    if (watched != splitter_) return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) moveTree_ = true;
            // Press and release are consumed, so the button never clicks.
            return true;
        case QEvent::MouseButtonRelease:
            moveTree_ = false;
            return true;
        case QEvent::MouseMove: {
            splitter_->setCursor(Qt::SizeHorCursor);
            if (!moveTree_) return true;
            // The position is relative to the button, which moves with the panel edge, so x is the
            // drag distance since the last move; for example, x = 10 on a 180-pixel panel asks for
            // 190.
            const int dx = static_cast<int>(static_cast<QMouseEvent*>(event)->position().x());
            const int width = leftPanel_->width();
            const int minWidth = TwipsToPixels(kMinPanelTwips, logicalDpiX());
            // SplitterMoveAccepted decides from the panel width, the offset, the central width and
            // the minimum width converted from twips; this is the only code that changes the
            // panel's fixed width.
            if (SplitterMoveAccepted(width, width, dx, centralWidget()->width(), minWidth))
                leftPanel_->setFixedWidth(width + dx);
            return true;
        }
        default: return QMainWindow::eventFilter(watched, event);
    }
}

}  // namespace zb::ui
