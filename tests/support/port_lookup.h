#pragma once

#include "link/port_numbering.h"

#include <QString>

namespace tessadrive::testing {

// The number the panel gives a virtual port link right now, or 0.
inline int portNumberOf(const QString& link) {
    return PortNumbering::scan().numberOf(link);
}

} // namespace tessadrive::testing
