#pragma once

#include "link/drive_command.h"

#include <QString>
#include <QTime>

namespace tessadrive {

// The lines the virtual robot writes about what reached it: "12:00:01 F Forward" in its window,
// read aloud line by line, and "12:00:01.234 F Forward" in its headless output, for scripts that
// time what arrived.

// "Forward", as the panel's button says.
QString commandName(DriveCommand command);

// What the firmware makes of one byte: "F Forward", or "0x41 ignored".
QString byteMeaning(char byte);

// The time to the second, a space, and the text; a screen reader would say every millisecond.
QString logLine(const QTime& time, const QString& text);

// The time to the millisecond, a space, and the text.
QString preciseLogLine(const QTime& time, const QString& text);

} // namespace tessadrive
