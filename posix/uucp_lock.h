#pragma once

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fstream>
#include <initializer_list>
#include <string>

namespace tessadrive {

// True when a UUCP lock file of the device names a program that still runs, or is being written.
// Qt removes a port's lock only after it has closed the device, so for a moment the number of a
// pseudo-terminal just let go is the system's to give again while its lock still stands: a new
// pair that gets the number would be refused as in use.
inline bool lockedByARunningProgram(const std::string& device) {
    // Named after the port name: the path without /dev/, slashes made underscores.
    std::string name = device.starts_with("/dev/") ? device.substr(5) : device;
    std::ranges::replace(name, '/', '_');
    for (const char* folder :
         {"/var/lock", "/etc/locks", "/var/spool/locks", "/var/spool/uucp", "/tmp"}) {
        std::ifstream lock(std::string(folder) + "/LCK.." + name);
        if (!lock)
            continue;
        long pid = 0;
        if (!(lock >> pid) || pid <= 0)
            return true;
        return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
    }
    return false;
}

} // namespace tessadrive
