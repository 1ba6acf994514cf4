#pragma once

#include "posix/file_descriptor.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <deque>

class QSocketNotifier;

namespace tessadrive {

// Whether a program other than this one holds a device open, learnt without polling: inotify
// reports each open and close of the device node. After a close the holders are counted in
// /proc/*/fd, since a program may hold several descriptors and inotify merges identical events
// that follow each other. An open counts at once: the opener's descriptor may not be in /proc
// yet when its event arrives. A holder seen after a close is the next opener when its opening
// is already queued behind the close: the panel closing and opening again at once.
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

    // Handles the events that have arrived so far, so that a caller can take them in order with
    // what it reads from the device itself.
    void takeEvents();

    // Whether any other process has the device open now.
    bool othersHoldIt() const;

signals:
    // Another program opened the device while nobody else held it.
    void opened();
    // The last other program that held the device let it go.
    void closed();

private:
    void readQueue();
    bool reopened();

    QString device_;
    std::deque<std::uint32_t> events_;
    FileDescriptor watch_;
    bool inUse_ = false;
};

} // namespace tessadrive
