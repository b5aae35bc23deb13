// Built with Qt only, like the print command.
#ifdef ZB_CLI_WITH_QT
#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "print_system.h"

namespace zb::cli {

// Windows paints into a PDF with its own platform plugin, display or not.
void ChooseHeadlessPlatform() {}

// Standard output translates line ends unless switched to binary.
bool WriteStdoutBinary(const char* data, std::size_t size) {
    _setmode(_fileno(stdout), _O_BINARY);
    const bool written = std::fwrite(data, 1, size, stdout) == size;
    return std::fflush(stdout) == 0 && written;
}

}  // namespace zb::cli

#endif  // ZB_CLI_WITH_QT
