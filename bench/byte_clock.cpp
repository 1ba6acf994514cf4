#include "byte_clock.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <sys/inotify.h>
#include <unistd.h>

namespace tessadrive::bench {

ByteClock::ByteClock() {
    std::array<char, 256> name{};
    if (::openpty(&master_, &slave_, name.data(), nullptr, nullptr) != 0 ||
        ::pipe2(wake_, O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("cannot make a pseudo-terminal: ") +
                                 std::strerror(errno));
    // The slave stays open here too, so that this side never reads a hang-up between openings.
    device_ = QString::fromLocal8Bit(name.data());
    closes_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (closes_ < 0 || ::inotify_add_watch(closes_, name.data(), IN_CLOSE_WRITE) < 0)
        throw std::runtime_error(std::string("cannot watch the pseudo-terminal: ") +
                                 std::strerror(errno));
    reader_ = std::thread([this] { readUntilStopped(); });
}

ByteClock::~ByteClock() {
    stop();
    for (const int descriptor : {master_, slave_, wake_[0], wake_[1], closes_}) {
        if (descriptor >= 0)
            ::close(descriptor);
    }
}

void ByteClock::readUntilStopped() {
    std::array<pollfd, 2> wanted{{{master_, POLLIN, 0}, {wake_[0], POLLIN, 0}}};
    std::array<char, 4096> buffer{};
    for (;;) {
        if (::poll(wanted.data(), wanted.size(), -1) < 0 && errno != EINTR)
            return;
        if (wanted[1].revents != 0)
            return;
        if ((wanted[0].revents & POLLIN) == 0)
            continue;
        const ssize_t got = ::read(master_, buffer.data(), buffer.size());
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
    stop();
    for (int* descriptor : {&master_, &slave_}) {
        if (*descriptor >= 0)
            ::close(*descriptor);
        *descriptor = -1;
    }
}

void ByteClock::stop() {
    if (!reader_.joinable())
        return;
    const char byte = 0;
    while (::write(wake_[1], &byte, 1) < 0 && errno == EINTR) {
    }
    reader_.join();
}

speed_t ByteClock::speed() const {
    // On a pseudo-terminal the master's settings are the slave's.
    termios settings{};
    ::tcgetattr(master_, &settings);
    return ::cfgetospeed(&settings);
}

void ByteClock::setSpeed(speed_t speed) const {
    termios settings{};
    ::tcgetattr(master_, &settings);
    ::cfsetispeed(&settings, speed);
    ::cfsetospeed(&settings, speed);
    ::tcsetattr(master_, TCSANOW, &settings);
}

void ByteClock::forgetCloses() const {
    std::array<char, 4096> events{};
    while (::read(closes_, events.data(), events.size()) > 0) {
    }
}

bool ByteClock::waitForClose(std::chrono::milliseconds timeout) {
    pollfd wanted{closes_, POLLIN, 0};
    if (::poll(&wanted, 1, static_cast<int>(timeout.count())) <= 0)
        return false;
    forgetCloses();
    return true;
}

} // namespace tessadrive::bench
