#pragma once

#include <QString>

namespace tessadrive {

// What kind of terminal a device is, from its device numbers alone. A virtual port must be the
// far side of a pseudo-terminal that a program offers (or a serial line), and the answer for it
// comes from the descriptor opened, so that a link swapped after a check cannot mislead.

enum class TerminalKind {
    NotATerminal,
    ControllingTerminal,  // /dev/tty: whatever terminal the opener has
    PseudoTerminalMaster, // /dev/ptmx: a fresh pair that nothing reads
    PseudoTerminalSlave,
    SerialLine,
    Console,      // a console or virtual console, where people log in
    Unrecognised, // a terminal of a system whose device numbers are not known here
};

TerminalKind terminalKind(int descriptor);

// The same, from the device's path, without opening it.
TerminalKind terminalKindOfPath(const QString& device);

// True when the device opens but is no terminal (/dev/null, say), so it cannot be a serial line.
// Opens it without blocking and without making it the controlling terminal; writes nothing.
bool isNonTerminalDevice(const QString& device);

} // namespace tessadrive
