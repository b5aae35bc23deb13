// print: the channel card or the full listing of a data file as a PDF, without a display.
// Built with Qt only (it paints with Qt Gui).
#ifdef ZB_CLI_WITH_QT

#include <QGuiApplication>
#include <memory>

#include "app/files_wiring.h"
#include "app/print_layout.h"
#include "app/print_texts.h"
#include "app/qt/print_render.h"
#include "app/system_paper.h"
#include "base/file_util.h"
#include "cli_session.h"
#include "command.h"
#include "files/data_files.h"
#include "print_system.h"

namespace zb::cli {
namespace {

// The usage text ends with the options common to all commands, and CheckArgs prints it when the
// arguments do not fit.
const std::string kPrintUsage = std::string(
    "Usage: zb347rx-cli print FILE.dat OUT.pdf [--layout card|full] [--paper a4|letter]\n"
    "Writes the document as a PDF, without a display. \"-\" as OUT.pdf writes it to standard\n"
    "output. Texts are in the language of --lang (default: the settings file); Chinese texts\n"
    "render with a Chinese font embedded in the PDF.\n"
    "  --layout card   (default) every used channel of every valid group, with CH, RX, TX,\n"
    "                  QT/DQT decode and encode and marks for unusual flags, on as few pages\n"
    "                  as stay readable\n"
    "  --layout full   header, every valid group with all channel columns (those the data\n"
    "                  file keeps only marked *), VFOs, reset selection, option features,\n"
    "                  the eight roger-beep sequences and the local information lines\n"
    "  --paper a4|letter  default from the locale: Letter in the US, Canada and other letter\n"
    "                  countries, A4 elsewhere\n") + kCommonUsage;

// Takes the set by value, so the command's own option names can be passed as a braced list and
// come back with the common value options added, which Args must also accept.
std::set<std::string> With(std::set<std::string> extra) {
    extra.insert(kCommonValueOptions.begin(), kCommonValueOptions.end());
    return extra;
}

int RunPrint(const std::vector<std::string>& words) {
    Args args(words, With({"--layout", "--paper"}), {});
    // Two positional words are expected: FILE.dat and OUT.pdf. Exit status 2 marks any usage error
    // in this function.
    if (!CheckArgs(args, 2, kPrintUsage.c_str())) return 2;
    PrintLayout layout = PrintLayout::Card;
    if (auto text = args.Value("--layout")) {
        const auto chosen = ParsePrintLayout(*text);
        if (!chosen) return UsageError(Say(printtext::BadLayout) + " " + *text);
        layout = *chosen;
    }
    // The locale's paper is the default. A --paper value that ParsePaperSize rejects is a usage
    // error, not a silent fallback to that default.
    PaperSize paper = DetectSystemPaper();
    if (auto text = args.Value("--paper")) {
        const auto chosen = ParsePaperSize(*text);
        if (!chosen) return UsageError(Say(printtext::BadPaper) + " " + *text);
        paper = *chosen;
    }
    const std::string& path = args.positional()[0];
    const std::string& out = args.positional()[1];
    if (!CheckDataFileName(path)) return 2;
    // "-" is standard output and cannot be one of the document's files, so only a real path is
    // checked. The check runs before loading, so the PDF can never overwrite an input file.
    if (out != "-" && IsDocumentOwnFile(path, out))
        return UsageError(out + " " + Say(printtext::OutputIsInput) + " " + path);

    auto s = StartSession(args);
    if (!s) return 2;
    // A load failure is exit status 1 (runtime), set apart from the usage errors above, which give
    // 2.
    if (!GuardedLoad(DocumentFilesOf(s->ctx), VersionCheckOf(s->ctx), path)) return 1;
    // The path and titled state are set on the context before BuildPrintDocument, which receives
    // the whole context.
    s->ctx.document.path = path;
    s->ctx.document.untitled = false;
    const PrintDocument doc = BuildPrintDocument(s->ctx, layout);

    // Qt picks its platform plugin when the application object is constructed, so the headless
    // choice must come first.
    ChooseHeadlessPlatform();
    // QGuiApplication keeps a reference to argc and to argv for its whole lifetime. As statics
    // they outlive the application object.
    static int argc = 1;
    static char name[] = "zb347rx-cli";
    static char* argv[] = {name, nullptr};
    // Painting with Qt Gui needs a live QGuiApplication, so it is created before PrintPdfBytes.
    // The unique_ptr destroys it on every return below.
    const auto app = std::make_unique<QGuiApplication>(argc, argv);
    const auto pdf = PrintPdfBytes(doc, paper);
    if (!pdf) {
        PrintError(Say(printtext::NoPdf));
        return 1;
    }
    if (out == "-") {
        // The PDF bytes go out unchanged, as binary, with the byte count taken from the Qt array's
        // size.
        if (WriteStdoutBinary(pdf->constData(), static_cast<std::size_t>(pdf->size()))) return 0;
        PrintError(Say(txt::CannotWrite) + " -");
        return 1;
    }
    std::string reason;
    // The atomic write fills reason on failure, and the error message shows it after the file
    // name.
    if (!WriteFileAtomically(out, pdf->toStdString(), &reason)) {
        PrintError(Say(txt::CannotWrite) + " " + out + ": " + reason);
        return 1;
    }
    return 0;
}

}  // namespace

ZB_CLI_COMMAND("print", "write the channel card or the full listing as a PDF", kPrintUsage,
               RunPrint, true);

}  // namespace zb::cli

#endif  // ZB_CLI_WITH_QT
