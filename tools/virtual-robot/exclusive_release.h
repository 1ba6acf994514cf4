#pragma once

#include <QObject>

namespace tessadrive {

class DeviceUsers;

// Clears the exclusive flag (TIOCEXCL) of the robot's pseudo-terminal once the last other user
// of its device has gone.
//
// Serial programs set the flag when they open a port and clear it when they close it. One that is
// killed cannot clear it, and since the robot holds its side open the flag stays: from then on
// only root may open the port. DeviceUsers tells when the last other user has gone, without
// polling.
class ExclusiveRelease : public QObject {
    Q_OBJECT

public:
    // `slave` is a descriptor of the device that stays open as long as this object.
    ExclusiveRelease(const DeviceUsers& users, int slave, QObject* parent = nullptr);
};

} // namespace tessadrive
