#pragma once

#include "support/child_process.h"

#include <QProcessEnvironment>

namespace tessadrive::testing {

// What the real panel runs with in a test's own X server: that server, the xcb platform, nothing
// of the user's desktop theme or scaling, and under the sanitizers no word about the leaks of the
// libraries Qt uses on X11, which are not the panel's.
inline QProcessEnvironment panelEnvironment(const QString& display) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    for (const char* name : {"QT_QPA_PLATFORMTHEME", "WAYLAND_DISPLAY", "QT_SCALE_FACTOR",
                             "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"})
        environment.remove(QLatin1String(name));
    return withLeakSuppressions(environment, QStringLiteral(TESSADRIVE_LEAK_SUPPRESSIONS));
}

} // namespace tessadrive::testing
