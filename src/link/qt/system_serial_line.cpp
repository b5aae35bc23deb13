#include "link/qt/system_serial_line.h"

#include "link/qt/qt_serial_line.h"

namespace zb {

std::unique_ptr<SerialLine> MakeSystemSerialLine(PortNumbers& numbers) {
    // Makes the Qt Serial Port line; the caller owns the returned object.
    return std::make_unique<QtSerialLine>(numbers);
}

}  // namespace zb
