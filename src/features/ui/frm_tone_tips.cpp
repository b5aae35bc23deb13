/*
 * Edits the document's roger-beep tone sequences: the tab strip picks one sequence, and pick-only
 * lists show its repeat count, its pause and each tone's frequency and length. Every list choice
 * goes straight into the document through the Choose functions, and a refused repeat or length
 * choice sets its list back to the stored value. All reads of the record go through CurrentBeep,
 * which indexes the document by current_, so the graph and the player, which both take it as a
 * callback, always follow the selected tab. The constructor must build the controls, set their
 * texts and fill the lists before ShowSequence can pick items in them.
 */
#include "features/ui/frm_tone_tips.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>

#include "base/file_util.h"
#include "base/messages.h"
#include "base/qt/qt_timer.h"
#include "base/ui/ui_text.h"
#include "features/qt/system_tone_output.h"
#include "features/roger_beep_edit.h"
#include "features/text_by_id.h"
#include "features/ui/roger_beep_window.h"
#include "features/ui/tone_graph_view.h"
#include "features/wav_export.h"

namespace zb {
namespace {

// Ids looked up with TextById in the settings' language; tone captions are kTextFirstTone + k for
// the 0-based tone k, so the third tone takes 29102.
constexpr int kTextCaption = 29000;
constexpr int kTextTab = 29001;
constexpr int kTextRepeat = 29002;
constexpr int kTextPause = 29003;
constexpr int kTextFrequency = 29004;
constexpr int kTextLength = 29005;
constexpr int kTextPlay = 29006;
constexpr int kTextStop = 29007;
constexpr int kTextFirstTone = 29100;

constexpr TextTable kExportButton{"E&xport WAV...", "导出WAV(&X)..."};
constexpr TextTable kWavFilter{"WAV sound (*.wav)", "WAV声音文件 (*.wav)"};
constexpr TextTable kNoSoundDevice{
    "No sound device was found: the tones cannot be heard. Export WAV still saves them.",
    "未找到声音设备：无法听到这些音。仍可用“导出WAV”保存。"};
// Tone k goes to grid row k % 7 + 1 (row 0 holds the headers) and to the three columns from k / 7
// * 3, so k = 9 lands in row 3, columns 3 to 5.
constexpr int kTonesPerColumn = 7;

QComboBox* MakeList(QWidget* parent, const QString& name) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setEditable(false);  // pick only
    list->setMaxVisibleItems(16);
    return list;
}

QLabel* MakeCaption(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);  // ends just before its list
    return label;
}

// Sets the items in place so filling again never duplicates them.
void SetItems(QComboBox* list, const std::vector<std::string>& items) {
    // A different count rebuilds the list; an equal count only renames the items, which keeps the
    // current index, so a change of language leaves the shown choice in place.
    const QSignalBlocker block(list);
    if (list->count() != static_cast<int>(items.size())) {
        list->clear();
        for (const std::string& item : items) list->addItem(ui::Qs(item));
        return;
    }
    for (int i = 0; i < list->count(); ++i) list->setItemText(i, ui::Qs(items[static_cast<size_t>(i)]));
}

void ShowItem(QComboBox* list, int item) {
    // Showing a stored value emits no signal, so it is never taken for a user's choice.
    const QSignalBlocker block(list);
    list->setCurrentIndex(item);
}

}  // namespace

// Plays on Qt timers and the system's tone output.
FrmToneTips::FrmToneTips(const FeatureWindowContext& ctx, ChannelViews*& channelViews,
                         QWidget* parent)
    : FrmToneTips(ctx, channelViews, std::make_unique<QtTimerFactory>(), MakeSystemToneOutput(),
                  parent) {}

FrmToneTips::FrmToneTips(const FeatureWindowContext& ctx, ChannelViews*& channelViews,
                         std::unique_ptr<TimerFactory> timers, std::unique_ptr<ToneOutput> output,
                         QWidget* parent)
    : QWidget(parent),
      ctx_(ctx),
      channelViews_(channelViews),
      timers_(std::move(timers)),
      output_(std::move(output)) {
    setObjectName("FrmToneTips");
    // The player holds both timers_ and output_, so it is made after they are moved in; being
    // declared after them, it is also destroyed before them.
    player_ = std::make_unique<TonePlayer>(*timers_, *output_);
    // Play disables the button; this is what enables it again when a sequence ends by itself.
    player_->onFinished = [this] { playButton_->setEnabled(true); };
    BuildControls();
    ApplyLanguage();
    FillLists();
    ShowSequence();
}

