#pragma once

#include "numbered_port.h"

#include <QList>
#include <QString>

namespace tessadrive {

// Programs that offer a pseudo-terminal (the virtual robot, socat, a test) link its device into
// this folder inside the user's runtime folder; the links become ports after the system's own.
// Empty when the user has no runtime folder to trust (runtimeFolderRefusal() says why).
QString virtualPortsFolder();

struct VirtualPortsScan {
    QList<NumberedPort> ports; // numbered from 1 in natural order of the links' names
    QString ignoredBecause;    // why the folder was not used, or empty
};

// What a scan tells of each link besides its name and number.
enum class LinkTargets {
    Resolved,   // the device it leads to now, for the lists the user reads
    Unresolved, // nothing: an Open resolves only the link it opens, once its offer is checked
};

// Reads the links of a folder. The folder is used only when it is a real folder that belongs to
// the user and nobody else may write to, because its links decide where the panel writes.
VirtualPortsScan scanVirtualPorts(const QString& folder,
                                  LinkTargets targets = LinkTargets::Resolved);

// Resolves a virtual port's link to its device now, so that the lock the serial port takes is
// named after the device. Throws Failure when no program offers the port any more (see
// posix/port_offer.h), or the link is dangling or its target is no terminal.
QString resolveVirtualPort(const NumberedPort& port);

// Why the device just opened on `descriptor` for a virtual port must not be written to, or empty.
// A virtual port is the far side of a pseudo-terminal that a program offers (or a serial line):
// never /dev/tty, /dev/ptmx or a console. Asked of the opened descriptor, so that a link swapped
// since it was resolved cannot slip through.
QString refusalOfOpenedPort(const NumberedPort& port, const QString& device, int descriptor);

} // namespace tessadrive
