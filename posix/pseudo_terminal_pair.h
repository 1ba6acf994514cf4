#pragma once

#include "file_descriptor.h"
#include "uucp_lock.h"

#include <array>
#include <cerrno>
#include <pty.h>
#include <string>

namespace tessadrive {

// Both sides of a new pseudo-terminal, and the device its slave is; when it could not be made,
// both descriptors are invalid and `error` tells why (an errno).
struct PseudoTerminalPair {
    FileDescriptor master;
    FileDescriptor slave;
    std::string device;
    int error = 0;
};

// A new pseudo-terminal whose number no running program's lock still names (see
// pairOfAFreeNumber). Who calls it links libutil.
inline PseudoTerminalPair pseudoTerminalPairOfAFreeNumber() {
    return pairOfAFreeNumber(
        [] {
            std::array<char, 256> name{};
            int master = -1;
            int slave = -1;
            if (::openpty(&master, &slave, name.data(), nullptr, nullptr) != 0)
                return PseudoTerminalPair{{}, {}, {}, errno};
            return PseudoTerminalPair{FileDescriptor(master), FileDescriptor(slave), name.data(),
                                      0};
        },
        [](const PseudoTerminalPair& pair) { return pair.device; });
}

} // namespace tessadrive
