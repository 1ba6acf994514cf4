#pragma once

#include <QIcon>

namespace tessadrive {

// The virtual robot's window icon, in every size of the icon theme, from the resources.
QIcon robotIcon();

} // namespace tessadrive
