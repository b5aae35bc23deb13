// The QSerialPort line over a pseudo-terminal: receive threshold, buffers, writing, open errors.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "base/qt/qt_timer.h"
#include "link/qt/qt_port_directory.h"
#include "link/qt/qt_serial_line.h"
#include "support/pty_pair.h"

using namespace zb;

namespace {

// Listener that drains the line on each receive event, so each entry of received is exactly what
// one event delivered; sendDone counts finished writes.
struct CountingListener : SerialListener {
    SerialLine* line = nullptr;
    std::vector<Bytes> received;
    int sendDone = 0;
    void OnReceive() override { received.push_back(line->ReadAll()); }
    void OnSendDone() override { ++sendDone; }
};

// Runs the event loop until done() or the time is up.
template <class F>
bool SpinUntil(F done, int ms = 2000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // done is checked once more after the loop, so a condition met in the last slice still counts.
    return done();
}

}  // namespace

TEST(QtSerialLine, ReceiveEventWaitsForTheThresholdAndWritesReachTheRadio) {
    test::PtyPair pty;
    ASSERT_TRUE(pty.ok());
    PortNumbers numbers;
    QtPortDirectory ports(numbers);
    // Only devices added by hand are listed, so the port list is exactly the pseudo-terminal
    // whatever serial ports the machine has.
    ports.SetOnlyAddedDevices(true);
    const int port = ports.AddDevice(pty.path());
    EXPECT_EQ(ports.ListPorts(), std::vector<int>{port});

    QtSerialLine line(numbers);
    CountingListener listener;
    listener.line = &line;
    line.SetListener(&listener);
    std::string reason;
    ASSERT_TRUE(line.Open({port, 0, 1}, &reason)) << reason;

    // With a threshold of 4, receive events wait until at least four bytes are buffered.
    line.SetReceiveThreshold(4);
    pty.Send({1, 2});
    SpinUntil([] { return false; }, 100);
    EXPECT_TRUE(listener.received.empty()) << "two bytes are below the threshold";
    // 2 + 3 = 5 bytes reach the threshold, and one event delivers all five, including the first
    // two.
    pty.Send({3, 4, 5});
    ASSERT_TRUE(SpinUntil([&] { return !listener.received.empty(); }));
    EXPECT_EQ(listener.received[0], (Bytes{1, 2, 3, 4, 5}));

    // Binary bytes, XON and XOFF included, go out unchanged without handshaking.
    line.Write({0x11, 0x13, 0x00, 0xFF});
    // The test waits for the send-done event before reading the four bytes at the other end.
    EXPECT_TRUE(SpinUntil([&] { return listener.sendDone > 0; }));
    EXPECT_EQ(pty.Receive(4, 1000), (Bytes{0x11, 0x13, 0x00, 0xFF}));

    // Clearing drops what arrived before a send.
    pty.Send({9, 9});
    SpinUntil([] { return false; }, 100);
    // The two 9s are dropped here. After the threshold is lowered to 1, the next event brings only
    // the 7.
    line.ClearBuffers();
    line.SetReceiveThreshold(1);
    // Forgets earlier events, so received[0] is the first event after clearing.
    listener.received.clear();
    pty.Send({7});
    ASSERT_TRUE(SpinUntil([&] { return !listener.received.empty(); }));
    EXPECT_EQ(listener.received[0], Bytes{7});

    line.Close();
    EXPECT_FALSE(line.IsOpen());
}

TEST(QtSerialLine, OpenFailureSaysWhy) {
    PortNumbers numbers;
    // Gives a number to a device path that does not exist, so Open fails and the reason must name
    // that path.
    const int port = numbers.NumberFor("/dev/zb-no-such-port", false);
    QtSerialLine line(numbers);
    std::string reason;
    EXPECT_FALSE(line.Open({port, 0, 1}, &reason));
    EXPECT_NE(reason.find("/dev/zb-no-such-port"), std::string::npos) << reason;
    // The message built from a QSerialPort permission error also names the device.
    EXPECT_NE(OpenFailureReason(QSerialPort::PermissionError, "/dev/ttyS0").find("/dev/ttyS0"),
              std::string::npos);
}

// A refused open suggests joining a group only for a serial-port group whose members may
// read and write the device; a root-owned device, or one whose group has no access, is
// explained by its permissions, never with "usermod -aG root".
TEST(QtSerialLine, PermissionRefusalAdvisesOnlySerialGroupsThatGrantAccess) {
    // Each case pairs a device's access data with the exact message expected for it.
    struct Case {
        DeviceAccess access;
        const char* expected;
    };
    // A root group or a mode without group access (0600) never gets the usermod advice. Only
    // dialout and uucp at 0660, with both flags false, are told to join.
    const Case cases[] = {
        {{"root", "root", 0600, false, false},
         "You may not open /dev/ttyUSB0: the device's permissions refuse your user (owner 'root', "
         "group 'root', mode 0600)."},
        {{"root", "root", 0660, false, false},
         "You may not open /dev/ttyUSB0: the device's permissions refuse your user (owner 'root', "
         "group 'root', mode 0660)."},
        {{"root", "dialout", 0600, false, false},
         "You may not open /dev/ttyUSB0: the device's permissions refuse your user (owner 'root', "
         "group 'dialout', mode 0600)."},
        {{"root", "dialout", 0660, false, false},
         "You may not open /dev/ttyUSB0: it belongs to the group 'dialout'. Add yourself with "
         "'sudo usermod -aG dialout $USER' and log in again."},
        {{"root", "uucp", 0660, false, false},
         "You may not open /dev/ttyUSB0: it belongs to the group 'uucp'. Add yourself with "
         "'sudo usermod -aG uucp $USER' and log in again."},
        {{"root", "dialout", 0660, false, true},  // a member refused all the same
         "You may not open /dev/ttyUSB0: the device's permissions refuse your user (owner 'root', "
         "group 'dialout', mode 0660)."},
        {{"root", "dialout", 0660, true, true},
         "You may not open /dev/ttyUSB0, or another program is using it."},
    };
    // Whole messages are compared, wording and punctuation included.
    for (const Case& c : cases) EXPECT_EQ(PermissionRefusal("/dev/ttyUSB0", c.access), c.expected);
}

TEST(QtTimer, FiresOnceAfterItsTime) {
    QtTimerFactory factory;
    auto timer = factory.CreateTimer();
    int fired = 0;
    timer->onTimeout = [&] { ++fired; };
    // The 20 ms single shot must fire once within the wait.
    timer->Start(20);
    EXPECT_TRUE(timer->IsActive());
    ASSERT_TRUE(SpinUntil([&] { return fired > 0; }));
    // Another 60 ms without a second firing shows that the timer does not repeat.
    SpinUntil([] { return false; }, 60);
    EXPECT_EQ(fired, 1);
    timer->Start(20);
    // Stopping right after starting cancels the pending timeout, so the count stays at one.
    timer->Stop();
    SpinUntil([] { return false; }, 60);
    EXPECT_EQ(fired, 1);
}
