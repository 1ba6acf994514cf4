#pragma once

#include "link/port_numbering.h"

#include <QString>

namespace tessadrive::testing {

// The number the panel gives a virtual port link right now, or 0.
inline int portNumberOf(const QString& link) {
    return PortNumbering::scan().numberOf(link);
}

// The number the panel gives the system's serial port `device` (/dev/ttyUSB0) right now, or 0.
inline int systemPortNumberOf(const QString& device) {
    const PortNumbering numbering = PortNumbering::scan();
    for (const NumberedPort& port : numbering.ports()) {
        if (!port.isVirtual && port.device == device)
            return port.number;
    }
    return 0;
}

} // namespace tessadrive::testing
