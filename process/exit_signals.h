#pragma once

#include "posix/file_descriptor.h"

#include <csignal>
#include <memory>

class QSocketNotifier;

namespace tessadrive {

// Turns Ctrl+C (SIGINT), SIGTERM and SIGHUP into an orderly quit of the application, so that
// everything is cleaned up on the way out as after a normal exit: a port closed and its lock
// file removed, a virtual port's link taken away.
//
// The signals are blocked and read from a signalfd in the event loop, so no handler runs at an
// unsafe moment. Make this object first in main(), before the application object: the threads
// Qt starts then inherit the blocked signals, and none of them can be killed by one instead.
class ExitSignals {
public:
    ExitSignals();
    ~ExitSignals();

    ExitSignals(const ExitSignals&) = delete;
    ExitSignals& operator=(const ExitSignals&) = delete;

    // From now on a signal quits the running application; call it once the application exists.
    void quitApplicationOnSignal();

private:
    sigset_t signals_{};
    sigset_t previous_{};
    FileDescriptor fd_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace tessadrive