FrmToneTips::~FrmToneTips() {
    // The callback is cleared before stopping, so stopping here cannot call back into a window
    // that is being destroyed.
    player_->onFinished = nullptr;
    player_->Stop();
}

void FrmToneTips::BuildControls() {
    tabStrip_ = new QTabBar(this);
    tabStrip_->setObjectName("TabStrip1");
    tabStrip_->setExpanding(false);
    tabStrip_->setUsesScrollButtons(false);  // all eight tabs stay in view
    // Tab index n - 1 shows sequence n; TabChanged adds the 1 back.
    for (int n = 1; n <= kRogerBeepCount; ++n) tabStrip_->addTab(QString());
    connect(tabStrip_, &QTabBar::currentChanged, this, &FrmToneTips::TabChanged);

    repeatCaption_ = MakeCaption(this, "Label1_0");
    repeatList_ = MakeList(this, "Combo1_0");
    pauseCaption_ = MakeCaption(this, "Label2_0");
    pauseList_ = MakeList(this, "Combo2_0");
    // Only activated is connected, which Qt emits for the user's picks alone, so ShowItem's
    // changes never write into the document.
    connect(repeatList_, &QComboBox::activated, this, &FrmToneTips::RepeatChosen);
    connect(pauseList_, &QComboBox::activated, this, &FrmToneTips::PauseChosen);

    auto* top = new QHBoxLayout;
    top->addWidget(repeatCaption_);
    top->addWidget(repeatList_);
    top->addSpacing(24);
    top->addWidget(pauseCaption_);
    top->addWidget(pauseList_);
    top->addStretch(1);

    auto* tones = new QGridLayout;
    for (int column = 0; column < 2; ++column) {
        frequencyHeaders_[column] = new QLabel(this);
        frequencyHeaders_[column]->setObjectName(QString("Label3_%1").arg(column));
        lengthHeaders_[column] = new QLabel(this);
        lengthHeaders_[column]->setObjectName(QString("Label4_%1").arg(column));
        tones->addWidget(frequencyHeaders_[column], 0, column * 3 + 1);
        tones->addWidget(lengthHeaders_[column], 0, column * 3 + 2);
    }
    for (int k = 0; k < kTonesPerBeep; ++k) {
        const int row = k % kTonesPerColumn + 1;
        const int column = k / kTonesPerColumn * 3;
        toneCaptions_[k] = MakeCaption(this, QString("Label5_%1").arg(k));
        frequencyLists_[k] = MakeList(this, QString("Combo3_%1").arg(k));
        lengthLists_[k] = MakeList(this, QString("Combo4_%1").arg(k));
        tones->addWidget(toneCaptions_[k], row, column);
        tones->addWidget(frequencyLists_[k], row, column + 1);
        tones->addWidget(lengthLists_[k], row, column + 2);
        // Tones are numbered from 1 for the Choose functions; LengthChosen subtracts 1 again to
        // find its list.
        const int tone = k + 1;
        connect(frequencyLists_[k], &QComboBox::activated, this,
                [this, tone](int item) { FrequencyChosen(tone, item); });
        connect(lengthLists_[k], &QComboBox::activated, this,
                [this, tone](int item) { LengthChosen(tone, item); });
    }
    // Column 3 holds the second block's captions; its minimum width keeps a gap between the two
    // blocks.
    tones->setColumnMinimumWidth(3, 24);

    // Translates between frequency texts and codes; never shown.
    translationList_ = MakeList(this, "Combo5");
    translationList_->hide();

    // The graph pulls the current record through this callback at each paint, so RedrawGraph only
    // has to ask for an update.
    graph_ = new ToneGraphView([this]() -> const RogerBeepRecord& { return CurrentBeep(); }, this);
    graph_->setObjectName("Picture1_0");

    playButton_ = new QPushButton(this);
    playButton_->setObjectName("Command1_0");
    stopButton_ = new QPushButton(this);
    stopButton_->setObjectName("Command2_0");
    exportButton_ = new QPushButton(this);
    exportButton_->setObjectName("CommandExport");
    closeButton_ = new QPushButton(this);
    closeButton_->setObjectName("CommandClose");
    helpButton_ = new QPushButton(this);
    helpButton_->setObjectName("CommandHelp");
    // The help button is hidden but still receives its text in ApplyLanguage.
    helpButton_->hide();
    connect(playButton_, &QPushButton::clicked, this, &FrmToneTips::Play);
    connect(stopButton_, &QPushButton::clicked, this, &FrmToneTips::Stop);
    connect(exportButton_, &QPushButton::clicked, this, &FrmToneTips::ExportWav);
    connect(closeButton_, &QPushButton::clicked, this, &FrmToneTips::CloseWindow);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(playButton_);
    buttons->addWidget(stopButton_);
    buttons->addWidget(exportButton_);
    buttons->addStretch(1);
    buttons->addWidget(closeButton_);
    buttons->addWidget(helpButton_);

    auto* page = new QVBoxLayout(this);
    page->addWidget(tabStrip_);
    page->addLayout(top);
    page->addLayout(tones);
    page->addWidget(graph_, 1);
    page->addLayout(buttons);
}

