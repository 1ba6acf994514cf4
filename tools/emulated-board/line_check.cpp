#include "line_check.h"

// termios2 carries the speed as a number, also for speeds without a B constant; its header
// cannot be included together with <termios.h>, so this file uses it alone.
#include <array>
#include <asm/termbits.h>
#include <cmath>
#include <sys/ioctl.h>
#include <utility>

namespace tessadrive::emulated {

namespace {

// A real receiver samples each bit in its middle: beyond about 2 % apart, the last bits of a
// byte slip into the neighbouring ones.
constexpr double speedTolerance = 0.02;

std::string processingFlags(const termios2& line) {
    // What cfmakeraw() clears, less flow control (its own fault) and the character size and
    // parity, which a pseudo-terminal forces.
    constexpr std::array<std::pair<tcflag_t, const char*>, 7> input{{{IGNBRK, "IGNBRK"},
                                                                     {BRKINT, "BRKINT"},
                                                                     {PARMRK, "PARMRK"},
                                                                     {ISTRIP, "ISTRIP"},
                                                                     {INLCR, "INLCR"},
                                                                     {IGNCR, "IGNCR"},
                                                                     {ICRNL, "ICRNL"}}};
    constexpr std::array<std::pair<tcflag_t, const char*>, 5> local{{{ECHO, "ECHO"},
                                                                     {ECHONL, "ECHONL"},
                                                                     {ICANON, "ICANON"},
                                                                     {ISIG, "ISIG"},
                                                                     {IEXTEN, "IEXTEN"}}};
    std::string flags;
    const auto add = [&flags](const char* name) {
        if (!flags.empty())
            flags += ' ';
        flags += name;
    };
    for (const auto& [flag, name] : input) {
        if (line.c_iflag & flag)
            add(name);
    }
    if (line.c_oflag & OPOST)
        add("OPOST");
    for (const auto& [flag, name] : local) {
        if (line.c_lflag & flag)
            add(name);
    }
    return flags;
}

bool near(unsigned long speed, double boardSpeed) {
    return std::abs(static_cast<double>(speed) - boardSpeed) <= boardSpeed * speedTolerance;
}

// The chip's divider only comes near the usual speeds (9615 for 9600 at 16 MHz): it is named
// by the speed it is meant for.
std::string speedText(double speed) {
    constexpr std::array<unsigned long, 16> usual{300,    600,    1200,   2400,  4800,  9600,
                                                  14400,  19200,  28800,  38400, 57600, 76800,
                                                  115200, 230400, 250000, 500000};
    for (const unsigned long candidate : usual) {
        if (near(candidate, speed))
            return std::to_string(candidate);
    }
    return std::to_string(std::lround(speed));
}

} // namespace

std::optional<LineState> readLineState(int fd) {
    termios2 line{};
    if (::ioctl(fd, TCGETS2, &line) != 0)
        return std::nullopt;
    LineState state;
    state.sendSpeed = line.c_ospeed;
    state.receiveSpeed = line.c_ispeed;
    state.twoStopBits = (line.c_cflag & CSTOPB) != 0;
    state.hardwareFlowControl = (line.c_cflag & CRTSCTS) != 0;
    state.softwareFlowControl = (line.c_iflag & (IXON | IXOFF | IXANY)) != 0;
    state.notRaw = processingFlags(line);
    return state;
}

std::string lineFaults(const LineState& line, double boardSpeed) {
    std::string faults;
    const auto add = [&faults](const std::string& fault) {
        if (!faults.empty())
            faults += "; ";
        faults += fault;
    };
    if (line.sendSpeed != line.receiveSpeed)
        add("the line sends at " + std::to_string(line.sendSpeed) + " bit/s and receives at " +
            std::to_string(line.receiveSpeed) + ", the board listens at " + speedText(boardSpeed));
    else if (!near(line.sendSpeed, boardSpeed))
        add("the line is at " + std::to_string(line.sendSpeed) + " bit/s, the board listens at " +
            speedText(boardSpeed));
    if (line.twoStopBits)
        add("the line has 2 stop bits, not 1");
    if (line.hardwareFlowControl)
        add("the line has hardware flow control (RTS/CTS), which the board does not answer");
    if (line.softwareFlowControl)
        add("the line has software flow control (XON/XOFF), which the board does not answer");
    if (!line.notRaw.empty())
        add("the line is not raw (" + line.notRaw + ")");
    return faults;
}

} // namespace tessadrive::emulated
