#pragma once

namespace tessadrive {

// Without XDG_RUNTIME_DIR, Qt warns at every look-up of the runtime folder and then uses
// <temp>/runtime-<user>. Naming that same folder before Qt asks keeps what both programs see,
// and the warnings go. Call it first in main(), before any thread starts.
void settleRuntimeFolder();

} // namespace tessadrive
