#pragma once

#include <QString>
#include <chrono>
#include <optional>

namespace tessadrive::bench {

struct Startup {
    std::chrono::duration<double, std::milli> untilDrawn{};
    qint64 peakResidentKiB = 0;
};

// Starts a program with a window on the X server of $DISPLAY and times it from its start until
// its window first shows drawn pixels; then reads its peak resident memory and ends it. Needs
// an X server whose root window is plain (Xvfb -br), so that an undrawn window reads uniform.
// Empty when there is no X server or the window did not appear in time.
std::optional<Startup> measureStartup(const QString& program);

} // namespace tessadrive::bench
