/*
 * Sets QT_IM_MODULE to "none" unless it or WAYLAND_DISPLAY exists already, even with an empty
 * value.
 */
#include "input_method.h"

#include <QByteArray>
#include <QtGlobal>

namespace tessadrive {

void leaveOutUnneededInputMethod() {
    if (qEnvironmentVariableIsSet("QT_IM_MODULE") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        return;
    qputenv("QT_IM_MODULE", QByteArrayLiteral("none"));
}

} // namespace tessadrive
