// Channel lists from the File menu: export of the current group, the import dialog with its
// refused rows and replace check box.
#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <filesystem>
#include <sys/stat.h>

#include "base/file_util.h"
#include "channels/channel_edit.h"
#include "channels/ui/csv_import_dialog.h"
#include "codeplug/text_util.h"
#include "main_window_fixture.h"

using namespace zb;
using namespace zb::test;

namespace {

// Every file chooser in these tests returns csvPath. TearDown sets the chooser back to nullptr
// before the main window fixture is torn down, so no later test picks it up.
struct CsvMenu : MainWindowFixture {
    std::string csvPath;
    void SetUp() override {
        MainWindowFixture::SetUp();
        csvPath = dir / "list.csv";
        // The chooser reads csvPath through this when it is called, not when it is set. A test
        // that changes csvPath after SetUp, like the pipe test, therefore gets the new path.
        ui::CsvChooser() = [this](QWidget*, bool, const std::string&) { return std::optional(csvPath); };
    }
    void TearDown() override {
        ui::CsvChooser() = nullptr;
        MainWindowFixture::TearDown();
    }
    // Channel numbers of the used slots of group g, sorted so the test does not depend on which
    // slot a channel landed in. The table is indexed by channel first, then group.
    std::vector<int> ChNos(int g) const {
        std::vector<int> out;
        for (int j = 0; j < UsedChannels(ctx.Doc.Data, g); ++j) out.push_back(ctx.Doc.Channels[j][g].ChNo);
        std::sort(out.begin(), out.end());
        return out;
    }
    // Triggers Import and lets act() work on the dialog while it is open.
    void Import(std::function<void(ui::FrmCsvImport*)> act) {
        // trigger() opens the import dialog modally and returns only when it closes, so act() runs
        // from a zero-delay timer inside the dialog's loop. seen shows the dialog did open, since
        // an ASSERT inside the lambda only leaves the lambda.
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<ui::FrmCsvImport*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            seen = true;
            act(dialog);
        });
        Action("mnuImportCsv")->trigger();
        EXPECT_TRUE(seen);
    }
};

QString Report(ui::FrmCsvImport* d) { return d->findChild<QPlainTextEdit*>("txtReport")->toPlainText(); }
QPushButton* Button(ui::FrmCsvImport* d, const char* name) { return d->findChild<QPushButton*>(name); }

}  // namespace

TEST_F(CsvMenu, ExportThenImportOnTheCurrentGroup) {
    Open();
    // Group index 2 is the current one, so the export writes its two channels, 4 and 7, and no
    // others.
    ctx.Doc.Data.CurrentGroup = 2;
    ctx.Doc.Data.Groups[2].ChannelCount = 0;
    for (int ch : {4, 7}) AddChannel(ctx.Doc, ctx.identity, ch, 2, "28.400000");
    Action("mnuExportCsv")->trigger();
    ASSERT_FALSE(Shown().empty());
    EXPECT_EQ(Shown().back(), "Channels exported to " + csvPath + ": 2.");

    // Into another group whose channel 9 stays unless the group is replaced.
    ctx.Doc.Data.CurrentGroup = 5;
    ctx.Doc.Data.Groups[5].ChannelCount = 0;
    AddChannel(ctx.Doc, ctx.identity, 9, 5, "29.000000");
    // Group index 5 is shown as group 6. With Replace checked, its channel 9 goes and only the
    // imported 4 and 7 remain.
    Import([](ui::FrmCsvImport* d) {
        EXPECT_TRUE(Report(d).contains("Channels that would be imported into group 6: 2.")) << ui::Std(Report(d));
        EXPECT_EQ(Button(d, "cmdImport")->text(), "&Import");
        d->findChild<QCheckBox*>("chkReplace")->setChecked(true);
        Button(d, "cmdImport")->click();
    });
    EXPECT_EQ(ChNos(5), (std::vector<int>{4, 7}));
    EXPECT_EQ(Shown().back(), "Channels imported into group 6: 2.");
}

