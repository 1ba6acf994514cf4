#pragma once

#include "process/file_descriptor.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;

namespace tessadrive {

// Whether a program other than this one holds a device open, learnt without polling: inotify
// reports each open and close of the device node. After a close the holders are counted in
// /proc/*/fd, since a program may hold several descriptors and inotify merges identical events
// that follow each other. An open counts at once: the opener's descriptor may not be in /proc
// yet when its event arrives.
class DeviceUsers : public QObject {
    Q_OBJECT

public:
    // Throws Failure when the device cannot be watched.
    explicit DeviceUsers(const QString& device, QObject* parent = nullptr);
    ~DeviceUsers() override;

    DeviceUsers(const DeviceUsers&) = delete;
    DeviceUsers& operator=(const DeviceUsers&) = delete;

    bool inUse() const { return inUse_; }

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
    QByteArray device_;
    FileDescriptor watch_;
    QSocketNotifier* notifier_ = nullptr;
    bool inUse_ = false;
};

} // namespace tessadrive
