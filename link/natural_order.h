#pragma once

#include <QStringView>

namespace tessadrive {

// Orders names as people count: runs of digits compare by value, so "ttyUSB2" comes before
// "ttyUSB10". Other characters compare by their code.
bool naturalLess(QStringView a, QStringView b);

} // namespace tessadrive
