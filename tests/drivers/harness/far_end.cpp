#include "far_end.h"

#include "posix/pseudo_terminal_pair.h"

#include <array>
#include <chrono>
#include <poll.h>
#include <sys/time.h>
#include <termios.h>

namespace tessadrive::drivers {

qint64 wallClockMicroseconds() {
    // The clock QEMU stamps its trace with.
    timeval now{};
    ::gettimeofday(&now, nullptr);
    return qint64{now.tv_sec} * 1'000'000 + now.tv_usec;
}

FarEnd::FarEnd() {
    PseudoTerminalPair pair = pseudoTerminalPairOfAFreeNumber();
    if (!pair.master.isValid())
        return;
    master_ = std::move(pair.master);
    // Held, so that the master reads nothing but bytes while QEMU opens and closes its side.
    slave_ = std::move(pair.slave);
    device_ = QString::fromStdString(pair.device);
    reader_ = std::thread([this] { read(); });
}

FarEnd::~FarEnd() {
    ending_ = true;
    if (reader_.joinable())
        reader_.join();
}

void FarEnd::read() {
    std::array<unsigned char, 256> buffer{};
    // While paced, the slave's output is stopped whenever the bytes taken are ahead of the pace:
    // QEMU's writes to it then fail, and its chip holds what it has until they go through.
    bool stopped = false;
    qint64 nextByteAt = 0;
    while (!ending_) {
        const int pace = pace_;
        const bool ahead = pace > 0 && wallClockMicroseconds() < nextByteAt;
        if (ahead != stopped) {
            ::tcflow(slave_.get(), ahead ? TCOOFF : TCOON);
            stopped = ahead;
        }
        pollfd wanted{master_.get(), POLLIN, 0};
        if (::poll(&wanted, 1, pace > 0 ? 1 : 50) <= 0 || (wanted.revents & POLLIN) == 0)
            continue;
        const ssize_t got = ::read(master_.get(), buffer.data(), buffer.size());
        const qint64 at = wallClockMicroseconds();
        if (got <= 0)
            continue;
        if (pace > 0) {
            // A pause earns a few bytes' worth at most, as a line's own time does not pile up.
            const qint64 interval = 1'000'000 / pace;
            nextByteAt = std::max(nextByteAt, at - 4 * interval) + got * interval;
        }
        const std::lock_guard lock(mutex_);
        for (ssize_t index = 0; index < got; ++index)
            arrived_.append(Arrival{buffer[static_cast<std::size_t>(index)], at});
        lastArrival_ = at;
    }
}

QList<Arrival> FarEnd::take(int quietMilliseconds, int limitMilliseconds) {
    const qint64 start = wallClockMicroseconds();
    while (true) {
        const qint64 now = wallClockMicroseconds();
        {
            const std::lock_guard lock(mutex_);
            const qint64 quietSince = std::max(lastArrival_, start);
            if (now - quietSince >= qint64{quietMilliseconds} * 1000 ||
                now - start >= qint64{limitMilliseconds} * 1000)
                return std::exchange(arrived_, {});
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

} // namespace tessadrive::drivers
