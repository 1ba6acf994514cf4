#include "pty_wire.h"

#include "posix/port_offer.h"
#include "posix/pseudo_terminal_pair.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace tessadrive::emulated {

namespace {

using Clock = std::chrono::steady_clock;

// Start bit, eight data bits, stop bit.
constexpr int bitsPerByte = 10;
// The longest a byte may take on the wire, so that a line set to some crawling speed cannot hold
// the carrier up for long.
constexpr std::chrono::milliseconds longestByte{200};

std::runtime_error failure(const std::string& what, int error) {
    return std::runtime_error(what + ": " + std::strerror(error) + ".");
}

Clock::duration byteTime(const std::optional<LineState>& line) {
    const unsigned long speed = line && line->sendSpeed > 0 ? line->sendSpeed : 9600;
    const auto time = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
        static_cast<double>(bitsPerByte) / static_cast<double>(speed)));
    return std::min<Clock::duration>(time, longestByte);
}

} // namespace

PtyWire::PtyWire(std::string linkPath)
    : link_(std::move(linkPath)) {
    // A program beside the board that just let go of a pseudo-terminal may still hold its lock
    // while the system gives the number again: the panel would find the board's port in use.
    PseudoTerminalPair pair = pseudoTerminalPairOfAFreeNumber();
    if (!pair.master.isValid())
        throw failure("The emulated board could not make a pseudo-terminal", pair.error);
    master_ = std::move(pair.master);
    otherSide_ = std::move(pair.slave);
    device_ = std::move(pair.device);
    const int master = master_.get();
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);

    ready_ = FileDescriptor(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    stop_ = FileDescriptor(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    if (!ready_.isValid() || !stop_.isValid())
        throw failure("The emulated board could not make its event counters", errno);

    std::string folder = link_.substr(0, link_.rfind('/'));
    if (const int error = makePrivateFolders(folder, folder))
        throw failure("The emulated board could not make the folder " + folder, error);
    offer_ = PortOffer(link_, device_);
    if (offer_.isTaken())
        throw std::runtime_error(link_ + " is taken by another program: give the board another "
                                         "name.");
    if (!offer_.isOffered())
        throw failure("The emulated board could not link " + device_ + " as " + link_,
                      offer_.error());

    carrier_ = std::jthread([this](const std::stop_token& stop) { carry(stop); });
}

PtyWire::~PtyWire() {
    carrier_.request_stop();
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(stop_.get(), &one, sizeof one);
    carrier_.join();
}

std::vector<Arrival> PtyWire::take() {
    std::uint64_t count = 0;
    [[maybe_unused]] const ssize_t got = ::read(ready_.get(), &count, sizeof count);
    const std::lock_guard lock(mutex_);
    std::vector<Arrival> taken(arrivals_.begin(), arrivals_.end());
    arrivals_.clear();
    return taken;
}

bool PtyWire::drain(std::chrono::milliseconds limit) {
    const Clock::time_point deadline = Clock::now() + limit;
    while (true) {
        {
            // The carrier marks itself busy before it takes a byte, so a byte is always either
            // still queued on the line or being carried.
            const std::lock_guard lock(mutex_);
            int queued = 0;
            if (!carrying_ && ::ioctl(master_.get(), FIONREAD, &queued) == 0 && queued == 0)
                return true;
        }
        if (Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void PtyWire::carry(const std::stop_token& stop) {
    std::array<pollfd, 2> watched{{{master_.get(), POLLIN, 0}, {stop_.get(), POLLIN, 0}}};
    while (!stop.stop_requested()) {
        // Bounded, although the stop counter wakes it anyway.
        const int ready = ::poll(watched.data(), watched.size(), 1000);
        if (ready <= 0 || watched[1].revents != 0)
            continue;
        if ((watched[0].revents & POLLIN) == 0) {
            // Nothing can come any more (the other side is held open, so this is no hang-up).
            if (watched[0].revents & (POLLERR | POLLNVAL))
                return;
            continue;
        }
        {
            const std::lock_guard lock(mutex_);
            carrying_ = true;
        }
        unsigned char byte = 0;
        const ssize_t got = ::read(master_.get(), &byte, 1);
        if (got == 1) {
            carryOne(byte);
        } else {
            const std::lock_guard lock(mutex_);
            carrying_ = false;
        }
    }
}

void PtyWire::carryOne(unsigned char byte) {
    Arrival arrival;
    arrival.byte = byte;
    // A byte that was written while the one before was still on the wire follows it at once;
    // the carrier may have woken a little late, the wire does not wait for it.
    const Clock::time_point start =
        nextIsQueued_ ? wireFreeAt_ : std::max(Clock::now(), wireFreeAt_);
    std::this_thread::sleep_until(start);
    arrival.atStart = readLineState(master_.get());
    arrival.end = start + byteTime(arrival.atStart);
    std::this_thread::sleep_until(arrival.end);
    arrival.atEnd = readLineState(master_.get());
    wireFreeAt_ = arrival.end;
    int queued = 0;
    nextIsQueued_ = ::ioctl(master_.get(), FIONREAD, &queued) == 0 && queued > 0;
    {
        const std::lock_guard lock(mutex_);
        arrivals_.push_back(std::move(arrival));
        carrying_ = false;
    }
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(ready_.get(), &one, sizeof one);
}

} // namespace tessadrive::emulated
