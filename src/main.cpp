// The ZB_347RX programming software: start-up, splash window, main window.

#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
#include <memory>

#include "app/context.h"
#include "app/document_lifecycle.h"
#include "app/link_wiring.h"
#include "app/qt/qt_program_launcher.h"
#include "app/startup.h"
#include "app/ui/frm_main.h"
#include "app/ui/frm_splash.h"
#include "app/ui/gui_prompter.h"
#include "base/platform_paths.h"
#include "base/qt/qt_timer.h"
#include "base/trapped.h"
#include "link/link_radio_commands.h"
#include "link/port_numbers.h"
#include "link/qt/qt_port_directory.h"
#include "link/qt/system_serial_line.h"
#include "link/qt/virtual_radio.h"

namespace {

// A few ms per reply, so a read or write of the virtual radio can be watched.
constexpr int kVirtualReplyDelayMs = 2;

}  // namespace

// Builds the application and its options, fills the shared context with the prompter, launcher,
// ports, serial line and timers, then shows the splash; the main window loads, shows and opens a
// named file only once the splash reports Finished.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("ZB_347RX");
    QApplication::setOrganizationName("ZB_347RX");
    QApplication::setApplicationVersion("2.0.0");
    QGuiApplication::setDesktopFileName("org.zb347rx.ProgrammingSoftware");

    QCommandLineParser options;
    options.setApplicationDescription("Programming software of the ZB_347RX 10-metre transceiver.");
    options.addHelpOption();
    options.addVersionOption();
    // Either virtual option turns the simulated radio on, and either one together with --port is
    // refused below.
    const QCommandLineOption virtualRadio(
        "virtual-radio", "Attach a simulated radio as one more serial port, chosen for this run.");
    const QCommandLineOption virtualImage(
        "virtual-radio-image",
        "Start the simulated radio with this 16384-byte memory image (implies --virtual-radio).",
        "FILE");
    const QCommandLineOption portDevice(
        "port", "Use this serial device (a path such as /dev/ttyUSB0 or a pseudo-terminal) for this run.",
        "DEVICE");
    const QCommandLineOption serviceMenus(
        "service-menus",
        "Show the menu items kept hidden for service work: print list, model information, key "
        "assignment, scan information, DTMF, FleetSync, test frequencies, test mode, group "
        "write and the Tools menu (radio information).");
    options.addOption(serviceMenus);
    options.addOption(virtualRadio);
    options.addOption(virtualImage);
    options.addOption(portDevice);
    options.addPositionalArgument("file", "A data file to open (FILE.dat with its FILE.fre).", "[FILE.dat]");
    options.process(app);
    // Usage errors exit with status 2 before any context, port or window exists.
    if (options.positionalArguments().size() > 1) {
        std::fprintf(stderr, "zb347rx: give at most one data file\n");
        return 2;
    }
    if (options.isSet(portDevice) && (options.isSet(virtualRadio) || options.isSet(virtualImage))) {
        std::fprintf(stderr, "zb347rx: --port and --virtual-radio exclude each other\n");
        return 2;
    }

    zb::AppContext ctx;
    // The prompter is built with ctx and ctx then points back at it; both live in main's frame
    // until it returns.
    zb::ui::GuiPrompter prompter(ctx);
    zb::QtProgramLauncher launcher;
    ctx.prompter = &prompter;
    ctx.launcher = &launcher;
    zb::RunStartup(ctx, zb::StartupOptions{});

    // The radio link's outside world.
    zb::PortNumbers portNumbers(zb::PortNumbersFile());
    zb::QtPortDirectory ports(portNumbers);
    // Everything else reaches the system line through this reference, ctx.line and the virtual
    // radio, so systemLine must own it until main returns.
    const std::unique_ptr<zb::SerialLine> systemLine = zb::MakeSystemSerialLine(portNumbers);
    zb::SerialLine& line = *systemLine;
    zb::QtTimerFactory timers;
    ctx.ports = &ports;
    ctx.line = &line;
    ctx.timers = &timers;
    std::unique_ptr<zb::VirtualRadio> virtualRadioPort;
    if (options.isSet(virtualRadio) || options.isSet(virtualImage)) {
        virtualRadioPort = std::make_unique<zb::VirtualRadio>(zb::LinkContextOf(ctx), line, &ports,
                                                              &portNumbers, kVirtualReplyDelayMs);
        std::string error;
        // Only an image that fails to load stops the run; the error text filled by LoadImage goes
        // to stderr with status 2.
        if (options.isSet(virtualImage) &&
            !virtualRadioPort->LoadImage(options.value(virtualImage).toStdString(), &error)) {
            std::fprintf(stderr, "zb347rx: %s\n", error.c_str());
            return 2;
        }
    }
    if (options.isSet(portDevice)) {
        // Listed with the system's ports and chosen for this run; the settings file keeps its own.
        ctx.settings.ComPort = ports.AddDevice(options.value(portDevice).toStdString());
    }
    // The radio commands take their link context after the port choice and the virtual radio are
    // in place, and the main window gets them before Form_Load runs.
    zb::LinkRadioCommands radio(zb::LinkContextOf(ctx));

    zb::ui::frmMain mainWindow(ctx);
    mainWindow.SetRadioCommands(&radio);

    zb::ui::frmSplash splash(ctx);
    // The lambda captures by reference: options, ctx and mainWindow stay valid because app.exec
    // keeps main's frame alive while Finished can still fire.
    QObject::connect(&splash, &zb::ui::frmSplash::Finished, &mainWindow, [&] {
        mainWindow.Form_Load();
        // Service menus are shown after Form_Load and before the window appears.
        if (options.isSet(serviceMenus)) mainWindow.ShowServiceMenus();
        mainWindow.show();
        // A file named on the command line opens as if chosen with Open, checks and messages
        // included; a file that does not load leaves the new document.
        if (!options.positionalArguments().isEmpty()) {
            // Only the first positional argument is used; more than one was already refused.
            const std::string path = options.positionalArguments().front().toStdString();
            zb::RunTrapped(*ctx.prompter, "frmMain_mnuFileOpen", [&] { zb::OpenDocumentFile(ctx, path); });
        }
    });
    splash.show();
    // ports and systemLine are declared after ctx and so are destroyed before it, which is why
    // ctx's pointers to them are cleared here.
    const int status = app.exec();
    ctx.line = nullptr;  // the lines go before the context
    ctx.ports = nullptr;
    return status;
}
