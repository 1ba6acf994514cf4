#include "ports_watch.h"

#include "posix/inotify_events.h"

#include <QFile>
#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <linux/netlink.h>
#include <string_view>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tessadrive {

namespace {

// udev settles a new device in well under this, and a removed one is gone from /sys by then.
constexpr int settlingMilliseconds = 300;
// The kernel's own multicast group of device events.
constexpr unsigned kernelEvents = 1;

// A kernel device event is "ACTION@DEVPATH" and then KEY=VALUE texts, each ended by a zero.
bool isTerminalEvent(std::string_view message) {
    while (!message.empty()) {
        const size_t end = message.find('\0');
        const std::string_view field = message.substr(0, end);
        if (field == "SUBSYSTEM=tty")
            return true;
        if (end == std::string_view::npos)
            break;
        message.remove_prefix(end + 1);
    }
    return false;
}

} // namespace

PortsWatch::PortsWatch(const QString& portsFolder, QObject* parent)
    : QObject(parent) {
    settling_.setSingleShot(true);
    settling_.setInterval(settlingMilliseconds);
    connect(&settling_, &QTimer::timeout, this, &PortsWatch::portsMayHaveChanged);

    deviceEvents_ = FileDescriptor(
        ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, NETLINK_KOBJECT_UEVENT));
    sockaddr_nl address{};
    address.nl_family = AF_NETLINK;
    address.nl_groups = kernelEvents;
    if (deviceEvents_.isValid() &&
        ::bind(deviceEvents_.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        deviceEvents_ = FileDescriptor();
    if (deviceEvents_.isValid()) {
        auto* notifier = new QSocketNotifier(deviceEvents_.get(), QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, &PortsWatch::takeDeviceEvents);
    }

    folderEvents_ = FileDescriptor(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    if (folderEvents_.isValid() &&
        ::inotify_add_watch(folderEvents_.get(), QFile::encodeName(portsFolder).constData(),
                            IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ONLYDIR) < 0)
        folderEvents_ = FileDescriptor();
    if (folderEvents_.isValid()) {
        auto* notifier = new QSocketNotifier(folderEvents_.get(), QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, &PortsWatch::takeFolderEvents);
    }
}

PortsWatch::~PortsWatch() = default;

void PortsWatch::takeDeviceEvents() {
    std::array<char, 8192> buffer{};
    for (;;) {
        sockaddr_nl sender{};
        socklen_t senderSize = sizeof sender;
        const ssize_t got = ::recvfrom(deviceEvents_.get(), buffer.data(), buffer.size(), 0,
                                       reinterpret_cast<sockaddr*>(&sender), &senderSize);
        if (got < 0 && errno == ENOBUFS) {
            // Events were lost while the queue was full; one of them may have been a port.
            settling_.start();
            continue;
        }
        if (got <= 0)
            return;
        // Only the kernel speaks with address 0; a message from a program is no device event.
        if (sender.nl_pid != 0)
            continue;
        if (isTerminalEvent(std::string_view(buffer.data(), static_cast<size_t>(got))))
            settling_.start();
    }
}

void PortsWatch::takeFolderEvents() {
    bool changed = false;
    while (readInotifyEvents(folderEvents_.get(), [](const inotify_event&) {}))
        changed = true;
    if (changed)
        emit portsMayHaveChanged();
}

} // namespace tessadrive
