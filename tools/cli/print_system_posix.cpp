// Built with Qt only, like the print command.
#ifdef ZB_CLI_WITH_QT
#include <QByteArray>
#include <QtGlobal>
#include <cstdio>

#include "print_system.h"

namespace zb::cli {

// X11 and Wayland systems may have no display: paint offscreen.
void ChooseHeadlessPlatform() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
}

bool WriteStdoutBinary(const char* data, std::size_t size) {
    const bool written = std::fwrite(data, 1, size, stdout) == size;
    return std::fflush(stdout) == 0 && written;
}

}  // namespace zb::cli

#endif  // ZB_CLI_WITH_QT
