/*
 * Starts another program on Windows through CreateProcessW and, once it is running, ends this
 * application. A path that does not end in .exe gets that ending added before the file check.
 */
#include "app/qt/qt_program_launcher.h"

#include <windows.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace zb {

bool QtProgramLauncher::StartAndQuit(const std::string& path) {
    QString program = QString::fromStdString(path);
    if (!program.endsWith(".exe", Qt::CaseInsensitive)) program += ".exe";
    const QFileInfo info(program);
    if (!info.isFile()) return false;
    const std::wstring file = QDir::toNativeSeparators(info.absoluteFilePath()).toStdWString();
    const std::wstring folder = QDir::toNativeSeparators(info.absolutePath()).toStdWString();
    // The path is quoted so that a program path with blanks stays a single first argument on the
    // command line.
    std::wstring commandLine = L"\"" + file + L"\"";  // CreateProcessW may write into it
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(file.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.c_str(), &startup, &process))
        return false;
    // Both handles are closed at once because the new process is never waited on, and closing them
    // does not end it.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    QCoreApplication::exit(0);  // at once, without any further question
    return true;
}

}  // namespace zb
