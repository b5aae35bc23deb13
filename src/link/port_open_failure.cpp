/*
 * Turns the reason a port failed to open into a message naming the device.
 */
#include "link/port_open_failure.h"

namespace zb {

std::string PortOpenFailureText(PortOpenFailure failure, const std::string& device) {
    switch (failure) {
        case PortOpenFailure::Refused: return "You may not open " + device + ", or another program is using it.";
        case PortOpenFailure::Missing: return "There is no serial port " + device + ".";
        case PortOpenFailure::Other: break;
    }
    // Other, and any value the switch does not list, reach this generic message.
    return device + ": the port could not be opened.";
}

}  // namespace zb
