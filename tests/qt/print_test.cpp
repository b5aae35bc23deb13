// Printouts rendered into PDFs and read back with poppler's tools, and the windows that make
// them: the print preview of the File menu and the print list's buttons.
#include <QApplication>
#include <QComboBox>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <fstream>
#include <set>
#include <sstream>

#include "app/files_wiring.h"
#include "app/print_layout.h"
#include "app/qt/print_render.h"
#include "app/ui/child_window_factory.h"
#include "app/ui/frm_print_preview.h"
#include "app/ui/print_actions.h"
#include "base/file_util.h"
#include "channels/channel_print.h"
#include "channels/ui/frm_print_list.h"
#include "codeplug/text_util.h"
#include "files/templates.h"
#include "main_window_fixture.h"
#include "support/full_codeplug.h"
#include "support/pdf_text.h"

using namespace zb;
using namespace zb::test;

namespace {

// Plain substring search; the callers add the missing part to the failure message.
bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Fixture that renders the full codeplug to PDF files in a temporary folder. Each check reads a
// PDF back through the poppler tools, so every test is skipped when they are absent.
struct PrintPdf : ::testing::Test {
    TempDir dir;
    AppContext ctx;
    void SetUp() override {
        if (!HavePdfTools()) GTEST_SKIP() << "pdftotext, pdfinfo or pdffonts (poppler-utils) missing";
        // Pins the printing date, so the full listing's "Printed:" line is the same on every run.
        ctx.fixedToday = CalendarDate{2026, 12, 10};
        ApplyDefaults(DocumentDefaultsOf(ctx));
        FillFullCodeplug(ctx.Doc);
        // The listing prints the document's file name, so the path is set for the "File: club.dat"
        // check.
        ctx.document.path = dir / "club.dat";
    }
    std::string Pdf(PrintLayout layout, PaperSize paper = PaperSize::A4) {
        // Builds the printable document from ctx as it is at this call. Changes made to ctx
        // between calls, such as the language or the groups, show in the next PDF.
        const auto bytes = PrintPdfBytes(BuildPrintDocument(ctx, layout), paper);
        EXPECT_TRUE(bytes.has_value());
        // made_ numbers the files out1.pdf, out2.pdf and so on, so a test that renders several
        // times keeps each earlier PDF readable.
        const std::string path = dir / ("out" + std::to_string(++made_) + ".pdf");
        // If rendering fails, the expectation above has already failed. An empty file is then
        // written, so the later tool calls still get a path.
        EXPECT_TRUE(WriteFileAtomically(path, bytes.value_or(QByteArray()).toStdString()));
        return path;
    }
    // Every receive frequency (a word of its own, as the layout writes it) and every group
    // name of the full codeplug is in the text.
    void ExpectEveryChannelAndGroup(const std::string& text, PrintLayout layout) {
        // The text is split on whitespace, so a frequency counts only as a word of its own and not
        // as part of a longer number.
        std::set<std::string> words;
        std::istringstream in(text);
        for (std::string w; in >> w;) words.insert(w);
        for (int g = 0; g < kGroupCount; ++g) {
            EXPECT_TRUE(Contains(text, FullCodeplugNameUtf8(g))) << "group " << g + 1;
            for (int j = 0; j < kChannelsPerGroup; ++j) {
                const std::string rx = FullCodeplugRx(g, j);
                // The card and the full listing format frequencies differently, so the expected
                // word uses the formatter that matches the layout.
                const std::string shown = layout == PrintLayout::Card ? CompactFreqText(rx) : StoredFreqDisplay(rx);
                EXPECT_TRUE(words.count(shown)) << shown << " of group " << g + 1;
            }
        }
    }

private:
    int made_ = 0;
};

}  // namespace

