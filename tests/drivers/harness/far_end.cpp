#include "far_end.h"

#include "posix/pseudo_terminal_pair.h"

#include <array>
#include <chrono>
#include <poll.h>
#include <sys/time.h>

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
    while (!ending_) {
        pollfd wanted{master_.get(), POLLIN, 0};
        if (::poll(&wanted, 1, 50) <= 0 || (wanted.revents & POLLIN) == 0)
            continue;
        const ssize_t got = ::read(master_.get(), buffer.data(), buffer.size());
        const qint64 at = wallClockMicroseconds();
        if (got <= 0)
            continue;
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
