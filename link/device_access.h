#pragma once

#include <QString>
#include <optional>

namespace tessadrive {

// What the system can tell about why a device would not open for this user.

// True when this user may not write to the device at all (as opposed to someone holding it).
bool writeDenied(const QString& device);

// The group that may use the device, such as "dialout", or empty.
QString deviceGroup(const QString& device);

// The UUCP lock file that guards the device, where serial programs look for it.
QString lockFilePath(const QString& device);

struct LockHolder {
    qint64 pid = 0;
    QString program; // may be empty: not every program writes its name into the lock
    bool running = false;
};

// Who wrote the lock file, when it can be read.
std::optional<LockHolder> lockHolder(const QString& lockFile);

} // namespace tessadrive
