#include "link/qt/comm_line_win.h"

#include <QString>
#include <algorithm>

#include "link/port_open_failure.h"

namespace zb {
namespace {

constexpr DWORD kBufferBytes = 4096;
// A pending read waits for the first byte without a time limit and ends when the line has
// been quiet this long after a byte (about five byte times at 9600 baud), handing over what
// came. An idle port does not wake the program at all.
constexpr DWORD kReadGapMs = 5;
constexpr DWORD kCloseDrainMs = 200;  // Close lets a write in progress finish for this long

PortOpenFailure FailureOf(DWORD error) {
    switch (error) {
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION: return PortOpenFailure::Refused;
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND: return PortOpenFailure::Missing;
        default: return PortOpenFailure::Other;
    }
}

// "COM12" -> "\\.\COM12": the device namespace, which COM10 and above need.
std::wstring DevicePath(const std::string& device) {
    const std::string path = device.rfind("\\\\", 0) == 0 ? device : "\\\\.\\" + device;
    return QString::fromStdString(path).toStdWString();
}

}  // namespace

WinCommLine::WinCommLine(PortNumbers& numbers) : numbers_(numbers) {
    // Manual-reset events: an overlapped operation clears its event when it starts and sets it
    // when it ends.
    readEvent_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    writeEvent_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    readDone_.setHandle(readEvent_);
    writeDone_.setHandle(writeEvent_);
    QObject::connect(&readDone_, &QWinEventNotifier::activated, [this] { OnReadDone(); });
    QObject::connect(&writeDone_, &QWinEventNotifier::activated, [this] { OnWriteDone(); });
    readDone_.setEnabled(true);
    writeDone_.setEnabled(true);
}

WinCommLine::~WinCommLine() {
    Close();
    readDone_.setEnabled(false);
    writeDone_.setEnabled(false);
    CloseHandle(readEvent_);
    CloseHandle(writeEvent_);
}

std::string WinCommLine::DeviceOf(int port) const {
    if (auto device = numbers_.DeviceFor(port)) return *device;
    return "COM" + std::to_string(port);
}

bool WinCommLine::Open(const LineSettings& settings, std::string* reason) {
    Close();
    const std::string device = DeviceOf(settings.port);
    handle_ = CreateFileW(DevicePath(device).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                          OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
    if (handle_ == INVALID_HANDLE_VALUE) {
        if (reason) *reason = PortOpenFailureText(FailureOf(GetLastError()), device);
        return false;
    }
    if (!Configure(settings)) {
        CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
        if (reason) *reason = PortOpenFailureText(PortOpenFailure::Other, device);
        return false;
    }
    StartRead();
    return true;
}

bool WinCommLine::Configure(const LineSettings& settings) {
    SetupComm(handle_, kBufferBytes, kBufferBytes);
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    if (!GetCommState(handle_, &dcb)) return false;
    dcb.BaudRate = CBR_9600;
    dcb.ByteSize = 8;
    dcb.Parity = NOPARITY;
    dcb.StopBits = settings.stopBits == 2 ? TWOSTOPBITS : ONESTOPBIT;
    dcb.fBinary = TRUE;
    dcb.fParity = FALSE;
    dcb.fNull = FALSE;
    dcb.fAbortOnError = FALSE;
    dcb.fErrorChar = FALSE;
    dcb.fOutxDsrFlow = FALSE;
    dcb.fDsrSensitivity = FALSE;
    dcb.fDtrControl = DTR_CONTROL_ENABLE;
    // 1 XON/XOFF, 2 RTS/CTS, 3 both.
    const bool hardware = settings.handshaking == 2 || settings.handshaking == 3;
    const bool software = settings.handshaking == 1 || settings.handshaking == 3;
    dcb.fOutxCtsFlow = hardware ? TRUE : FALSE;
    dcb.fRtsControl = hardware ? RTS_CONTROL_HANDSHAKE : RTS_CONTROL_ENABLE;
    dcb.fOutX = software ? TRUE : FALSE;
    dcb.fInX = software ? TRUE : FALSE;
    dcb.fTXContinueOnXoff = TRUE;
    dcb.XonChar = 0x11;
    dcb.XoffChar = 0x13;
    dcb.XonLim = kBufferBytes / 4;
    dcb.XoffLim = kBufferBytes / 4;
    if (!SetCommState(handle_, &dcb)) return false;
    // Interval time-out only: see kReadGapMs. Writes have no time-out.
    COMMTIMEOUTS timeouts{};
    timeouts.ReadIntervalTimeout = kReadGapMs;
    if (!SetCommTimeouts(handle_, &timeouts)) return false;
    PurgeComm(handle_, PURGE_TXCLEAR | PURGE_RXCLEAR);
    return true;
}

void WinCommLine::Close() {
    if (!IsOpen()) return;
    DWORD n = 0;
    if (writing_) WaitForSingleObject(writeEvent_, kCloseDrainMs);  // the last request goes out
    CancelIoEx(handle_, nullptr);  // every operation on the port, whichever thread started it
    // A cancelled operation still ends; wait for it before its buffer and OVERLAPPED are reused.
    if (reading_) GetOverlappedResult(handle_, &readIo_, &n, TRUE);
    if (writing_) GetOverlappedResult(handle_, &writeIo_, &n, TRUE);
    reading_ = writing_ = false;
    CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
    ResetEvent(readEvent_);
    ResetEvent(writeEvent_);
    received_.clear();
    sending_.clear();
    queued_.clear();
}

void WinCommLine::ClearBuffers() {
    if (!IsOpen()) return;
    PurgeComm(handle_, PURGE_TXABORT | PURGE_TXCLEAR);
    queued_.clear();
    PurgeComm(handle_, PURGE_RXCLEAR);
    // A read that has finished but not yet been seen holds old bytes as well.
    DWORD n = 0;
    if (reading_ && GetOverlappedResult(handle_, &readIo_, &n, FALSE)) {
        reading_ = false;
        StartRead();
    }
    received_.clear();
}

void WinCommLine::Write(const Bytes& bytes) {
    if (!IsOpen() || bytes.empty()) return;
    queued_.insert(queued_.end(), bytes.begin(), bytes.end());
    if (!writing_) StartWrite();
}

Bytes WinCommLine::ReadAll() { return std::exchange(received_, {}); }

void WinCommLine::StartRead() {
    readIo_ = OVERLAPPED{};
    readIo_.hEvent = readEvent_;
    // Finished at once or pending, the end is seen through the event either way.
    if (ReadFile(handle_, readBuffer_.data(), static_cast<DWORD>(readBuffer_.size()), nullptr,
                 &readIo_) ||
        GetLastError() == ERROR_IO_PENDING) {
        reading_ = true;
    } else {
        reading_ = false;  // the device has gone; nothing more arrives until it is reopened
        ResetEvent(readEvent_);
    }
}

void WinCommLine::OnReadDone() {
    if (!reading_ || !IsOpen()) return;
    DWORD n = 0;
    if (!GetOverlappedResult(handle_, &readIo_, &n, FALSE)) {
        if (GetLastError() == ERROR_IO_INCOMPLETE) return;  // a late wake-up of an older read
        // The device failed (unplugged): stop reading rather than fail again and again; the
        // link's reply timer notices the silence and reopens the port.
        reading_ = false;
        ResetEvent(readEvent_);
        return;
    }
    reading_ = false;
    received_.insert(received_.end(), readBuffer_.begin(), readBuffer_.begin() + n);
    StartRead();
    // Paced bytes arrive a few at a time: wait until the whole reply is there.
    if (listener_ && n > 0 && static_cast<int>(received_.size()) >= threshold_) listener_->OnReceive();
}

void WinCommLine::StartWrite() {
    sending_ = std::exchange(queued_, {});
    writeIo_ = OVERLAPPED{};
    writeIo_.hEvent = writeEvent_;
    if (WriteFile(handle_, sending_.data(), static_cast<DWORD>(sending_.size()), nullptr, &writeIo_) ||
        GetLastError() == ERROR_IO_PENDING) {
        writing_ = true;
    } else {
        writing_ = false;
        sending_.clear();
        ResetEvent(writeEvent_);
    }
}

void WinCommLine::OnWriteDone() {
    if (!writing_ || !IsOpen()) return;
    DWORD n = 0;
    const bool written = GetOverlappedResult(handle_, &writeIo_, &n, FALSE);
    if (!written && GetLastError() == ERROR_IO_INCOMPLETE) return;
    writing_ = false;
    if (written && n < sending_.size())  // a short write: the rest goes first
        queued_.insert(queued_.begin(), sending_.begin() + n, sending_.end());
    sending_.clear();
    if (!queued_.empty()) {
        StartWrite();
        return;
    }
    ResetEvent(writeEvent_);
    if (written && listener_) listener_->OnSendDone();
}

}  // namespace zb
