/*
 * Timestamps the bytes written to a pseudo-terminal. A background thread polls the master, stamps
 * each chunk it reads and queues the bytes under a mutex; callers take them from the queue in
 * order, with a timeout. A byte in a pipe wakes the thread to end it, and it must be joined before
 * the descriptors it polls are closed. Closes by programs that wrote to the device come separately
 * through inotify and are read on the caller's thread.
 */
#include "byte_clock.h"

#include "posix/pseudo_terminal_pair.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/inotify.h>
#include <unistd.h>

namespace tessadrive::bench {

ByteClock::ByteClock() {
    // Tests or another bench beside this one may still hold the lock of a number just let go.
    PseudoTerminalPair pair = pseudoTerminalPairOfAFreeNumber();
    if (!pair.master.isValid())
        throw std::runtime_error(std::string("cannot make a pseudo-terminal: ") +
                                 std::strerror(pair.error));
    master_ = std::move(pair.master);
    slave_ = std::move(pair.slave);
    std::array<int, 2> wake{-1, -1};
    if (::pipe2(wake.data(), O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("cannot make a pipe: ") + std::strerror(errno));
    wakeRead_ = FileDescriptor(wake[0]);
    wakeWrite_ = FileDescriptor(wake[1]);
    // The slave stays open here too, so that this side never reads a hang-up between openings.
    device_ = QString::fromStdString(pair.device);
    // Non-blocking, so that forgetCloses() can read until nothing is left instead of hanging on an
    // empty queue.
    closes_ = FileDescriptor(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    if (!closes_.isValid() ||
        ::inotify_add_watch(closes_.get(), pair.device.c_str(), IN_CLOSE_WRITE) < 0)
        throw std::runtime_error(std::string("cannot watch the pseudo-terminal: ") +
                                 std::strerror(errno));
    // Started last: a throw above would otherwise destroy a running thread, since the destructor
    // does not run for a half-built object.
    reader_ = std::thread([this] { readUntilStopped(); });
}

ByteClock::~ByteClock() {
    stop();
}

void ByteClock::readUntilStopped() {
    std::array<pollfd, 2> wanted{{{master_.get(), POLLIN, 0}, {wakeRead_.get(), POLLIN, 0}}};
    std::array<char, 4096> buffer{};
    for (;;) {
        if (::poll(wanted.data(), wanted.size(), -1) < 0 && errno != EINTR)
            return;
        // Looked at before the master, so a stop wins over bytes still waiting there.
        if (wanted[1].revents != 0)
            return;
        if ((wanted[0].revents & POLLIN) == 0)
            continue;
        const ssize_t got = ::read(master_.get(), buffer.data(), buffer.size());
        // Taken before the lock, so that waiting for the mutex does not count as travel time.
        // Bytes that come in one read share this time.
        const Clock::time_point at = Clock::now();
        if (got <= 0)
            continue;
        {
            const std::scoped_lock lock(mutex_);
            for (ssize_t i = 0; i < got; ++i)
                arrivals_.push_back({buffer[static_cast<std::size_t>(i)], at});
        }
        arrived_.notify_all();
    }
}

std::optional<ByteClock::Arrival> ByteClock::next(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    // The predicate covers bytes queued before the call as well as wake-ups without a byte.
    if (!arrived_.wait_for(lock, timeout, [this] { return !arrivals_.empty(); }))
        return std::nullopt;
    const Arrival arrival = arrivals_.front();
    arrivals_.pop_front();
    return arrival;
}

void ByteClock::discard() {
    const std::scoped_lock lock(mutex_);
    arrivals_.clear();
}

void ByteClock::vanish() {
    // The thread must be gone before its descriptors close. The destructor's later stop() finds
    // nothing to join and returns.
    stop();
    master_ = FileDescriptor();
    slave_ = FileDescriptor();
}

void ByteClock::stop() {
    if (!reader_.joinable())
        return;
    const char byte = 0;
    // One byte makes the pipe readable and ends the thread's poll, which has no timeout.
    while (::write(wakeWrite_.get(), &byte, 1) < 0 && errno == EINTR) {
    }
    reader_.join();
}

speed_t ByteClock::speed() const {
    // On a pseudo-terminal the master's settings are the slave's.
    termios settings{};
    ::tcgetattr(master_.get(), &settings);
    return ::cfgetospeed(&settings);
}

void ByteClock::setSpeed(speed_t speed) const {
    termios settings{};
    ::tcgetattr(master_.get(), &settings);
    ::cfsetispeed(&settings, speed);
    ::cfsetospeed(&settings, speed);
    ::tcsetattr(master_.get(), TCSANOW, &settings);
}

void ByteClock::forgetCloses() const {
    std::array<char, 4096> events{};
    while (::read(closes_.get(), events.data(), events.size()) > 0) {
    }
}

bool ByteClock::waitForClose(std::chrono::milliseconds timeout) const {
    pollfd wanted{closes_.get(), POLLIN, 0};
    // Closes queue up from construction on, so without forgetCloses() first an old one ends this
    // wait at once.
    if (::poll(&wanted, 1, static_cast<int>(timeout.count())) <= 0)
        return false;
    forgetCloses();
    return true;
}

} // namespace tessadrive::bench
