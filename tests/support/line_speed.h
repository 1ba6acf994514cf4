#pragma once

#include <cstdint>

namespace tessadrive::testing {

// Sets the line of the terminal on `descriptor` to `bitsPerSecond`, any number the system keeps,
// as stty or a program of its own may, beyond what Qt's serial port takes; the rest of the line
// stays as it is. True when the system took it.
bool setLineSpeed(int descriptor, std::uint32_t bitsPerSecond);

} // namespace tessadrive::testing
