/*
 * Builds the test window and the holder through which the engine opens, refreshes and closes it.
 * FrmTestMode keeps the selected channel, signalling, item, bandwidth and transmitter state in
 * ctx_.state, and each user action updates that state, repaints the indicators and queues a
 * numbered test function with QueueTestFunction. Tune only queues kFnTune; the item window opens
 * later, when the engine calls TestModeWindows::OpenItemWindow. Closing the test window first
 * closes any item window, then releases the transmitter and queues kFnLeave. TestModeWindows
 * creates at most one test window at a time and passes refresh requests on to the item window when
 * one is open.
 */
#include "testmode/ui/frm_test_mode.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "base/ui/keep_on_screen.h"
#include "base/ui/ui_text.h"
#include "link/link_state.h"
#include "testmode/testmode_engine.h"
#include "testmode/testmode_tables.h"
#include "testmode/testmode_texts.h"
#include "testmode/ui/frm_test_mode_para.h"

namespace zb::ui {

namespace {

// The signalling combo offers the numbers 1 to this count.
constexpr int kSignallingCount = 9;

QPushButton* Button(QWidget* parent, const char* name, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    // Stops the button from acting as the default button that Enter presses while it has focus.
    b->setAutoDefault(false);
    return b;
}

QLabel* Indicator(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setMinimumSize(60, 20);
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    return l;
}

}  // namespace

void PaintTransmitter(QLabel* label, bool on) {
    // Shows "TX" on red while transmitting and "RX" on green otherwise.
    label->setStyleSheet(on ? "background-color: red; color: white;" : "background-color: green; color: white;");
    label->setText(on ? "TX" : "RX");
}

FrmTestMode::FrmTestMode(const TestModeContext& ctx, QWidget* parent)
    : QWidget(parent, Qt::Window), ctx_(ctx) {
    setObjectName("FrmTestMode");
    // Closing deletes the window, so the QPointer in TestModeWindows becomes null and the next
    // OpenTestWindow builds a fresh one.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Tr(ctx_.link.settings, tm::TestCaption));

    auto* channelFrame = new QGroupBox(Tr(ctx_.link.settings, tm::ChannelFrame), this);
    channelFrame->setObjectName("Frame1_0");
    channels_ = new QComboBox(channelFrame);
    channels_->setObjectName("Combo1_0");
    rx_ = new QLabel(channelFrame);
    rx_->setObjectName("LabelRx");
    tx_ = new QLabel(channelFrame);
    tx_->setObjectName("LabelTx");
    auto* cg = new QGridLayout(channelFrame);
    cg->addWidget(new QLabel(Tr(ctx_.link.settings, tm::ChannelLabel), channelFrame), 0, 0);
    cg->addWidget(channels_, 0, 1);
    cg->addWidget(new QLabel(Tr(ctx_.link.settings, tm::RxLabel), channelFrame), 1, 0);
    cg->addWidget(rx_, 1, 1);
    cg->addWidget(new QLabel(Tr(ctx_.link.settings, tm::TxLabel), channelFrame), 2, 0);
    cg->addWidget(tx_, 2, 1);

    auto* signallingFrame = new QGroupBox(Tr(ctx_.link.settings, tm::SignallingFrame), this);
    signallingFrame->setObjectName("Frame1_1");
    signalling_ = new QComboBox(signallingFrame);
    signalling_->setObjectName("Combo1_1");
    auto* sg = new QGridLayout(signallingFrame);
    sg->addWidget(new QLabel(Tr(ctx_.link.settings, tm::SignallingLabel), signallingFrame), 0, 0);
    sg->addWidget(signalling_, 0, 1);

    items_ = new QListWidget(this);
    items_->setObjectName("List1");
    items_->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const TextTable& item : tm::Items) items_->addItem(Tr(ctx_.link.settings, item));
    // Sizes the list so every item shows without scrolling: one row height per item plus the frame
    // at top and bottom. For example, 15 rows of 20 px with a 1 px frame give 302 px.
    items_->setMinimumHeight(items_->sizeHintForRow(0) * items_->count() + 2 * items_->frameWidth());

