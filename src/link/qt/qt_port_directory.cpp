/*
 * Builds the list of port numbers from devices added by hand, then the system's devices, with each
 * number appearing once, and describes a port by its remembered device.
 */
#include "link/qt/qt_port_directory.h"

#include <algorithm>

#include "link/cable_doctor.h"
#include "link/qt/system_ports.h"

namespace zb {

int QtPortDirectory::AddDevice(const std::string& device) {
    const int number = numbers_.NumberFor(device, false);
    // A device added twice keeps one entry; its number comes from numbers_ either way.
    if (std::find(added_.begin(), added_.end(), number) == added_.end()) added_.push_back(number);
    return number;
}

std::vector<int> QtPortDirectory::ListPorts() {
    std::vector<int> ports = added_;
    // Added devices come first and keep their order; a system device whose number is already
    // listed is skipped.
    if (onlyAdded_) return ports;
    for (const std::string& device : SystemPortDevices()) {
        const int number = numbers_.NumberFor(device);
        if (std::find(ports.begin(), ports.end(), number) == ports.end()) ports.push_back(number);
    }
    return ports;
}

std::string QtPortDirectory::Describe(int port, int language) {
    const auto device = numbers_.DeviceFor(port);
    // A number without a remembered device gives an empty description.
    if (!device) return {};
    const auto usb = UsbAdapterOf("/", *device);
    if (!usb && ComNumberOf(*device)) return {};  // "COM3" beside "COM3" would say nothing
    return PortDescription(*device, usb, language);
}

}  // namespace zb
