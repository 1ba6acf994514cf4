#pragma once

#include "line_settings.h"
#include "port_handle.h"

#include <optional>

namespace tessadrive {

// The line settings the device behind `handle` works at, as its driver kept them from what its
// last user set; on the master side of a pseudo-terminal, Linux answers with the settings of the
// slave. Empty where the system does not tell (only Linux is asked).
//
// A driver may take a setting without complaint and keep another: a Linux pseudo-terminal keeps
// the speed and the stop bits it is given but always works at 8 data bits and no parity.
std::optional<LineSettings> readLineSettings(PortHandle handle);

} // namespace tessadrive
