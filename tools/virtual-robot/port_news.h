#pragma once

#include "link/drive_command.h"

#include <QString>

namespace tessadrive {

// What the virtual robot says when the panel opens or closes its port, the same in its window
// and in its headless output.

// Whether a robot holding `command` is on the move: everything but Stop keeps its motors running.
bool isMoving(DriveCommand command);

QString openedNews();

// Closing sends nothing, so a robot that was moving goes on: said plainly, since a real one
// would drive on until it hits something.
QString closedNews(DriveCommand held);

} // namespace tessadrive
