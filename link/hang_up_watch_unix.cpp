#include "hang_up_watch.h"

#include <QSocketNotifier>
#include <poll.h>
#include <termios.h>

namespace tessadrive {

HangUpWatch::HangUpWatch(PortHandle handle)
    : handle_(handle)
    , notifier_(std::make_unique<QSocketNotifier>(handle, QSocketNotifier::Read)) {
    // Qt's event loop wakes a read notifier for a hang-up too, and for what arrives.
    connect(notifier_.get(), &QSocketNotifier::activated, this, &HangUpWatch::onActivity);
}

HangUpWatch::~HangUpWatch() = default;

void HangUpWatch::onActivity() {
    pollfd state{handle_, POLLIN, 0};
    if (::poll(&state, 1, 0) <= 0)
        return;
    if (state.revents & (POLLHUP | POLLERR | POLLNVAL)) {
        notifier_->setEnabled(false);
        emit hungUp();
        return;
    }
    // Left unread, it would wake the loop again and again.
    if (state.revents & POLLIN)
        ::tcflush(handle_, TCIFLUSH);
}

} // namespace tessadrive