TEST_F(PrintPdf, FullCodeplugCardTakesAtMostTwoPagesWithEveryChannel) {
    const std::string pdf = Pdf(PrintLayout::Card);
    // The full codeplug may spill onto a second page but no further.
    EXPECT_GE(PdfPages(pdf), 1);
    EXPECT_LE(PdfPages(pdf), 2);
    const std::string text = PdfText(pdf);
    ExpectEveryChannelAndGroup(text, PrintLayout::Card);
    EXPECT_TRUE(Contains(text, "Flags: T TSQ"));
    EXPECT_TRUE(Contains(text, "Page 1 of"));
    // The Chinese group names come from a Chinese font, embedded like every other.
    const std::string fonts = PdfFonts(pdf);
    // The PDF is expected to embed every font it uses, and a WenQuanYi font must be among them for
    // the Chinese group names.
    EXPECT_TRUE(AllFontsEmbedded(fonts)) << fonts;
    EXPECT_TRUE(Contains(fonts, "WenQuanYi")) << fonts;
    // The same in Chinese, and on Letter paper.
    ctx.settings.LanguageIndex = kChinese;
    EXPECT_LE(PdfPages(Pdf(PrintLayout::Card)), 2);
    EXPECT_LE(PdfPages(Pdf(PrintLayout::Card, PaperSize::Letter)), 2);
}

TEST_F(PrintPdf, TypicalCodeplugCardIsOnePage) {
    // Leaves three valid groups of 25 channels each, which must fit on a single page on either
    // paper.
    for (int g = 3; g < kGroupCount; ++g) ctx.Doc.Data.Groups[g].Valid = 0;
    for (int g = 0; g < 3; ++g) ctx.Doc.Data.Groups[g].ChannelCount = 25;
    EXPECT_EQ(PdfPages(Pdf(PrintLayout::Card)), 1);
    EXPECT_EQ(PdfPages(Pdf(PrintLayout::Card, PaperSize::Letter)), 1);
}

TEST_F(PrintPdf, FullListingShowsEveryChannelAndRecord) {
    // The message is set with a trailing NUL character, and the listing is expected to show the
    // words before it.
    ctx.Doc.Data.OptionSettings.EmbeddedMessage.MessageLine2.Set(std::string("QRV DAILY") + '\0');
    const std::string pdf = Pdf(PrintLayout::Full);
    const std::string text = PdfText(pdf);
    ExpectEveryChannelAndGroup(text, PrintLayout::Full);
    // Captions, header values, the VFO records and the option records; entries marked with * are
    // explained by the footnote "* kept in the data file only".
    for (const char* part : {"Codeplug listing", "Model: ZB-347RX", "File: club.dat", "Printed: 2026-12-10",
                             "Lock*", "Enable*", "VFO0", "VFO1", "Reset Initialize", "Optional Features",
                             "Starting Display", "Roger Beep", "RB Tone 8", "Fourteenth Tone",
                             "Local Information", "QRV DAILY", "* kept in the data file only"})
        EXPECT_TRUE(Contains(text, part)) << part;
    EXPECT_TRUE(AllFontsEmbedded(PdfFonts(pdf)));
}

TEST_F(PrintPdf, ChineseLayoutsHoldTheirCaptionsWithTheFontEmbedded) {
    ctx.settings.LanguageIndex = kChinese;
    const std::string card = PdfText(Pdf(PrintLayout::Card));
    // The card's Chinese captions, including a group heading with a full-width colon and the page
    // footer.
    for (const char* part : {"信道表", "机型", "组 3：中继台", "接收", "发射", "解码", "编码", "标志", "第 1 页"})
        EXPECT_TRUE(Contains(card, part)) << part;
    const std::string pdf = Pdf(PrintLayout::Full);
    const std::string full = PdfText(pdf);
    for (const char* part : {"数据清单", "接收频率", "发射频率", "扫描", "删除", "复位初始化", "可选功能", "开机显示字符",
                             "RB音", "第十四个音", "本机信息", "仅保存在数据文件中"})
        EXPECT_TRUE(Contains(full, part)) << part;
    const std::string fonts = PdfFonts(pdf);
    EXPECT_TRUE(AllFontsEmbedded(fonts)) << fonts;
    EXPECT_TRUE(Contains(fonts, "WenQuanYi")) << fonts;
}

TEST_F(PrintPdf, PaperSizeIsTheOneAskedFor) {
    // pdfinfo's page size line names the paper in parentheses, which is what both checks look for.
    EXPECT_TRUE(Contains(PdfInfo(Pdf(PrintLayout::Card, PaperSize::A4)), "(A4)"));
    EXPECT_TRUE(Contains(PdfInfo(Pdf(PrintLayout::Full, PaperSize::Letter)), "(letter)"));
}

