#pragma once

#include "link/port_numbering.h"

#include <QString>

namespace tessadrive::testing {

// The number the panel gives a virtual port link right now, or 0.
inline int portNumberOf(const QString& link) {
    const PortNumbering numbering = PortNumbering::scan();
    for (const NumberedPort& port : numbering.ports()) {
        if (port.link == link)
            return port.number;
    }
    return 0;
}

} // namespace tessadrive::testing
