#pragma once
// The serial line of the system the program is built for: Qt Serial Port (qt_serial_line.h) on
// Linux, the Win32 communications API (comm_line_win.h) on Windows.

#include <memory>

#include "link/port_numbers.h"
#include "link/serial_line.h"

namespace zb {

std::unique_ptr<SerialLine> MakeSystemSerialLine(PortNumbers& numbers);

}  // namespace zb
