#pragma once

namespace tessadrive {

// Makes buttons that have a "keys" property (a QList<QKeySequence>, set before the button
// announces its text) tell their keys to a screen reader: the press action's key binding and the
// accelerator are those keys, read when asked (Alt+O for Open, as a caption "&Open" would give,
// without underlining its letter). Installed before the buttons exist.
void installButtonAccessibility();

} // namespace tessadrive