namespace {

// Fixture that drives the main window's print commands. The two dialog hooks are replaced per
// test, so nothing asks the user and the output lands in the temporary folder.
struct PrintWindows : MainWindowFixture {
    void SetUp() override {
        // The skip comes before the base SetUp, so no main window is built when the tools are
        // missing.
        if (!HavePdfTools()) GTEST_SKIP() << "poppler-utils missing";
        MainWindowFixture::SetUp();
    }
    void TearDown() override {
        // The hooks are global, and a test's lambdas capture its locals by reference; clearing
        // them keeps a later test from calling into a finished one.
        ui::PrintPdfChooser() = nullptr;
        ui::PrinterDialog() = nullptr;
        MainWindowFixture::TearDown();
    }
    // Writes PDFs to path instead of asking.
    void ChoosePdf(const std::string& path) {
        // The path is captured by value, so the hook stays usable after the caller's string is
        // gone.
        ui::PrintPdfChooser() = [path](QWidget*, const std::string&) { return std::optional(path); };
    }
    // Runs act on the modal dialog of type D that the command opens.
    template <class D>
    void WithModal(const std::function<void()>& open, const std::function<void(D*)>& act) {
        bool seen = false;
        // The zero-delay timer is queued before open() runs and fires inside the dialog's own
        // modal event loop. It acts on the dialog and then closes it, which lets open() return.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
            // When no dialog of type D is modal, this returns from the lambda only; seen stays
            // false and the check after open() reports it.
            ASSERT_NE(dialog, nullptr);
            seen = true;
            act(dialog);
            dialog->close();
        });
        open();
        EXPECT_TRUE(seen);
    }
};

}  // namespace

TEST_F(PrintWindows, PreviewShowsBothLayoutsAndSavesOrPrintsTheChosenOne) {
    Open();
    ctx.Doc.Data.Groups[0].Name.Set("CLUB");
    const std::string saved = dir / "saved.pdf", printed = dir / "printed.pdf";
    std::string preset;
    // Records the file name the preview suggests and answers with the saved path instead of
    // asking.
    ui::PrintPdfChooser() = [&](QWidget*, const std::string& p) {
        preset = p;
        return std::optional(saved);
    };
    // Turns the print dialog into a PDF printer that writes printed.pdf, and accepts it, so the
    // Print button's output can be read back.
    ui::PrinterDialog() = [&](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(ui::Qs(printed));
        return true;
    };
    WithModal<ui::FrmPrintPreview>([&] { Action("mnuPrintChannels")->trigger(); }, [&](ui::FrmPrintPreview* d) {
        EXPECT_EQ(d->windowTitle(), "Print Channels");
        auto* layout = d->findChild<QComboBox*>("cboLayout");
        EXPECT_EQ(layout->currentText(), "Channel card");
        // Forces the preview to render now, so pageCount reflects the card layout before the
        // layout is switched.
        d->Preview()->updatePreview();
        EXPECT_EQ(d->Preview()->pageCount(), 1);
        // Index 1 is the full listing: the next check confirms it, and it needs more than one
        // page.
        layout->setCurrentIndex(1);
        EXPECT_EQ(d->Layout(), PrintLayout::Full);
        EXPECT_GT(d->Preview()->pageCount(), 1);
        // Letter is chosen before both buttons are clicked, so pdfinfo later reports "(letter)"
        // for the saved file.
        d->findChild<QComboBox*>("cboPaper")->setCurrentText("Letter");
        d->findChild<QPushButton*>("cmdPdf")->click();
        d->findChild<QPushButton*>("cmdPrint")->click();
    });
    // The preview is expected to suggest "new.pdf" as the file name.
    EXPECT_EQ(preset, "new.pdf");
    const std::string text = PdfText(saved);
    EXPECT_TRUE(Contains(text, "Codeplug listing"));
    EXPECT_TRUE(Contains(text, "Group 1: CLUB"));
    EXPECT_TRUE(Contains(PdfInfo(saved), "(letter)"));
    EXPECT_TRUE(Contains(PdfText(printed), "Group 1: CLUB"));
    // Saving and printing the same layout on the same paper must give the same page count.
    EXPECT_EQ(PdfPages(printed), PdfPages(saved));
    // No message was shown at any point.
    EXPECT_TRUE(Shown().empty());
}

