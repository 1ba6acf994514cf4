#pragma once

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <fstream>
#include <string>

namespace tessadrive {

// Where serial programs keep UUCP lock files, in the order they are looked for.
inline constexpr std::array<const char*, 5> uucpLockFolders{
    "/var/lock", "/etc/locks", "/var/spool/locks", "/var/spool/uucp", "/tmp"};

// The name of the device's lock file in those folders: after the port name, the path without
// /dev/, slashes made underscores.
inline std::string uucpLockName(const std::string& device) {
    std::string name = device.starts_with("/dev/") ? device.substr(5) : device;
    std::ranges::replace(name, '/', '_');
    return "LCK.." + name;
}

// True when the process a lock names still runs; one of another user's refuses the signal.
inline bool lockHolderRuns(pid_t pid) {
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

// True when a UUCP lock file of the device names a program that still runs, or is being written.
// Qt removes a port's lock only after it has closed the device, so for a moment the number of a
// pseudo-terminal just let go is the system's to give again while its lock still stands: a new
// pair that gets the number would be refused as in use.
inline bool lockedByARunningProgram(const std::string& device) {
    const std::string name = uucpLockName(device);
    for (const char* folder : uucpLockFolders) {
        std::ifstream lock(std::string(folder) + "/" + name);
        if (!lock)
            continue;
        long pid = 0;
        if (!(lock >> pid) || pid <= 0)
            return true;
        return lockHolderRuns(static_cast<pid_t>(pid));
    }
    return false;
}

} // namespace tessadrive
