/*
 * Starts helper programs bound to the life of the test, prepares their environments and ends them
 * in two steps, first by request and then by force.
 */
#include "child_process.h"

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace tessadrive::testing {

void startChild(QProcess& process, const QString& program, const QStringList& arguments) {
    // The modifier runs in the child between fork and exec; the death signal set there stays in
    // force for the program started.
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    process.start(program, arguments);
}

void startChildInOwnSession(QProcess& process, const QString& program,
                            const QStringList& arguments) {
    // setsid fails for a process group leader, which a freshly forked child is not.
    process.setChildProcessModifier([] {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        ::setsid();
    });
    process.start(program, arguments);
}

QProcessEnvironment environmentWithoutDisplay() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QLatin1String(name));
    return environment;
}

QProcessEnvironment withLeakSuppressions(QProcessEnvironment environment, const QString& file) {
    // Options are separated by colons, so what the caller's environment already holds is kept in
    // front.
    environment.insert(QStringLiteral("LSAN_OPTIONS"),
                       environment.value(QStringLiteral("LSAN_OPTIONS")) +
                           QStringLiteral(":suppressions=%1:print_suppressions=0").arg(file));
    return environment;
}

void endChild(QProcess& process) {
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    // The second wait collects the killed process, so that the QProcess is not destroyed while it
    // runs.
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

} // namespace tessadrive::testing
