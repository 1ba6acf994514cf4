#pragma once

#include "link/drive_command.h"

#include <QString>
#include <QTime>

namespace tessadrive {

// The lines the virtual robot writes about what reached it, the same in its window and in its
// headless output: "12:00:01.234 F Forward", "12:00:01.300 0x41 ignored".

// "Forward", as the panel's button says.
QString commandName(DriveCommand command);

// "12:00:01.234"
QString timeStamp(const QTime& time);

// What the firmware makes of one byte: "F Forward", or "0x41 ignored".
QString byteMeaning(char byte);

// The time stamp, a space, and the text.
QString logLine(const QTime& time, const QString& text);

} // namespace tessadrive
