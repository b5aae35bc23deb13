/*
 * Returns the system location of each serial port Qt Serial Port reports, in the order it reports
 * them.
 */
#include "link/qt/system_ports.h"

#include <QSerialPortInfo>

namespace zb {

std::vector<std::string> SystemPortDevices() {
    std::vector<std::string> devices;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        devices.push_back(info.systemLocation().toStdString());
    return devices;
}

}  // namespace zb
