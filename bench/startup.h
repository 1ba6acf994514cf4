#pragma once

#include <QString>
#include <QStringList>
#include <chrono>

namespace tessadrive::bench {

struct Startup {
    std::chrono::duration<double, std::milli> untilMapped{};
    std::chrono::duration<double, std::milli> untilDrawn{};
    qint64 peakResidentKiB = 0;
};

// Starts a program with a window in an X server of its own and times it from its start until its
// window is mapped, and until it first shows drawn pixels; then reads its peak resident memory and
// ends it. Throws when the window does not appear in time.
Startup measureStartup(const QString& program, const QStringList& arguments = {});

} // namespace tessadrive::bench
