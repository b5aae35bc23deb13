#include "link/qt/system_serial_line.h"

#include "link/qt/comm_line_win.h"

namespace zb {

std::unique_ptr<SerialLine> MakeSystemSerialLine(PortNumbers& numbers) {
    // Makes the Win32 communications line; the caller owns the returned object.
    return std::make_unique<WinCommLine>(numbers);
}

}  // namespace zb
