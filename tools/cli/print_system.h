#pragma once
// What the print command needs from the system it runs on.

#include <cstddef>

namespace zb::cli {

// Where no Qt platform was chosen, picks one that needs no display (offscreen on Linux and
// other X11/Wayland systems; Windows and macOS paint into a PDF with their own platform).
void ChooseHeadlessPlatform();

// Writes bytes to standard output unchanged (binary mode where the system translates line
// ends); false when not all of them could be written.
bool WriteStdoutBinary(const char* data, std::size_t size);

}  // namespace zb::cli
