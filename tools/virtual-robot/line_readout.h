#pragma once

#include "link/line_settings.h"

#include <optional>

namespace tessadrive {

// The line settings of the terminal behind `fd`, as its last user set them; on the master side of
// a pseudo-terminal, Linux answers with the settings of the other side. Empty when the system
// does not tell.
//
// A Linux pseudo-terminal keeps the speed and the stop bits it is given but always reports 8
// data bits and no parity, whatever its user asked for.
std::optional<LineSettings> readLineSettings(int fd);

} // namespace tessadrive
