#include "line_check.h"

#include "posix/line_termios.h"

#include <array>
#include <cmath>
#include <termios.h>
#include <utility>

namespace tessadrive::emulated {

namespace {

// A real receiver samples each bit in its middle: beyond about 2 % apart, the last bits of a
// byte slip into the neighbouring ones.
constexpr double speedTolerance = 0.02;

std::string processingFlags(const LineTermios& line) {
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
        if (line.inputFlags & flag)
            add(name);
    }
    if (line.outputFlags & OPOST)
        add("OPOST");
    for (const auto& [flag, name] : local) {
        if (line.localFlags & flag)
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
    const std::optional<LineTermios> line = readLineTermios(fd);
    if (!line)
        return std::nullopt;
    LineState state;
    state.sendSpeed = line->outputSpeed;
    state.receiveSpeed = line->inputSpeed;
    state.twoStopBits = (line->controlFlags & CSTOPB) != 0;
    state.hardwareFlowControl = (line->controlFlags & CRTSCTS) != 0;
    state.softwareFlowControl = (line->inputFlags & (IXON | IXOFF | IXANY)) != 0;
    state.notRaw = processingFlags(*line);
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
