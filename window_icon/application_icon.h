#pragma once

#include <QIcon>
#include <QString>

namespace tessadrive {

// The figure `name` at every size the build made of it (:/icons/NxN/<name>.indexed), so that
// title bars, task bars and window switchers at any scale show it crisp.
QIcon applicationIcon(const QString& name);

} // namespace tessadrive
