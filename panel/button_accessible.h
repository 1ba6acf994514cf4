#pragma once

namespace tessadrive {

// Makes the window's buttons tell their keys to a screen reader: the press action's key
// binding and the accelerator are the keys in the button's "keys" property (Alt+O for Open, as
// a caption "&Open" would give, without underlining its letter). Installed before the buttons
// exist.
void installButtonAccessibility();

} // namespace tessadrive
