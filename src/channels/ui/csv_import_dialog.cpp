/*
 * Exports the channel table's current group to a CSV file and imports a CSV file into it. Both
 * commands first check the group with CurrentChannelGroup, then get a path from CsvChooser when
 * one is set, or from a file dialog otherwise. Export writes the text in one atomic step and
 * reports the row count. Import reads the whole file and builds FrmCsvImport, which makes a plan
 * in its constructor and makes a new one each time the replace box is toggled. ApplyCsvImport then
 * applies whatever plan the dialog holds after it closes.
 */
#include "channels/ui/csv_import_dialog.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/file_util.h"
#include "base/prompter.h"
#include "base/ui/title_room.h"
#include "base/ui/ui_text.h"
#include "channels/channel_edit_context.h"
#include "channels/csv_texts.h"

namespace zb::ui {
namespace {

// Save mode accepts any name and preselects the preset, while open mode accepts only an existing
// file. The default suffix adds .csv to a name typed without one. Cancel, or an empty choice,
// gives nullopt.
std::optional<std::string> FileDialogChooser(QWidget* parent, bool save, const std::string& preset,
                                             const Settings& settings) {
    QFileDialog dialog(parent, QString(), QString(), Tr(settings, csvtext::FileFilter));
    dialog.setObjectName("dlgCsvFile");
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    if (save && !preset.empty()) dialog.selectFile(Qs(preset));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return Std(dialog.selectedFiles().front());
}

std::string Fill(const Settings& settings, const TextTable& t, const std::vector<std::string>& v) {
    return csvtext::FillText(Text(settings, t), v);
}

// The channel table's group, or nothing (with the message) when a VFO is shown.
std::optional<int> CurrentChannelGroup(const ChannelEditContext& ctx) {
    // Only indexes 0..kGroupCount-1 count as channel groups.
    const int g = ctx.doc.Data.CurrentGroup;
    if (g >= 0 && g < kGroupCount) return g;
    ctx.prompter.Show(Text(ctx.settings, csvtext::ChooseGroup), Icon::Information);
    return std::nullopt;
}

}  // namespace

CsvFileChooser& CsvChooser() {
    // A function-local static that stays empty until a test assigns it. An empty std::function
    // tests false, so the callers fall back to the file dialog.
    static CsvFileChooser chooser;
    return chooser;
}

void ExportChannelsCsv(const ChannelEditContext& ctx, QWidget* parent) {
    const auto group = CurrentChannelGroup(ctx);
    if (!group) return;
    // Group indexes start at 0 and file names at 1, so group index 2 suggests "group3.csv".
    const std::string preset = "group" + std::to_string(*group + 1) + ".csv";
    const auto path = CsvChooser() ? CsvChooser()(parent, true, preset)
                                   : FileDialogChooser(parent, true, preset, ctx.settings);
    if (!path) return;
    const CsvExport out = zb::ExportChannelsCsv(ctx.doc, ctx.identity, ctx.prompter, *group);
    std::string reason;
    // On failure the writer's reason goes into the message's detail, and no export is reported.
    if (!WriteFileAtomically(*path, out.text, &reason)) {
        Message m;
        m.text = Fill(ctx.settings, csvtext::WriteFailed, {*path});
        m.icon = Icon::Critical;
        m.detail = reason;
        ctx.prompter.Ask(m);
        return;
    }
    ctx.prompter.Show(Fill(ctx.settings, csvtext::Exported, {std::to_string(out.rows), *path}),
                      Icon::Information);
}

void ImportChannelsCsv(const ChannelEditContext& ctx, QWidget* parent) {
    const auto group = CurrentChannelGroup(ctx);
    if (!group) return;
    const auto path = CsvChooser() ? CsvChooser()(parent, false, {})
                                   : FileDialogChooser(parent, false, {}, ctx.settings);
    if (!path) return;
    // The file is read whole, and a failed read stops here with a message.
    auto text = ReadFileBytes(*path);
    if (!text) {
        ctx.prompter.Show(Fill(ctx.settings, csvtext::ReadFailed, {*path}), Icon::Critical);
        return;
    }
    // The constructor already plans, so a file with a fatal problem is reported before the dialog
    // is ever shown.
    FrmCsvImport dialog(ctx.doc, ctx.identity, ctx.settings, std::move(*text), *group, parent);
    if (!dialog.Plan().fatal.empty()) {  // no channel list at all: nothing to choose
        ctx.prompter.Show(CsvImportReport(ctx.settings, dialog.Plan(), false), Icon::Warning);
        return;
    }
    // Applying needs both an accept and an applicable plan. The plan applied is the one made for
    // the replace box's last state.
    if (dialog.exec() != QDialog::Accepted || !dialog.Plan().CanApply()) return;
    ApplyCsvImport(ctx, dialog.Plan());
    ctx.prompter.Show(
        Fill(ctx.settings, csvtext::Imported,
             {std::to_string(dialog.Plan().accepted.size()), std::to_string(*group + 1)}),
        Icon::Information);
}

// The dialog keeps doc, identity and settings by reference, so they must outlive it. The CSV text
// is moved in, and every plan is made again from it.
FrmCsvImport::FrmCsvImport(const Codeplug& doc, const Identity& identity, const Settings& settings,
                           std::string text, int group, QWidget* parent)
    : QDialog(parent),
      doc_(doc),
      identity_(identity),
      settings_(settings),
      text_(std::move(text)),
      group_(group) {
    setObjectName("FrmCsvImport");
    setWindowTitle(Tr(settings_, csvtext::ImportTitle));
    MakeRoomForTitle(*this);
    auto* layout = new QVBoxLayout(this);
    report_ = new QPlainTextEdit(this);
    report_->setObjectName("txtReport");
    report_->setReadOnly(true);
    // Long lines (a reason, a Chinese line without blanks) wrap: nothing runs off the right edge.
    report_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    report_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    report_->setMinimumSize(560, 240);
    layout->addWidget(report_);
    replace_ = new QCheckBox(Tr(settings_, csvtext::ReplaceBox), this);
    replace_->setObjectName("chkReplace");
    layout->addWidget(replace_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    import_ = new QPushButton(this);
    import_->setObjectName("cmdImport");
    auto* cancel = new QPushButton(Tr(settings_, csvtext::CancelButton), this);
    cancel->setObjectName("cmdCancel");
    buttons->addWidget(import_);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // Import accepts and Cancel rejects; the caller reads Plan() afterwards.
    connect(import_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Toggling the replace box replans at once, so the report and the button always match the box.
    connect(replace_, &QCheckBox::toggled, this, [this] { Replan(); });
    // The first plan is made last, once report_, replace_ and import_ all exist, because Replan
    // uses all three.
    Replan();
}

void FrmCsvImport::Replan() {
    plan_ = PlanCsvImport(doc_, identity_, settings_, text_, group_, replace_->isChecked());
    std::string report = CsvImportReport(settings_, plan_, false, true);
    // The dialog's own buttons decide; the report's closing line would say otherwise.
    const std::string nothing = Text(settings_, csvtext::NothingChanged) + "\n";
    if (report.ends_with(nothing)) report.resize(report.size() - nothing.size());
    report_->setPlainText(Qs(report));
    import_->setText(
        Tr(settings_, plan_.refused.empty() ? csvtext::ImportButton : csvtext::ImportRefusedRows));
    import_->setEnabled(plan_.CanApply());
    // The button is the default only when nothing is refused, so Enter never accepts a partial
    // import.
    import_->setDefault(plan_.refused.empty());
}

}  // namespace zb::ui