// An editor whose pending edit names group 2 when it is committed.
class PendingNameEditor : public QWidget, public ui::PendingEditCommitter {
public:
    // The object name is the same name the test registers the factory under.
    explicit PendingNameEditor(AppContext& ctx) : ctx_(ctx) { setObjectName("FrmStandIn"); }
    // Group index 1 is group 2. The rename happens only when something calls this commit.
    void CommitPendingEdits() override { ctx_.Doc.Data.Groups[1].Name.Set("TYPED"); }

private:
    AppContext& ctx_;
};

TEST_F(PrintWindows, AnEditStillOpenIsPrinted) {
    Open();
    main->Children().Register("FrmStandIn", [](AppContext& c) { return new PendingNameEditor(c); });
    main->ShowChild("FrmStandIn");
    ChoosePdf(dir / "typed.pdf");
    WithModal<ui::FrmPrintPreview>([&] { Action("mnuPrintChannels")->trigger(); },
                                   [&](ui::FrmPrintPreview* d) { d->findChild<QPushButton*>("cmdPdf")->click(); });
    // The printed name is the committed one, so the print command is expected to commit open
    // editors' edits before building the document.
    EXPECT_TRUE(Contains(PdfText(dir / "typed.pdf"), "Group 2: TYPED"));
}

TEST_F(PrintWindows, PreviewInChineseAndAPdfOverTheDocumentsOwnFileIsRefused) {
    ctx.settings.LanguageIndex = kChinese;
    Open();
    // The PDF chooser answers with the document's own file, which holds "data".
    ctx.document.path = dir / "mine.dat";
    std::ofstream(ctx.document.path) << "data";
    ChoosePdf(ctx.document.path);
    WithModal<ui::FrmPrintPreview>([&] { Action("mnuPrintChannels")->trigger(); }, [&](ui::FrmPrintPreview* d) {
        EXPECT_EQ(d->windowTitle(), ui::Qs("打印信道"));
        EXPECT_EQ(d->findChild<QComboBox*>("cboLayout")->itemText(1), ui::Qs("完整清单"));
        d->findChild<QPushButton*>("cmdPdf")->click();
    });
    // The document file keeps its contents, and exactly one Chinese error naming the path is
    // shown.
    EXPECT_EQ(*ReadFileBytes(ctx.document.path), "data");
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0], "无法写入文件 " + ctx.document.path + "。");
}

TEST_F(PrintWindows, PrintListGetsItsPrintAndPdfButtonsOnlyWithTheServiceMenus) {
    Open();
    // Without the service menus, both buttons of the print list stay hidden.
    WithModal<ui::FrmPrintList>([&] { main->RunCommand(Command::FilePrint); }, [&](ui::FrmPrintList* d) {
        EXPECT_FALSE(d->findChild<QPushButton*>("cmdPrint")->isVisible());
        EXPECT_FALSE(d->findChild<QPushButton*>("cmdPdf")->isVisible());
    });
    // After this the print list offers Print and "Save as PDF"; the second run opens the list
    // through the menu action instead.
    main->ShowServiceMenus();
    const std::string saved = dir / "list.pdf";
    ChoosePdf(saved);
    WithModal<ui::FrmPrintList>([&] { Action("mnuFilePrint")->trigger(); }, [&](ui::FrmPrintList* d) {
        EXPECT_TRUE(d->findChild<QPushButton*>("cmdPrint")->isVisible());
        EXPECT_EQ(d->findChild<QPushButton*>("cmdPdf")->text(), "Save as P&DF...");
        d->findChild<QPushButton*>("cmdPdf")->click();
    });
    const std::string text = PdfText(saved);
    EXPECT_TRUE(Contains(text, "Channels"));
    // The list's PDF holds its heading and a channel frequency of the test codeplug.
    EXPECT_TRUE(Contains(text, "28.015"));
}
