#pragma once

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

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
