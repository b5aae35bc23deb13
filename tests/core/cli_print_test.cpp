// zb347rx-cli print: both layouts as PDF files or on standard output, read back with poppler's
// tools, and the mistakes it refuses.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/context.h"
#include "app/files_wiring.h"
#include "base/file_util.h"
#include "files/data_files.h"
#include "files/templates.h"
#include "support/full_codeplug.h"
#include "support/pdf_text.h"
#include "support/run_program.h"

#ifdef ZB_CLI_PATH
using namespace zb;
using test::ProgramResult;
namespace fs = std::filesystem;

namespace {

// True when part occurs anywhere in text.
bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Fixture: skips the test without poppler's tools or the print command; otherwise it builds a
// fully filled document in memory and saves club.dat with its channel file into the temporary
// folder.
struct CliPrint : ::testing::Test {
    test::TempDir dir;
    std::string doc;
    void SetUp() override {
        if (!test::HavePdfTools()) GTEST_SKIP() << "poppler-utils missing";
        // "help print" exits nonzero when the program has no print command, so it serves as a
        // probe before anything is set up.
        if (Cli({"help", "print"}).status != 0) GTEST_SKIP() << "built without Qt: no print command";
        fs::copy_file(fs::path(ZB_BINARY_DIR) / "Version.ini", dir.path / "Version.ini");
        AppContext ctx;
        // Defaults are applied before the full codeplug is filled in, and only then are the
        // document's files saved under doc.
        ApplyDefaults(DocumentDefaultsOf(ctx));
        test::FillFullCodeplug(ctx.Doc);
        doc = dir / "club.dat";
        ASSERT_TRUE(SaveFiles(DocumentFilesOf(ctx), doc));
    }
    ProgramResult Cli(std::vector<std::string> args) {
        args.push_back("--base-folder");
        args.push_back(dir.path.string());
        return test::RunProgram(ZB_CLI_PATH, args);
    }
};

}  // namespace

// The default card layout must fit on at most two pages and show the file name, a group name,
// frequencies and a tone.
TEST_F(CliPrint, WritesBothLayoutsInEitherLanguageAndPaper) {
    const std::string card = dir / "card.pdf";
    ProgramResult r = Cli({"print", doc, card});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_LE(test::PdfPages(card), 2);
    std::string text = test::PdfText(card);
    for (const char* part : {"Channels", "File: club.dat", "Group 1: G01", "28.000", "29.596", "25.995", "D754I"})
        EXPECT_TRUE(Contains(text, part)) << part;
    // The UTF-8 name of entry 2 must come through the PDF text.
    EXPECT_TRUE(Contains(text, test::FullCodeplugNameUtf8(2)));

    const std::string full = dir / "full.pdf";
    // Options work both as separate arguments and in the "--paper=letter" form.
    r = Cli({"print", doc, full, "--layout", "full", "--lang", "zh", "--paper=letter"});
    ASSERT_EQ(r.status, 0) << r.err;
    text = test::PdfText(full);
    for (const char* part : {"数据清单", "组 3：中继台", "接收频率", "28.000000", "可选功能", "RB音", "本机信息"})
        EXPECT_TRUE(Contains(text, part)) << part;
    // pdfinfo names the page size in parentheses, and here it must be letter.
    EXPECT_TRUE(Contains(test::PdfInfo(full), "(letter)"));
    EXPECT_TRUE(test::AllFontsEmbedded(test::PdfFonts(full)));
    // A read-only command: no settings file appears in the base folder.
    EXPECT_FALSE(fs::exists(dir.path / "language" / "mysetup.ini"));
}

// With "-" as the output name the PDF goes to standard output: it starts with "%PDF-", ends with
// "%%EOF" within its last 8 bytes, and no file named "-" is created.
TEST_F(CliPrint, DashWritesThePdfToStandardOutput) {
    const ProgramResult r = Cli({"print", doc, "-", "--layout", "full"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("%PDF-", 0), 0u);
    EXPECT_TRUE(Contains(r.out.substr(r.out.size() - 8), "%%EOF"));
    EXPECT_FALSE(fs::exists(dir.path / "-"));
    const std::string copy = dir / "copy.pdf";
    // The output is saved to a file only so that poppler's tools can read its text back.
    ASSERT_TRUE(WriteFileAtomically(copy, r.out));
    EXPECT_TRUE(Contains(test::PdfText(copy), "Codeplug listing"));
}

// Each bad print run must give its status and message and leave no x.pdf, with the document and
// its channel file unchanged.
TEST_F(CliPrint, MistakesAreRefusedAndTheDocumentStaysAsItWas) {
    const std::string data = *ReadFileBytes(doc), channels = *ReadFileBytes(dir / "club.fre");
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {{"print", doc, dir / "x.pdf", "--layout", "cards"}, 2, "--layout takes card or full, not cards"},
        {{"print", doc, dir / "x.pdf", "--paper", "a5"}, 2, "--paper takes a4 or letter, not a5"},
        {{"print", doc}, 2, "Usage: zb347rx-cli print"},
        {{"print", doc, doc}, 2, "would overwrite one of the document's own files"},
        {{"print", doc, dir / "club.fre"}, 2, "would overwrite one of the document's own files"},
        {{"print", dir / "nothing.dat", dir / "x.pdf"}, 1, "file error."},
        {{"print", dir / "club", dir / "x.pdf"}, 2, "has no three-letter extension"},
        {{"print", doc, dir / "no-such-folder/x.pdf"}, 1, "cannot write"},
    };
    for (const Case& c : cases) {
        const ProgramResult r = Cli(c.args);
        EXPECT_EQ(r.status, c.status) << c.message << "\n" << r.err;
        EXPECT_TRUE(Contains(r.err, c.message)) << r.err;
    }
    EXPECT_FALSE(fs::exists(dir.path / "x.pdf"));
    EXPECT_EQ(*ReadFileBytes(doc), data);
    EXPECT_EQ(*ReadFileBytes(dir / "club.fre"), channels);

    // print --help exits 0, and the general help gives print a one-line description.
    const ProgramResult help = Cli({"print", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(Contains(help.out, "--layout card"));
    EXPECT_TRUE(Contains(Cli({"--help"}).out, "print       write the channel card"));
}

#endif  // ZB_CLI_PATH
