#pragma once

#include "link/line_settings.h"

#include <QString>

namespace tessadrive {

// What the line settings the other side chose mean for a robot behind the line.

// "9600 bit/s, 8 data bits, no parity, 1 stop bit"
QString lineDescription(const LineSettings& settings);

// Whether a robot's serial port, which works at 9600 8N1 only, reads these settings right.
bool suitsRobot(const LineSettings& settings);

// A plain warning when the settings do not suit a robot, otherwise empty.
QString lineWarning(const LineSettings& settings);

// The news that the line was set: "Line set to 9600 bit/s, ...", or the warning.
QString lineNews(const LineSettings& settings);

} // namespace tessadrive
