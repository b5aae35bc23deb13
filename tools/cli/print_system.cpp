// Built with Qt only, like the print command.
#ifdef ZB_CLI_WITH_QT
#include "print_system.h"

#include <QByteArray>
#include <QtGlobal>
#include <cstdio>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

namespace zb::cli {

void ChooseHeadlessPlatform() {
#if !defined(_WIN32) && !defined(__APPLE__)
    // Only an unset or empty QT_QPA_PLATFORM is replaced, so a platform the user chose still wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
#endif
}

bool WriteStdoutBinary(const char* data, std::size_t size) {
#if defined(_WIN32)
    // Without binary mode the C runtime writes each newline byte as a carriage return and newline
    // pair.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    const bool written = std::fwrite(data, 1, size, stdout) == size;
    return std::fflush(stdout) == 0 && written;
}

}  // namespace zb::cli

#endif  // ZB_CLI_WITH_QT
