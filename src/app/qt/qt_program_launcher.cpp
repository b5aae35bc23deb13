/*
 * Starts another program detached from this one and, once it is running, ends this application.
 */
#include "app/qt/qt_program_launcher.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

namespace zb {

bool QtProgramLauncher::StartAndQuit(const std::string& path) {
    const QString program = QString::fromStdString(path);
    const QFileInfo info(program);
    if (!info.isFile() || !info.isExecutable()) return false;
    // The new program works in its own folder, and a failed start leaves this application running.
    if (!QProcess::startDetached(program, {}, info.absolutePath())) return false;
    QCoreApplication::exit(0);  // at once, without any further question
    return true;
}

}  // namespace zb
