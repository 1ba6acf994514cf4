#pragma once

#include "file_descriptor.h"
#include "uucp_lock.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <utility>
#include <vector>

namespace tessadrive {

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

// Both sides of a new pseudo-terminal, and the device its slave is; when it could not be made,
// both descriptors are invalid and `error` tells why (an errno).
struct PseudoTerminalPair {
    FileDescriptor master;
    FileDescriptor slave;
    std::string device;
    int error = 0;
};

// A new pseudo-terminal whose number no running program's lock still names (see
// pairOfAFreeNumber).
//
// Neither side becomes the maker's controlling terminal (a session leader without one, such as
// a robot started from a desktop launcher, would take the slave): the line is offered to other
// programs, it is not the maker's terminal. Neither side passes to the programs the maker
// starts: a child that held either would keep the line from hanging up when the maker lets go.
inline PseudoTerminalPair pseudoTerminalPairOfAFreeNumber() {
    return pairOfAFreeNumber(
        [] {
            constexpr int flags = O_RDWR | O_NOCTTY | O_CLOEXEC;
            PseudoTerminalPair pair;
            pair.master = FileDescriptor(::posix_openpt(flags));
            std::array<char, 128> name{};
            if (!pair.master.isValid() || ::grantpt(pair.master.get()) != 0 ||
                ::unlockpt(pair.master.get()) != 0 ||
                ::ptsname_r(pair.master.get(), name.data(), name.size()) != 0)
                return PseudoTerminalPair{{}, {}, {}, errno};
            pair.slave = FileDescriptor(::open(name.data(), flags));
            if (!pair.slave.isValid())
                return PseudoTerminalPair{{}, {}, {}, errno};
            pair.device = name.data();
            return pair;
        },
        [](const PseudoTerminalPair& pair) { return pair.device; });
}

} // namespace tessadrive
