#pragma once

#include "posix/file_descriptor.h"

#include <QString>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <termios.h>
#include <thread>

namespace tessadrive::bench {

// A pseudo-terminal standing in for the robot: a thread reads the master and notes when
// each byte arrives, as the robot's own reading would.
class ByteClock {
public:
    using Clock = std::chrono::steady_clock;
    struct Arrival {
        char byte = 0;
        Clock::time_point at;
    };

    ByteClock();
    ~ByteClock();

    ByteClock(const ByteClock&) = delete;
    ByteClock& operator=(const ByteClock&) = delete;

    QString device() const { return device_; }

    // The next byte that arrived, waiting for it at most `timeout`.
    std::optional<Arrival> next(std::chrono::milliseconds timeout = std::chrono::seconds(5));

    // Forgets what arrived and was not taken.
    void discard();

    // Ends both sides, as when the cable is pulled.
    void vanish();

    // The line's speed as the program on the other side set it last. Setting it from here
    // marks the line as not set up by that program yet.
    speed_t speed() const;
    void setSpeed(speed_t speed) const;

    // Forgets that programs closed the device, then waits until one that wrote to it does.
    void forgetCloses() const;
    bool waitForClose(std::chrono::milliseconds timeout) const;

private:
    void readUntilStopped();
    void stop();

    FileDescriptor master_;
    FileDescriptor slave_;
    FileDescriptor wakeRead_;
    FileDescriptor wakeWrite_;
    FileDescriptor closes_; // inotify: the device's closes after writing
    QString device_;
    std::thread reader_;
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<Arrival> arrivals_;
};

} // namespace tessadrive::bench
