#pragma once

#include <QString>

namespace tessadrive {

// Whether a process other than this one holds the device open, as far as this user may look into
// /proc/<pid>/fd. For a pseudo-terminal slave the program that holds its master (the one that
// offers it) does not count.
bool heldByAnotherProcess(const QString& device);

} // namespace tessadrive
