#include "hang_up_watch.h"

#include <QSocketNotifier>

namespace tessadrive {

// Qt itself watches a Windows port for communication events and reports a removed device with an
// error signal, so there is nothing to add here.
HangUpWatch::HangUpWatch(PortHandle handle)
    : handle_(handle) {}

HangUpWatch::~HangUpWatch() = default;

void HangUpWatch::onActivity() {}

} // namespace tessadrive
