#pragma once

#include "posix/file_descriptor.h"

#include <QObject>
#include <QString>

class QSocketNotifier;

namespace tessadrive {

// Clears the exclusive flag (TIOCEXCL) of the robot's pseudo-terminal once the last other user
// of its device has gone.
//
// Serial programs set the flag when they open a port and clear it when they close it. One that is
// killed cannot clear it, and since the robot holds its side open the flag stays: from then on
// only root may open the port. So the robot watches its device node for closes (inotify, no
// polling) and, after each, counts who else still holds it in /proc/*/fd: inotify merges
// identical events, so the events alone cannot be counted.
class ExclusiveRelease : public QObject {
    Q_OBJECT

public:
    // `slave` is a descriptor of the device that stays open as long as this object.
    ExclusiveRelease(const QString& device, int slave, QObject* parent = nullptr);
    ~ExclusiveRelease() override;

    ExclusiveRelease(const ExclusiveRelease&) = delete;
    ExclusiveRelease& operator=(const ExclusiveRelease&) = delete;

private:
    void somebodyClosed();

    QString device_;
    int slave_;
    FileDescriptor watch_;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace tessadrive