    auto* wide = Button(this, "CommandWide", Tr(ctx_.link.settings, tm::WideButton));
    auto* narrow = Button(this, "CommandNarrow", Tr(ctx_.link.settings, tm::NarrowButton));
    tune_ = Button(this, "CommandTune", Tr(ctx_.link.settings, tm::TuneButton));
    ptt_ = Button(this, "CommandPTT", Tr(ctx_.link.settings, tm::PttButton));
    ptt_->setCheckable(true);
    auto* print = Button(this, "CommandPrint", Tr(ctx_.link.settings, tm::PrintButton));
    auto* close = Button(this, "CommandClose", Tr(ctx_.link.settings, tm::CloseButton));
    bandwidth_ = Indicator(this, "PictureBand");
    transmitter_ = Indicator(this, "PicturePTT");

    auto* left = new QVBoxLayout;
    left->addWidget(channelFrame);
    left->addWidget(signallingFrame);
    auto* states = new QHBoxLayout;
    states->addWidget(bandwidth_);
    states->addWidget(transmitter_);
    left->addLayout(states);
    left->addStretch();
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {wide, narrow, tune_, ptt_, print, close}) buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addWidget(items_);
    layout->addLayout(buttons);

    // Opening: the radio's test channels, signalling 1 to 9, channel 1 and signalling 1.
    auto& t = ctx_.state;
    for (const TestChannel& c : t.channels) channels_->addItem(QString::number(c.number), c.number);
    for (int s = 1; s <= kSignallingCount; ++s) signalling_->addItem(QString::number(s), s);
    // Uses the first listed channel, or 1 when the radio listed none; in that case ShowChannel
    // finds no match and leaves both frequency labels blank.
    t.selectedChannel = channels_->count() > 0 ? channels_->itemData(0).toInt() : 1;
    t.selectedSignalling = 1;
    // Item 0 means no item is chosen yet, so Tune stays disabled and OpenItemWindow would open
    // nothing.
    t.selectedItem = 0;
    tune_->setEnabled(false);
    ShowChannel();
    ShowBandwidth();
    ShowTransmitter();

    // activated fires only on a user choice, so filling the combos above queues nothing.
    // ShowTransmitter runs after the queueing because TransmitterMayKey reads the send list, which
    // now holds the new channel.
    connect(channels_, &QComboBox::activated, this, [this](int index) {
        ctx_.state.selectedChannel = channels_->itemData(index).toInt();
        ShowChannel();
        QueueTestFunction(ctx_, kFnTestChannel, ctx_.state.selectedChannel);
        ShowTransmitter();
    });
    connect(signalling_, &QComboBox::activated, this, [this](int index) {
        ctx_.state.selectedSignalling = signalling_->itemData(index).toInt();
        QueueTestFunction(ctx_, kFnSignalling, ctx_.state.selectedSignalling);
    });
    // A click on the row that is already current does not emit currentRowChanged, so this handler
    // still records the item and enables Tune. Items are numbered from 1.
    connect(items_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        items_->setCurrentItem(item);
        ctx_.state.selectedItem = items_->row(item) + 1;
        tune_->setEnabled(true);
    });
    // Catches keyboard moves through the list; a row of -1, meaning no current row, is ignored.
    connect(items_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0) return;
        ctx_.state.selectedItem = row + 1;
        tune_->setEnabled(true);
    });
    connect(wide, &QPushButton::clicked, this, [this] {
        ctx_.state.wide = true;
        // The indicator changes at once, before the radio has answered the queued command.
        ShowBandwidth();
        TestModeUnSetPTT();
        QueueTestFunction(ctx_, kFnWide);
    });
    connect(narrow, &QPushButton::clicked, this, [this] {
        ctx_.state.wide = false;
        ShowBandwidth();
        QueueTestFunction(ctx_, kFnNarrow);
    });
    connect(ptt_, &QPushButton::clicked, this, [this] {
        auto& t = ctx_.state;
        // No test channel confirmed: never key.
        if (t.pttOff && !TransmitterMayKey(ctx_.state, ctx_.link.state.sendList)) {
            // Clicking a checkable button toggles its check mark first, so ShowTransmitter sets it
            // back to off and disables the button.
            ShowTransmitter();
            return;
        }
        // The state is flipped before painting, and the command queued is chosen from the new
        // state.
        t.pttOff = !t.pttOff;
        ShowTransmitter();
        QueueTestFunction(ctx_, t.pttOff ? kFnTransmitterOff : kFnTransmitterOn);
    });
    // Print does nothing else here: it only releases the transmitter.
    connect(print, &QPushButton::clicked, this, [this] { TestModeUnSetPTT(); });
    connect(tune_, &QPushButton::clicked, this, [this] {
        TestModeUnSetPTT();
        // The item being tuned is left before the next one is selected; closed only when the
        // new item's window opens, the old item's release would reach the radio after the new
        // item's select and leave neither selected.
        if (para_) para_->close();
        // The item number counts from 1; the item window itself opens only when the engine calls
        // OpenItemWindow.
        QueueTestFunction(ctx_, kFnTune, ctx_.state.selectedItem);
    });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
}

