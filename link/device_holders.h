#pragma once

#include <QList>
#include <QString>

namespace tessadrive {

// The processes other than this one that hold the device open, as far as this user may look into
// /proc/<pid>/fd. For a pseudo-terminal slave the program that holds its master (the one that
// offers it) does not count.
QList<qint64> otherUsers(const QString& device);

} // namespace tessadrive