void FrmToneTips::ApplyLanguage() {
    const int language = ctx_.settings.LanguageIndex;
    auto text = [language](int id) { return ui::Qs(TextById(language, id)); };
    setWindowTitle(text(kTextCaption));
    for (int n = 1; n <= kRogerBeepCount; ++n)
        tabStrip_->setTabText(n - 1, text(kTextTab) + ' ' + QString::number(n));
    repeatCaption_->setText(text(kTextRepeat));
    pauseCaption_->setText(text(kTextPause));
    for (int column = 0; column < 2; ++column) {
        frequencyHeaders_[column]->setText(text(kTextFrequency));
        lengthHeaders_[column]->setText(text(kTextLength));
    }
    for (int k = 0; k < kTonesPerBeep; ++k) toneCaptions_[k]->setText(text(kTextFirstTone + k));
    playButton_->setText(text(kTextPlay));
    stopButton_->setText(text(kTextStop));
    exportButton_->setText(ui::Tr(ctx_, kExportButton));
    closeButton_->setText(ui::Tr(ctx_, msg::CloseButton));
    helpButton_->setText(ui::Tr(ctx_, msg::HelpButton));
}

// Called again after a language change; SetItems keeps each list's current index when its item
// count is unchanged.
void FrmToneTips::FillLists() {
    const int language = ctx_.settings.LanguageIndex;
    const std::vector<std::string> times = TimeListItems();
    const std::vector<std::string> frequencies = FrequencyListItems(language);
    SetItems(repeatList_, RepeatListItems(language));
    // The pause list and every length list share the same time items.
    SetItems(pauseList_, times);
    for (int k = 0; k < kTonesPerBeep; ++k) {
        SetItems(frequencyLists_[k], frequencies);
        SetItems(lengthLists_[k], times);
    }
    SetItems(translationList_, FrequencyCodeItems(language));
}

const RogerBeepRecord& FrmToneTips::CurrentBeep() const {
    // current_ runs from 1 to kRogerBeepCount, as TabChanged only lets those values through, so
    // the index stays in range.
    return ctx_.doc.Data.RogerBeepTones[current_ - 1];
}

void FrmToneTips::ShowSequence() {
    const RogerBeepRecord& beep = CurrentBeep();
    // The stored value becomes a list item, with the list's item count given.
    ShowItem(repeatList_, ShownTimeOrRepeatItem(beep.RecycleTimes, kRepeatItems));
    ShowItem(pauseList_, ShownTimeOrRepeatItem(beep.InterTime, kTimeItems));
    for (int k = 0; k < kTonesPerBeep; ++k) {
        ShowItem(lengthLists_[k], ShownTimeOrRepeatItem(beep.Tone[k].ToneLength, kTimeItems));
        ShowItem(frequencyLists_[k], FrequencyItemOfCode(beep.Tone[k].ToneFreq));
    }
    RedrawGraph();
}

