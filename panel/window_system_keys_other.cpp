#include "window_system_keys.h"

namespace tessadrive {

// Elsewhere the window system marks a held key's repeats itself.
bool reportHeldKeysWithoutReleases() {
    return false;
}

bool keyIsDown(quint32 /*nativeScanCode*/) {
    return true;
}

} // namespace tessadrive
