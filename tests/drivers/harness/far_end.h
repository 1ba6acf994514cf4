#pragma once

#include "posix/file_descriptor.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <atomic>
#include <mutex>
#include <thread>

namespace tessadrive::drivers {

// One byte as it came out of an emulated chip on the host, at the host's wall clock in
// microseconds.
struct Arrival {
    unsigned char byte = 0;
    qint64 at = 0;
};

// The host's end of an emulated chip's line: a pseudo-terminal whose slave QEMU opens as the
// chip's far side, read from the master by a thread of its own so that every byte gets the time
// it came.
class FarEnd {
public:
    FarEnd();
    ~FarEnd();

    FarEnd(const FarEnd&) = delete;
    FarEnd& operator=(const FarEnd&) = delete;

    // The device QEMU opens, or empty when no pseudo-terminal could be made.
    QString device() const { return device_; }

    // What came since the last take(), once nothing more has come for `quiet` (at most `limit`).
    QList<Arrival> take(int quietMilliseconds, int limitMilliseconds);

    // Takes at most `bytesPerSecond` on average from now on, holding the rest back in QEMU's
    // chip and the guest's driver as a real line's pace would; 0 takes all as it comes.
    void setPace(int bytesPerSecond) { pace_ = bytesPerSecond; }
    bool paced() const { return pace_ > 0; }

private:
    void read();

    FileDescriptor master_;
    FileDescriptor slave_;
    QString device_;
    std::mutex mutex_;
    QList<Arrival> arrived_;
    qint64 lastArrival_ = 0;
    std::atomic<bool> ending_{false};
    std::atomic<int> pace_{0};
    std::thread reader_;
};

qint64 wallClockMicroseconds();

} // namespace tessadrive::drivers
