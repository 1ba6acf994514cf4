#pragma once

namespace tessadrive {

// Lets screen readers see Form1 as what it is: the window as a frame named after its caption and
// the banner (a HeadingLabel) as a heading. Qt makes a control's interface at its first
// announcement and keeps it, so this is installed before any control exists, and each control
// has its type and name by then. Installed once per process; idempotent.
void installForm1Accessibility();

} // namespace tessadrive
