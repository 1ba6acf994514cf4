#pragma once

#include "link/drive_command.h"

#include <QString>

namespace tessadrive {

// What the virtual robot says when the panel opens or closes its port, the same in its window
// and in its headless output.

// Whether a robot holding `command` is on the move: everything but Stop keeps its motors running.
bool isMoving(DriveCommand command);

// Who opened the port, as the lock file that serial programs write before they open it tells:
// the panel's names Tessadrive, another program's names that program (or only its process), and
// a program that writes no lock (cat, echo) leaves none.
struct PortOpener {
    enum class Kind { Panel, Program, Unknown };
    Kind kind = Kind::Unknown;
    QString program;
    qint64 pid = 0;
};
PortOpener openerOf(const QString& device);

QString openedNews(const PortOpener& opener);

// Closing sends nothing, so a robot that was moving goes on: said plainly, since a real one
// would drive on until it hits something.
QString closedNews(DriveCommand held, const PortOpener& opener);

} // namespace tessadrive