TEST_F(CsvMenu, ExportOntoAPipeIsRefusedWithTheReason) {
    Open();
    csvPath = dir / "pipe.csv";
    // A named pipe stands where the file would go. Opening a pipe for writing can block until a
    // reader appears, so the export must refuse it as not a regular file and leave it in place.
    ASSERT_EQ(::mkfifo(csvPath.c_str(), 0600), 0);
    Action("mnuExportCsv")->trigger();
    ASSERT_FALSE(ctx.defaultPrompter.messages.empty());
    EXPECT_EQ(Shown().back(), "The file " + csvPath + " cannot be written.");
    EXPECT_EQ(ctx.defaultPrompter.messages.back().detail, "is not a regular file");
    EXPECT_TRUE(std::filesystem::is_fifo(csvPath)) << "the pipe is left as it was";
}

TEST_F(CsvMenu, RefusedRowsAreListedAndNothingChangesUnlessAccepted) {
    Open();
    ctx.Doc.Data.CurrentGroup = 0;
    const Codeplug before = ctx.Doc;
    ASSERT_TRUE(WriteFileAtomically(csvPath, "Location,Frequency,Duplex\n1,28.1,\n2,28.2,off\n"));
    Import([](ui::FrmCsvImport* d) {
        EXPECT_TRUE(Report(d).contains("line 3: Duplex \"off\"")) << ui::Std(Report(d));
        EXPECT_EQ(Button(d, "cmdImport")->text(), "Import the other rows");
        Button(d, "cmdCancel")->click();
    });
    EXPECT_TRUE(ctx.Doc.Data == before.Data && ctx.Doc.Channels == before.Channels);

    // Accepting imports the other rows: row 1's 28.1 arrives as 28100000 in the first channel of
    // group 0.
    Import([](ui::FrmCsvImport* d) { Button(d, "cmdImport")->click(); });
    EXPECT_EQ(CleanText(ctx.Doc.Channels[0][0].RxFreq), "28100000");

    // A VFO in the channel table: no group to import into.
    ctx.Doc.Data.CurrentGroup = kVfoAGroup;
    // With a VFO as the current group there is no dialog, only one more message.
    const std::size_t shown = Shown().size();
    Action("mnuImportCsv")->trigger();
    ASSERT_EQ(Shown().size(), shown + 1);
    EXPECT_EQ(Shown().back(), "Choose a channel group (1..20) in the channel table first.");
}

// Long report lines wrap inside the box, in both languages: nothing is hidden past the right edge.
TEST_F(CsvMenu, ReportLinesWrapWithinTheBox) {
    // Twelve columns this radio has no place for: one long line naming them all.
    std::string header = "Location,Frequency";
    for (int k = 1; k <= 12; ++k) header += ",UnknownColumnNumber" + std::to_string(k);
    ASSERT_TRUE(WriteFileAtomically(csvPath, header + "\n1,28.1\n"));
    // Each language opens a new main window, and main.reset() destroys it at the end. The next
    // pass then builds its window and dialog in the new language.
    for (int language : {kEnglish, kChinese}) {
        ctx.settings.LanguageIndex = static_cast<int16_t>(language);
        Open();
        ctx.Doc.Data.CurrentGroup = 0;
        Import([](ui::FrmCsvImport* d) {
            auto* report = d->findChild<QPlainTextEdit*>("txtReport");
            // Pending layout events run first, so the scroll bar reflects the laid-out text.
            QApplication::processEvents();
            EXPECT_FALSE(report->horizontalScrollBar()->isVisible());
            EXPECT_EQ(report->horizontalScrollBar()->maximum(), 0);
            Button(d, "cmdCancel")->click();
        });
        main.reset();
    }
}

TEST_F(CsvMenu, AFileThatIsNoChannelListIsRefusedWithItsReason) {
    Open();
    // Without a Location column the file is refused at once with a message, and the document stays
    // unchanged.
    ASSERT_TRUE(WriteFileAtomically(csvPath, "Name,Freq\nx,28.1\n"));
    const Codeplug before = ctx.Doc;
    Action("mnuImportCsv")->trigger();  // no dialog: a message
    ASSERT_FALSE(Shown().empty());
    EXPECT_TRUE(Shown().back().starts_with("The file has no Location column")) << Shown().back();
    EXPECT_TRUE(ctx.Doc.Data == before.Data);
}
