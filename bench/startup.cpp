/*
 * Times one program's start by launching it on a new X display and watching from a separate
 * connection. That connection exists before the launch, so the map event cannot be missed. The
 * memory peak has to be read before the child is ended, because its /proc entry goes with it.
 */
#include "startup.h"

#include "../tests/end_to_end/virtual_display.h"
#include "support/child_process.h"
#include "x_client.h"

#include <QFile>
#include <QProcess>
#include <QThread>
#include <stdexcept>

namespace tessadrive::bench {

namespace {

using Clock = std::chrono::steady_clock;

// Reads the kernel's high-water mark of resident memory: "VmHWM:    51200 kB" gives 51200. The
// result is 0 when the file cannot be opened or has no such line.
qint64 peakResidentKiB(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

} // namespace

Startup measureStartup(const QString& program, const QStringList& arguments) {
    const testing::VirtualDisplay display({QStringLiteral("-br")});
    XClient x(serverName(display));

    QProcess child;
    showOn(child, display.name());

    const Clock::time_point started = Clock::now();
    testing::startChild(child, program, arguments);
    Startup startup;
    const xcb_window_t window = x.nextMappedWindow(started + std::chrono::seconds(20));
    if (window == XCB_NONE) {
        testing::endChild(child);
        throw std::runtime_error(program.toStdString() + " showed no window");
    }
    startup.untilMapped = Clock::now() - started;
    // The limit counts from the launch, not from the mapping, so both waits share the same 20
    // seconds.
    while (!x.showsDrawing(window) && Clock::now() - started < std::chrono::seconds(20))
        QThread::usleep(200);
    startup.untilDrawn = Clock::now() - started;
    // Settle first: the peak then counts what the program does right after its first frame.
    QThread::msleep(500);
    startup.peakResidentKiB = peakResidentKiB(child.processId());
    testing::endChild(child);
    return startup;
}

} // namespace tessadrive::bench
