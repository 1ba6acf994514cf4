#include "exclusive_release.h"

#include "link/terminal_use.h"

#include <QFile>
#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <sys/inotify.h>
#include <sys/ioctl.h>

namespace tessadrive {

ExclusiveRelease::ExclusiveRelease(const QString& device, int slave, QObject* parent)
    : QObject(parent)
    , device_(device)
    , slave_(slave)
    , watch_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    // Without a watch the robot still works; only a killed panel's flag stays.
    if (!watch_.isValid() ||
        ::inotify_add_watch(watch_.get(), QFile::encodeName(device).constData(),
                            IN_CLOSE_WRITE | IN_CLOSE_NOWRITE) < 0)
        return;
    notifier_ = new QSocketNotifier(watch_.get(), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &ExclusiveRelease::somebodyClosed);
}

ExclusiveRelease::~ExclusiveRelease() = default;

void ExclusiveRelease::somebodyClosed() {
    alignas(inotify_event) std::array<char, 4096> events{};
    for (;;) {
        const ssize_t got = ::read(watch_.get(), events.data(), events.size());
        if (got < 0 && errno != EINTR)
            break;
    }
    if (otherUsers(device_).isEmpty())
        ::ioctl(slave_, TIOCNXCL);
}

} // namespace tessadrive
