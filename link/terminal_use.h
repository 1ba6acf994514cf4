#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace tessadrive {

// What the system can tell about a terminal device and who uses it. A virtual port must be the
// far side of a pseudo-terminal that a program offers, never a terminal a person uses, and the
// answers come from the open descriptor so that a link swapped after the check cannot mislead.

enum class TerminalKind {
    NotATerminal,
    ControllingTerminal,  // /dev/tty: whatever terminal the opener has
    PseudoTerminalMaster, // /dev/ptmx: a fresh pair that nothing reads
    PseudoTerminalSlave,
    SerialLine,
    Console,      // a console or virtual console, where people log in
    Unrecognised, // a terminal the system gives no driver table for (outside Linux)
};

TerminalKind terminalKind(int descriptor);

// The same, from the device's path, without opening it.
TerminalKind terminalKindOfPath(const QString& device);

struct TerminalUser {
    qint64 pid = 0;
    QString program;
};

// A process that has the terminal open on `descriptor` as its controlling terminal, that is a
// session uses it. Looked up in /proc/<pid>/stat, since tcgetsid() on a pseudo-terminal slave
// answers only for the caller's own terminal.
std::optional<TerminalUser> sessionUsing(int descriptor);

// The processes other than this one that hold the device open, as far as this user may look into
// /proc/<pid>/fd. For a pseudo-terminal slave the program that holds its master (the one that
// offers it) does not count.
QList<qint64> otherUsers(const QString& device);

} // namespace tessadrive
