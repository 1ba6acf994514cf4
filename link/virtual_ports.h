#pragma once

#include "port_numbering.h"

#include <QList>
#include <QString>

namespace tessadrive {

// Programs that offer a pseudo-terminal (the virtual robot, socat, a test) link its device into
// this folder inside the user's runtime folder; the links become ports after the system's own.
QString virtualPortsFolder();

struct VirtualPortsScan {
    QList<NumberedPort> ports; // numbered from 1 in natural order of the links' names
    QString ignoredBecause;    // why the folder was not used, or empty
};

// Reads the links of a folder. The folder is used only when it is a real folder that belongs to
// the user and nobody else may write to, because its links decide where the panel writes.
VirtualPortsScan scanVirtualPorts(const QString& folder);

// Resolves a virtual port's link to its device now, so that the lock the serial port takes is
// named after the device. Throws Failure when the link is dangling or its target is no terminal.
QString resolveVirtualPort(const NumberedPort& port);

} // namespace tessadrive
