#pragma once

#include "posix/file_descriptor.h"

#include <QObject>
#include <QString>
#include <QTimer>

class QSocketNotifier;

namespace tessadrive {

// Says when the panel's port numbers may have changed: a serial port appeared or went (the
// kernel's device events for terminals, as udev hears them), or a link came or went in the
// virtual ports folder (inotify). Nothing is polled: while nothing changes, it costs nothing.
//
// A device event comes before the system has finished with the device (on removal, before its
// entry in /sys is gone), so the news of one waits until a burst of them has settled.
class PortsWatch : public QObject {
    Q_OBJECT

public:
    // Watches what it can; a system that refuses a watch only makes the news less complete.
    explicit PortsWatch(const QString& portsFolder, QObject* parent = nullptr);
    ~PortsWatch() override;

    PortsWatch(const PortsWatch&) = delete;
    PortsWatch& operator=(const PortsWatch&) = delete;

    bool watchesDevices() const { return deviceEvents_.isValid(); }

signals:
    void portsMayHaveChanged();

private:
    void takeDeviceEvents();
    void takeFolderEvents();

    FileDescriptor deviceEvents_;
    FileDescriptor folderEvents_;
    QTimer settling_;
};

} // namespace tessadrive
