#pragma once

#include <QWidget>
#include <functional>

namespace tessadrive {

// The top-level error report. Every event handler of the window runs through it: a failure ends
// the handler at the failing step and is shown to the user in a modal message box titled with the
// window's caption. Then the application goes on; the panel stays as its buttons show.
// Exceptions never cross Qt's event loop. Returns whether the handler ran to its end.
bool runReported(QWidget* window, const std::function<void()>& handler);

} // namespace tessadrive
