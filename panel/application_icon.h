#pragma once

#include <QIcon>

namespace tessadrive {

// The Tessadrive figure at every size the build made of it, so that title bars, task bars and
// window switchers at any scale show it crisp.
QIcon applicationIcon();

} // namespace tessadrive
