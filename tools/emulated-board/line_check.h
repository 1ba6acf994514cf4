#pragma once

#include <optional>
#include <string>

namespace tessadrive::emulated {

// The line as the other side of a pseudo-terminal has set it: what a real UART on the far end
// depends on. (A Linux pseudo-terminal always reports 8 data bits and no parity, so those two
// cannot be read here.)
struct LineState {
    unsigned long sendSpeed = 0;    // bit/s
    unsigned long receiveSpeed = 0; // bit/s
    bool twoStopBits = false;
    bool hardwareFlowControl = false;
    bool softwareFlowControl = false;
    std::string notRaw; // the processing flags that are on, such as "OPOST ICANON", or empty
};

// Read through either side of the pseudo-terminal; empty when the system does not tell.
std::optional<LineState> readLineState(int fd);

// Why a UART that listens at `boardSpeed` bit/s, 1 stop bit, without flow control would not
// take a byte sent on this line, as a short clause ("the line is at 4800 bit/s, the board listens
// at 9600"); empty when it would.
std::string lineFaults(const LineState& line, double boardSpeed);

} // namespace tessadrive::emulated
