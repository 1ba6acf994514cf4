#pragma once

#include "line_check.h"
#include "posix/file_descriptor.h"
#include "posix/port_offer.h"

#include <chrono>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tessadrive::emulated {

// One byte as it came down the wire, with the line as it stood when its first bit went out and
// when its last bit had arrived.
struct Arrival {
    unsigned char byte = 0;
    std::optional<LineState> atStart;
    std::optional<LineState> atEnd;
    std::chrono::steady_clock::time_point end;
};

// The board's serial line: a pseudo-terminal whose other side is linked into a ports folder, so
// that the panel opens it by its number like any port.
//
// Principles of operation:
// - The line is left as a new pseudo-terminal starts (38400 bit/s, cooked): whoever opens it must
//   set it up, as on a real port, and a program that puts its earlier settings back at close
//   does so here too.
// - It holds the other side open itself, so that the master never reports a hang-up while no
//   program has the port open, and the panel can close and reopen it any number of times.
// - A thread of its own takes each byte off the line as soon as it is written and keeps it on
//   the wire for as long as ten bits take at the line's speed, after the byte before it: the
//   line's settings are read when the byte starts and when it ends, as a real receiver would
//   live through them. The emulated board may lag behind; the wire does not.
class PtyWire {
public:
    // Links the device at `linkPath`; throws std::runtime_error with a sentence when it cannot.
    explicit PtyWire(std::string linkPath);
    ~PtyWire();

    PtyWire(const PtyWire&) = delete;
    PtyWire& operator=(const PtyWire&) = delete;

    // Readable while arrivals wait to be taken.
    int readyFd() const { return ready_.get(); }
    std::vector<Arrival> take();

    // Waits until every byte written before the call has come off the wire, at most `limit`;
    // false when it did not.
    bool drain(std::chrono::milliseconds limit);

private:
    void carry(const std::stop_token& stop);
    void carryOne(unsigned char byte);

    FileDescriptor master_;
    FileDescriptor otherSide_;
    FileDescriptor ready_;
    FileDescriptor stop_;
    std::string device_;
    std::string link_;
    PortOffer offer_;

    std::mutex mutex_;
    std::deque<Arrival> arrivals_;
    bool carrying_ = false;
    std::chrono::steady_clock::time_point wireFreeAt_;
    bool nextIsQueued_ = false;

    std::jthread carrier_;
};

} // namespace tessadrive::emulated
