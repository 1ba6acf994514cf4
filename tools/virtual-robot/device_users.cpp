#include "device_users.h"

#include "link/device_holders.h"
#include "link/failure.h"
#include "system_error.h"

#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <algorithm>
#include <array>
#include <cerrno>
#include <sys/inotify.h>
#include <unistd.h>

namespace tessadrive {

DeviceUsers::DeviceUsers(const QString& device, QObject* parent)
    : QObject(parent)
    , device_(device)
    , watch_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (!watch_.isValid() ||
        ::inotify_add_watch(watch_.get(), QFile::encodeName(device_).constData(),
                            IN_OPEN | IN_CLOSE) < 0)
        throw Failure(QCoreApplication::translate(
                          "tessadrive::DeviceUsers",
                          "The virtual robot cannot watch its device %1 for the panel's opening "
                          "and closing: %2.")
                          .arg(device, systemError(errno)));
    auto* notifier = new QSocketNotifier(watch_.get(), QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &DeviceUsers::takeEvents);
}

DeviceUsers::~DeviceUsers() = default;

void DeviceUsers::readQueue() {
    alignas(inotify_event) std::array<char, 4096> buffer{};
    for (;;) {
        const ssize_t got = ::read(watch_.get(), buffer.data(), buffer.size());
        if (got <= 0)
            return;
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            events_.push_back(event->mask);
        }
    }
}

void DeviceUsers::takeEvents() {
    readQueue();
    while (!events_.empty()) {
        const std::uint32_t mask = events_.front();
        events_.pop_front();
        if ((mask & IN_OPEN) && !inUse_) {
            inUse_ = true;
            emit opened();
        } else if ((mask & IN_CLOSE) && inUse_ && (!othersHoldIt() || reopened())) {
            inUse_ = false;
            emit closed();
        }
    }
}

bool DeviceUsers::reopened() {
    // An opener's event is queued before its descriptor shows in /proc, so a holder seen after a
    // close whose opening is not in the queue was there before: the same session goes on.
    readQueue();
    return std::ranges::any_of(events_, [](std::uint32_t mask) { return (mask & IN_OPEN) != 0; });
}

bool DeviceUsers::othersHoldIt() const {
    return !otherUsers(device_).isEmpty();
}

} // namespace tessadrive
