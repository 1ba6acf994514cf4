#include "busy_cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace tessadrive {

// The window system gets the change at once (the xcb platform flushes it), so the cursor shows
// even though the event loop does not run until the handler returns.
BusyCursor::BusyCursor() {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

BusyCursor::~BusyCursor() {
    QGuiApplication::restoreOverrideCursor();
}

} // namespace tessadrive
