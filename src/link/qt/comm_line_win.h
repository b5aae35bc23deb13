#pragma once
// The serial line on the Win32 communications API: "\\.\COMn" opened for overlapped I/O,
// 9600 baud, 8 data bits, no parity, the handshaking and stop bits of the settings. A read is
// always pending on the port; its completion event wakes the Qt event loop (QWinEventNotifier),
// so bytes reach the listener without any polling. Writes are overlapped too and queued in order.

#include <windows.h>

#include <QWinEventNotifier>
#include <array>
#include <string>

#include "link/port_numbers.h"
#include "link/serial_line.h"

namespace zb {

class WinCommLine : public SerialLine {
public:
    explicit WinCommLine(PortNumbers& numbers);
    ~WinCommLine() override;

    bool Open(const LineSettings& settings, std::string* reason) override;
    void Close() override;
    bool IsOpen() const override { return handle_ != INVALID_HANDLE_VALUE; }
    void SetReceiveThreshold(int n) override { threshold_ = n < 1 ? 1 : n; }
    void ClearBuffers() override;
    void Write(const Bytes& bytes) override;
    Bytes ReadAll() override;

    // The device a port number opens: "COMn", or the remembered device of the number.
    std::string DeviceOf(int port) const;

private:
    bool Configure(const LineSettings& settings);
    void StartRead();
    void OnReadDone();
    void StartWrite();
    void OnWriteDone();

    PortNumbers& numbers_;
    HANDLE handle_ = INVALID_HANDLE_VALUE;
    HANDLE readEvent_ = nullptr;
    HANDLE writeEvent_ = nullptr;
    OVERLAPPED readIo_{};
    OVERLAPPED writeIo_{};
    QWinEventNotifier readDone_;
    QWinEventNotifier writeDone_;
    std::array<uint8_t, 1024> readBuffer_{};
    bool reading_ = false;
    bool writing_ = false;
    Bytes received_;  // taken from the port, not yet handed out by ReadAll
    Bytes sending_;   // the bytes of the write in progress
    Bytes queued_;    // written while another write was in progress
    int threshold_ = 1;
};

}  // namespace zb
