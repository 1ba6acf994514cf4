#pragma once

#include "posix/file_descriptor.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <deque>

namespace tessadrive {

// Whether a program other than this one holds a device open, learnt without polling: inotify
// reports each open and close of the device node. An open counts at once: the opener's
// descriptor may not be in /proc yet when its event arrives. After a close the holders are
// counted in /proc/*/fd, since a program may hold several descriptors and inotify merges
// identical events that follow each other. A holder seen after a close is the next opener when
// its opening is already queued behind the close: the panel closing and opening again at once.
//
// A storm of openings and closings (a shell loop writing to the device) must not freeze the
// robot: each round of the event loop takes at most one buffer of events, and the holders are
// counted at once after a close, but after a count not again for a moment, then once for all the
// closes that came meanwhile (an opening that follows a close needs no count), so that the
// window, the bytes and the signals that end the program get their turn in between.
//
// The robot's news of the panel's opening and closing and the clearing of the exclusive flag a
// killed panel leaves (see PtyEndpoint) both come from this one watch.
class DeviceUsers : public QObject {
    Q_OBJECT

public:
    // Throws Failure when the device cannot be watched.
    explicit DeviceUsers(const QString& device, QObject* parent = nullptr);
    ~DeviceUsers() override;

    DeviceUsers(const DeviceUsers&) = delete;
    DeviceUsers& operator=(const DeviceUsers&) = delete;

    // Handles the events that have arrived so far, one buffer of them at most, so that a caller
    // can take them in order with what it reads from the device itself.
    void takeEvents();

    // Whether any other process has the device open now.
    bool othersHoldIt() const;

signals:
    // Another program opened the device while nobody else held it.
    void opened();
    // The last other program that held the device let it go, or closed it and opened it again.
    void closed();
    // Nobody but this program holds the device now, and no opening is on its way: what a holder
    // left set on the device (the exclusive flag) may be cleared. Never after a close that an
    // opening has followed, since the new opener has set its own flag by then.
    void released();

private:
    // Reads one buffer of events into the queue; false when none were waiting.
    bool readQueue();
    // Events read ahead are taken in a round of their own, after the rest of the program's.
    void takeReadAheadLater();
    bool openingQueued() const;
    void settleClose();

    QString device_;
    std::deque<std::uint32_t> events_;
    FileDescriptor watch_;
    QTimer closing_; // a close waiting to be counted
    QElapsedTimer sinceCount_;
    bool inUse_ = false;
    bool morePending_ = false;
};

} // namespace tessadrive