void FrmToneTips::RedrawGraph() { graph_->update(); }

void FrmToneTips::TabChanged(int index) {
    const int sequence = index + 1;
    // Rejects -1, which QTabBar reports when no tab is current, and re-selecting the shown
    // sequence, so ShowSequence runs only on a real change.
    if (sequence < 1 || sequence > kRogerBeepCount || sequence == current_) return;
    current_ = sequence;
    ShowSequence();
}

void FrmToneTips::RepeatChosen(int item) {
    // The channel views are read through the reference at each choice, so the current channel
    // windows are told; when the document refuses the value, the list shows the stored one again.
    if (!ChooseRecycleTimes(ctx_.doc, *channelViews_, current_, item))
        ShowItem(repeatList_, ShownTimeOrRepeatItem(CurrentBeep().RecycleTimes, kRepeatItems));
}

void FrmToneTips::PauseChosen(int item) { ChooseInterTime(ctx_.doc, current_, item); }

void FrmToneTips::FrequencyChosen(int tone, int item) {
    ChooseToneFrequency(ctx_.doc, current_, tone, item);
    // A new frequency changes the bars, so the graph is redrawn.
    RedrawGraph();
}

void FrmToneTips::LengthChosen(int tone, int item) {
    // A refused length is undone on screen only, and the graph, which draws the stored record,
    // needs no redraw.
    if (!ChooseToneLength(ctx_.doc, *channelViews_, current_, tone, item)) {
        const int stored = CurrentBeep().Tone[tone - 1].ToneLength;
        ShowItem(lengthLists_[tone - 1], ShownTimeOrRepeatItem(stored, kTimeItems));
        return;
    }
    RedrawGraph();
}

void FrmToneTips::Play() {
    // A sequence CanPlay rejects starts nothing and leaves the button as it is.
    if (!CanPlay(CurrentBeep())) return;
    if (!output_->HasDevice()) {
        // Nothing would be heard: say so once, then play silently as before.
        if (!toldNoDevice_) ctx_.prompter->Show(Text(ctx_.settings, kNoSoundDevice), Icon::Information);
        toldNoDevice_ = true;
    }
    // Disabled first so a second click cannot start the sequence again while it plays.
    playButton_->setEnabled(false);
    if (!player_->Play([this]() -> const RogerBeepRecord& { return CurrentBeep(); }))
        playButton_->setEnabled(!player_->IsPlaying());
}

void FrmToneTips::Stop() {
    player_->Stop();
    playButton_->setEnabled(true);
}

void FrmToneTips::ExportWav() {
    // Sequence 3, for example, suggests "RogerBeep3.wav".
    const QString suggested = QString("RogerBeep%1.wav").arg(current_);
    QString path;
    // A set chooseExportPath replaces the file dialog.
    if (chooseExportPath) {
        path = chooseExportPath(suggested);
    } else {
        path = QFileDialog::getSaveFileName(this, windowTitle(), suggested, ui::Tr(ctx_, kWavFilter));
    }
    // An empty path means the choice was cancelled and nothing is written.
    if (path.isEmpty()) return;
    const std::vector<uint8_t> wav = RogerBeepWav(CurrentBeep());
    const std::string file = ui::Std(path);
    std::string reason;
    // On failure the message's detail names the file and the system's reason.
    if (!WriteFileAtomically(file, std::string(wav.begin(), wav.end()), &reason)) {
        Message m;
        m.text = Text(ctx_.settings, msg::FileError);
        m.icon = Icon::Critical;
        m.detail = file + ": " + reason;
        ctx_.prompter->Ask(m);
    }
}

void FrmToneTips::CloseWindow() {
    // Inside an MDI area the sub-window holding this widget is closed; otherwise the widget closes
    // itself.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        sub->close();
    } else {
        close();
    }
}

void FrmToneTips::closeEvent(QCloseEvent* event) {
    // Closing stops any playing sequence and enables Play again.
    Stop();
    QWidget::closeEvent(event);
}

QWidget* CreateRogerBeepWindow(const FeatureWindowContext& ctx, ChannelViews*& channelViews) {
    return new FrmToneTips(ctx, channelViews);
}

}  // namespace zb
