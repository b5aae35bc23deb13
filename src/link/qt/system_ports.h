#pragma once
// The serial devices the system lists, in the system's order: the values of the registry key
// HARDWARE\DEVICEMAP\SERIALCOMM on Windows ("COM3"), Qt Serial Port's list elsewhere
// ("/dev/ttyUSB0").

#include <string>
#include <vector>

namespace zb {

std::vector<std::string> SystemPortDevices();

}  // namespace zb
