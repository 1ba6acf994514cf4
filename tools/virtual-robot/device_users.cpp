#include "device_users.h"

#include "link/device_holders.h"
#include "link/failure.h"
#include "posix/inotify_events.h"
#include "system_error.h"

#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <sys/inotify.h>

namespace tessadrive {

namespace {

// Counting the holders reads every descriptor of every process: during a storm of closes it could
// take all of the time there is. This pause after a count leaves the rest of the program its turn.
constexpr qint64 countingPause = 20;

} // namespace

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
    closing_.setSingleShot(true);
    connect(&closing_, &QTimer::timeout, this, &DeviceUsers::settleClose);
}

DeviceUsers::~DeviceUsers() = default;

bool DeviceUsers::readQueue() {
    return readInotifyEvents(watch_.get(), [this](const inotify_event& event) {
        // Events lost to a full queue may have been openings and closings alike.
        events_.push_back((event.mask & IN_Q_OVERFLOW) ? (IN_CLOSE | IN_OPEN) : event.mask);
    });
}

void DeviceUsers::takeEvents() {
    // Events read ahead while counting come first; then one buffer more, no further.
    if (events_.empty())
        readQueue();
    morePending_ = false;
    bool closePending = closing_.isActive();
    closing_.stop();
    bool reopened = false;
    while (!events_.empty()) {
        const std::uint32_t mask = events_.front();
        events_.pop_front();
        if ((mask & IN_CLOSE) && inUse_)
            closePending = true;
        if (mask & IN_OPEN) {
            if (!inUse_) {
                inUse_ = true;
                emit opened();
            } else if (closePending) {
                // A close that an opening followed ends a session and begins the next, whoever
                // holds the device now: the new opener has set its own exclusive flag already.
                reopened = true;
            }
            closePending = (mask & IN_CLOSE) != 0;
        }
    }
    // However many sessions came and went in the round, they are told as one.
    if (reopened) {
        emit closed();
        emit opened();
    }
    if (closePending) {
        const qint64 since = sinceCount_.isValid() ? sinceCount_.elapsed() : countingPause;
        if (since >= countingPause)
            settleClose();
        else
            closing_.start(static_cast<int>(countingPause - since));
    }
    takeReadAheadLater();
}

void DeviceUsers::settleClose() {
    // Counted once for all the closes of the round, however many there were.
    const bool held = othersHoldIt();
    sinceCount_.start();
    // An opener's event is queued before its descriptor shows in /proc, so a holder seen after a
    // close whose opening is not in the queue was there before: the same session goes on. An
    // opening queued now is taken in its own round.
    readQueue();
    const bool openingFollows = openingQueued();
    takeReadAheadLater();
    if (held && !openingFollows)
        return;
    inUse_ = false;
    emit closed();
    if (!held && !openingFollows)
        emit released();
}

void DeviceUsers::takeReadAheadLater() {
    if (!events_.empty() && !morePending_) {
        morePending_ = true;
        QTimer::singleShot(0, this, &DeviceUsers::takeEvents);
    }
}

bool DeviceUsers::openingQueued() const {
    return std::ranges::any_of(events_, [](std::uint32_t mask) { return (mask & IN_OPEN) != 0; });
}

bool DeviceUsers::othersHoldIt() const {
    return heldByAnotherProcess(device_);
}

} // namespace tessadrive
