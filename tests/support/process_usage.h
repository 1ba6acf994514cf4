#pragma once

#include <QAbstractEventDispatcher>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QString>
#include <QTimer>
#include <chrono>
#include <sys/resource.h>

namespace tessadrive::testing {

// The processor time this process has used so far, in user and system mode together.
inline std::chrono::microseconds processorTimeUsed() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto microseconds = [](const timeval& time) {
        return std::chrono::seconds(time.tv_sec) + std::chrono::microseconds(time.tv_usec);
    };
    return microseconds(usage.ru_utime) + microseconds(usage.ru_stime);
}

// How many times this thread's event loop went round while it ran for `duration`. A loop with
// nothing to do waits, and goes round for each event only; one that something keeps waking (a
// descriptor that stays readable, an error reported again and again) goes round without end.
// Counted rather than timed: a loaded virtual machine charges its waits to whatever ran.
inline int eventLoopRounds(std::chrono::milliseconds duration) {
    int rounds = 0;
    QEventLoop loop;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     &loop, [&rounds] { ++rounds; });
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
    return rounds;
}

// Fewer rounds than this in a second is an idle loop: one goes round for its timers (a blinking
// cursor, the message box catcher's 5 ms poll), one kept awake hundreds of thousands of times.
inline constexpr int idleRoundsPerSecond = 1000;

// Whether this process holds a descriptor of `device`, also of one whose node is gone.
inline bool holdsDevice(const QString& device) {
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QString& name : descriptors.entryList(QDir::Files | QDir::System)) {
        const QString target = QFileInfo(descriptors.filePath(name)).symLinkTarget();
        if (target == device || target == device + QStringLiteral(" (deleted)"))
            return true;
    }
    return false;
}

} // namespace tessadrive::testing
