#pragma once

#include <QtGlobal>

namespace tessadrive {

// What the window system itself says about keys, where Qt does not pass it on.

// Asks the window system to report a held key as its first press followed by repeated presses
// with no release between, so that a press after a release is always a new one. Returns whether
// it does. On X11 that is XKB's detectable auto-repeat: without it the server sends each repeat
// as a release and a press, and Qt takes any release followed by a press in the same millisecond
// for a repeat, which quick scripted presses are not.
bool reportHeldKeysWithoutReleases();

// Whether the key with this native scan code is held down now; true where the window system
// cannot be asked. A screen reader consumes the release of its own modifier, so the program
// may never see it.
bool keyIsDown(quint32 nativeScanCode);

} // namespace tessadrive
