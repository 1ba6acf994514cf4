#pragma once

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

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

// Makes pseudo-terminal pairs with `make` until one has a number that no running program's lock
// names, and returns it. Those passed over stay open until then, so that the system cannot give
// their numbers again meanwhile; after 16 of them the next pair is taken as it is. `deviceOf`
// tells a pair's device, empty for a pair that could not be made, which is returned at once.
template <typename Make, typename DeviceOf> auto pairOfAFreeNumber(Make make, DeviceOf deviceOf) {
    constexpr std::size_t mostPairsHeldAside = 16;
    std::vector<decltype(make())> heldAside;
    for (;;) {
        auto pair = make();
        const std::string device = deviceOf(pair);
        if (device.empty() || !lockedByARunningProgram(device) ||
            heldAside.size() >= mostPairsHeldAside)
            return pair;
        heldAside.push_back(std::move(pair));
    }
}

} // namespace tessadrive
