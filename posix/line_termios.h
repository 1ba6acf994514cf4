#pragma once

#include <optional>

namespace tessadrive {

// A terminal's line as Linux's termios2 holds it: the speeds as numbers of bits per second, also
// those that have no B constant, and the flag words, whose bits are those of <termios.h>.
struct LineTermios {
    unsigned long inputSpeed = 0;
    unsigned long outputSpeed = 0;
    unsigned inputFlags = 0;
    unsigned outputFlags = 0;
    unsigned controlFlags = 0;
    unsigned localFlags = 0;
};

// Read through the descriptor of either side of a terminal; empty when the system does not tell.
std::optional<LineTermios> readLineTermios(int fd);

// Sets both speeds of the line to `bitsPerSecond`, any number the system keeps, beyond the B
// constants, as stty or a program of its own may; the rest of the line stays as it is. True
// when the system took it.
bool setLineSpeed(int fd, unsigned long bitsPerSecond);

} // namespace tessadrive