FrmTestMode::~FrmTestMode() = default;

// Returns null once the item window has closed, because it deletes itself on close and para_ is a
// QPointer.
FrmTestModePara* FrmTestMode::ItemWindow() const { return para_.data(); }

void FrmTestMode::ShowChannel() {
    const auto& t = ctx_.state;
    for (const TestChannel& c : t.channels) {
        if (c.number != t.selectedChannel) continue;
        rx_->setText(Qs(TestFreqText(c.rx)));
        tx_->setText(Qs(TestFreqText(c.tx)));
        return;
    }
    // No channel matches the selection, so both labels are cleared rather than left showing an
    // earlier channel.
    rx_->clear();
    tx_->clear();
}

void FrmTestMode::ShowBandwidth() {
    const TextTable& text = ctx_.state.wide ? tm::WideButton : tm::NarrowButton;
    // Removes mnemonic ampersands and any parenthesised part of the caption. For example,
    // "&Wide(W)" becomes "Wide"; because the match is greedy, "a(b)c(d)" becomes "a".
    bandwidth_->setText(
        Tr(ctx_.link.settings, text).remove('&').remove(QRegularExpression("\\(.*\\)")));
}

void FrmTestMode::ShowTransmitter() {
    const bool on = !ctx_.state.pttOff;
    // While transmitting, the button stays enabled so the transmitter can always be released;
    // while off, it is enabled only when TransmitterMayKey allows keying.
    ptt_->setEnabled(on || TransmitterMayKey(ctx_.state, ctx_.link.state.sendList));
    ptt_->setChecked(on);
    PaintTransmitter(transmitter_, on);
}

void FrmTestMode::TestModeUnSetPTT() {
    auto& t = ctx_.state;
    // Does nothing when the transmitter is already off, so the many callers (close, tune, print,
    // wide) never queue a second off command.
    if (t.pttOff) return;
    t.pttOff = true;
    ShowTransmitter();
    QueueTestFunction(ctx_, kFnTransmitterOff);
}

void FrmTestMode::OpenItemWindow() {
    // Closing the old item window first lets its closeEvent queue its transmitter off and
    // kFnCloseItem before the new window's commands.
    if (para_) para_->close();
    const int item = ctx_.state.selectedItem;
    // Opens nothing when the item is outside 1 to kAlignmentItemCount, including 0 when no item
    // was chosen.
    if (item < 1 || item > kAlignmentItemCount) return;
    para_ = new FrmTestModePara(ctx_, item, this);
    ShowCentredOver(*para_, this);
}

void FrmTestMode::closeEvent(QCloseEvent* event) {
    // The item window goes first, so its transmitter is released and its item left.
    if (para_) para_->close();
    TestModeUnSetPTT();
    // kFnLeave is queued last, after the item window's and the transmitter's release, and carries
    // the selected signalling.
    QueueTestFunction(ctx_, kFnLeave, ctx_.state.selectedSignalling);
    event->accept();
}

TestModeWindows::~TestModeWindows() {
    // window_ is null once the window has closed and deleted itself, so only a window that is
    // still open is deleted here.
    if (window_) {
        window_->setAttribute(Qt::WA_DeleteOnClose, false);
        delete window_;
    }
}

void TestModeWindows::OpenTestWindow() {
    // An existing window is reused and only brought to the front, so there is never more than one.
    if (!window_) {
        window_ = new FrmTestMode(ctx_, parent_);
        // Centres the window over the parent's top-level window, or over nothing when there is no
        // parent.
        ShowCentredOver(*window_, parent_ ? parent_->window() : nullptr);
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void TestModeWindows::OpenItemWindow() {
    // Without a test window, the engine's request to open an item window is ignored.
    if (window_) window_->OpenItemWindow();
}

void TestModeWindows::ShowItemValues() {
    // A refresh reaches ShowData only while an item window is open.
    if (window_ && window_->ItemWindow()) window_->ItemWindow()->ShowData();
}

void TestModeWindows::TestModeEnded() {
    // The port is closed: closing queues nothing more.
    if (window_) window_->close();
}

}  // namespace zb::ui
