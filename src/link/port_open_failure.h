#pragma once
// Why a serial port did not open, said the same way by every system's serial line.

#include <string>

namespace zb {

enum class PortOpenFailure {
    Refused,  // no permission, or another program holds the port
    Missing,  // no such device
    Other,
};

// "You may not open COM3, or another program is using it." and the like.
std::string PortOpenFailureText(PortOpenFailure failure, const std::string& device);

}  // namespace zb
