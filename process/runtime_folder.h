#pragma once

namespace tessadrive {

// Without XDG_RUNTIME_DIR, Qt warns at every look-up of the runtime folder and then uses
// <temp>/runtime-<user>. Naming that same folder before Qt asks keeps what both programs see,
// and the warnings go. A folder there that is not the user's alone (another user's, open to
// others, a symbolic link) is not named, and the virtual ports then tell why there are none.
// Call it first in main(), before any thread starts.
void settleRuntimeFolder();

} // namespace tessadrive
