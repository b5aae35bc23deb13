// The radio link on the Qt serial line and timers, against the simulated radio on a real
// pseudo-terminal: in this process, and as the simulator program.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include "app/link_wiring.h"
#include "base/qt/qt_timer.h"
#include "link/link_engine.h"
#include "link/link_texts.h"
#include "link/port_numbers.h"
#include "link/qt/qt_port_directory.h"
#include "link/qt/qt_serial_line.h"
#include "sim/radio_sim.h"
#include "support/pty_radio.h"

namespace zb {
namespace {

using test::PtyRadio;

// Pumps the Qt event loop in slices of up to 20 ms until the link is idle or ms milliseconds have
// passed. The link counts as busy while CommMode is nonzero or while a write timer exists and is
// still active, so a write still pending after the mode has ended is waited for too.
bool RunUntilIdle(AppContext& ctx, int ms) {
    QElapsedTimer elapsed;
    elapsed.start();
    auto busy = [&] {
        return ctx.link.CommMode != 0 || (ctx.link.writeTimer && ctx.link.writeTimer->IsActive());
    };
    while (busy() && elapsed.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Checked once more instead of trusting why the loop stopped, because the loop also stops at
    // the deadline; false means the conversation was still running then.
    return !busy();
}

TEST(LinkOverPty, FullReadOverAPseudoTerminal) {
    PtyRadio pty;
    ASSERT_TRUE(pty.Ok());
    // Each byte is i * 3 cut to eight bits, so neighbouring bytes differ and a byte dropped or
    // shifted in transit fails the comparison below; for example, i = 100 gives 300 mod 256 = 44.
    for (int i = 0; i < 0x3DC0; ++i) pty.radio.memory[i] = static_cast<uint8_t>(i * 3);
    PortNumbers numbers;
    QtPortDirectory ports(numbers);
    // Only devices added below are listed, so the link never reaches one of the machine's own
    // serial ports.
    ports.SetOnlyAddedDevices(true);
    QtSerialLine line(numbers);
    QtTimerFactory timers;
    AppContext ctx;
    ctx.line = &line;
    ctx.ports = &ports;
    ctx.timers = &timers;
    // AddDevice returns the number the directory gives the pseudo-terminal, and that number
    // becomes the configured port.
    ctx.settings.ComPort = ports.AddDevice(pty.device.toStdString());
    ctx.versions.Firm = {{"V200", "V200"}};

    ReadFromRadio(LinkContextOf(ctx));
    // Thirty seconds is the upper bound; a read still running then fails the test.
    EXPECT_TRUE(RunUntilIdle(ctx, 30000));

    ASSERT_FALSE(ctx.defaultPrompter.messages.empty());
    EXPECT_EQ(ctx.defaultPrompter.messages.back().text, Text(ctx, msg::ReadCompleted));
    EXPECT_TRUE(std::equal(ctx.Image.begin(), ctx.Image.begin() + 0x3DC0, pty.radio.memory.begin()));
    EXPECT_EQ(pty.radio.counters.readRequests, 1 + 247);
    // The link closes the line itself once the read has completed.
    EXPECT_FALSE(line.IsOpen());
}

// The simulator program: prints its device first, keeps the line time of 57600 baud (replies
// arrive a byte at a time), and keeps what was written when it is stopped.
TEST(LinkOverPty, WriteIntoTheSimulatorProgram) {
#ifndef ZB_SIM_PATH
    // Skipped when the build gives no path to the simulator program.
    GTEST_SKIP() << "zb347rx-sim not built";
#else
    const QString program = QStringLiteral(ZB_SIM_PATH);
    const QString saved = QStringLiteral(ZB_BINARY_DIR "/link_qt_sim_memory.bin");
    // Removed first, so a file left by an earlier run cannot pass the checks below.
    QFile::remove(saved);
    QProcess sim;
    sim.start(program, {"--baud", "57600", "--band-b", "--save", saved});
    ASSERT_TRUE(sim.waitForStarted(5000));
    // The program's first output line is its device path, so waiting for it also waits until the
    // pseudo-terminal exists.
    ASSERT_TRUE(sim.waitForReadyRead(5000));
    const QString device = QString::fromLocal8Bit(sim.readLine()).trimmed();
    ASSERT_TRUE(device.startsWith("/dev/"));

    PortNumbers numbers;
    QtPortDirectory ports(numbers);
    ports.SetOnlyAddedDevices(true);
    QtSerialLine line(numbers);
    QtTimerFactory timers;
    AppContext ctx;
    ctx.line = &line;
    ctx.ports = &ports;
    ctx.timers = &timers;
    ctx.settings.ComPort = ports.AddDevice(device.toStdString());
    ctx.versions.Firm = {{"V200", "V200"}};
    WriteToRadio(LinkContextOf(ctx));
    // Sixty seconds, twice the read's bound, because the write runs at the line time of 57600
    // baud.
    EXPECT_TRUE(RunUntilIdle(ctx, 60000));
    // The simulator writes its memory file only when stopped, so it is terminated and awaited
    // before the file is opened.
    sim.terminate();
    ASSERT_TRUE(sim.waitForFinished(5000));

    ASSERT_FALSE(ctx.defaultPrompter.messages.empty());
    EXPECT_EQ(ctx.defaultPrompter.messages.back().text, Text(ctx, msg::WriteCompleted));
    EXPECT_EQ(ctx.identity.BandText, kWideBandText);
    QFile f(saved);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray memory = f.readAll();
    ASSERT_EQ(memory.size(), 16384);
    // Only offsets 0x10 up to 0x3D90 are compared between the image and the saved file; the first
    // sixteen bytes and everything from 0x3D90 on are left out.
    EXPECT_TRUE(std::equal(ctx.Image.begin() + 0x10, ctx.Image.begin() + 0x3D90,
                           reinterpret_cast<const uint8_t*>(memory.constData()) + 0x10));
#endif
}

}  // namespace
}  // namespace zb
