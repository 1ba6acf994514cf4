/*
 * Each closed signal runs the ioctl again, on the descriptor number the lambda copied at
 * construction.
 */
#include "exclusive_release.h"

#include "device_users.h"

#include <sys/ioctl.h>

namespace tessadrive {

ExclusiveRelease::ExclusiveRelease(const DeviceUsers& users, int slave, QObject* parent)
    : QObject(parent) {
    connect(&users, &DeviceUsers::closed, this, [slave] { ::ioctl(slave, TIOCNXCL); });
}

} // namespace tessadrive
