#pragma once

#include "samples.h"

#include <chrono>

namespace tessadrive::bench {

class ByteClock;

// Figures of the real panel in this process, on a pseudo-terminal linked as a virtual port.

struct ClickFigures {
    Samples form1Click;  // a click on Forward in Form1, from the mouse release to the byte
    Samples plainClick;  // the same through a plain QPushButton's clicked() signal
    Samples outputAlone; // Output of the serial component, from the call to the byte
};
ClickFigures measureClicks(ByteClock& line, int clicks);

struct OpenCloseFigures {
    Samples open;              // a click on Open until it returns
    Samples close;             // a click on Close until it returns
    Samples closeAfterCommand; // a click on Close right after a click on Stop
};
OpenCloseFigures measureOpenClose(ByteClock& line, int cycles);

struct IdleFigures {
    std::chrono::duration<double> idleOpen{};         // processor time while the port is open
    std::chrono::duration<double> afterVanished{};    // ... after the device vanished
    std::chrono::duration<double> afterFailedClick{}; // ... after a click found it gone
};
IdleFigures measureIdle(ByteClock& line, std::chrono::seconds idle, std::chrono::seconds vanished);

} // namespace tessadrive::bench
