#pragma once

namespace tessadrive {

// Keeps Qt from loading an input method the panel does not need, before QApplication is made.
// The box takes a port number only, yet on X11 Qt loads its compose-key input method at every
// start, for accents and symbols that no number has. An input method the user asked for
// (QT_IM_MODULE) stays, and so does Wayland's, through which on-screen keyboards type.
void leaveOutUnneededInputMethod();

} // namespace tessadrive
