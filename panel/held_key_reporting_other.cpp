#include "held_key_reporting.h"

namespace tessadrive {

// Elsewhere the window system marks a held key's repeats itself.
bool reportHeldKeysWithoutReleases() {
    return false;
}

} // namespace tessadrive
