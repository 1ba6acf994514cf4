#pragma once

class QObject;

namespace tessadrive {

// Lets screen readers see Form1 as what it is: the window as a frame named after its caption, the
// banner as a heading, and the port box with a description made when it is asked for (which
// port is open, or the ports to choose from). Installed once per process; idempotent.
void installForm1Accessibility();

// Drops the interface Qt may have made for a control of Form1 before the control had its name.
void renewAccessible(QObject* control);

} // namespace tessadrive
