#include "device_users.h"

#include "link/failure.h"
#include "system_error.h"

#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/inotify.h>
#include <unistd.h>

namespace tessadrive {

namespace {

struct DirectoryCloser {
    void operator()(DIR* directory) const { ::closedir(directory); }
};
using Directory = std::unique_ptr<DIR, DirectoryCloser>;

bool isProcessId(const char* name) {
    if (*name == '\0')
        return false;
    for (const char* at = name; *at != '\0'; ++at) {
        if (*at < '0' || *at > '9')
            return false;
    }
    return true;
}

bool holds(int processFolder, const QByteArray& device) {
    const int fdFolder = ::openat(processFolder, "fd", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fdFolder < 0)
        return false; // gone meanwhile, or another user's
    const Directory descriptors(::fdopendir(fdFolder));
    if (!descriptors) {
        ::close(fdFolder);
        return false;
    }
    std::array<char, 256> target{};
    while (const dirent* entry = ::readdir(descriptors.get())) {
        const ssize_t length =
            ::readlinkat(fdFolder, entry->d_name, target.data(), target.size() - 1);
        if (length == device.size() && device == QByteArrayView(target.data(), length))
            return true;
    }
    return false;
}

} // namespace

DeviceUsers::DeviceUsers(const QString& device, QObject* parent)
    : QObject(parent)
    , device_(QFile::encodeName(device)) {
    watch_ = FileDescriptor(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    if (!watch_.isValid() ||
        ::inotify_add_watch(watch_.get(), device_.constData(), IN_OPEN | IN_CLOSE) < 0)
        throw Failure(QCoreApplication::translate(
                          "tessadrive::DeviceUsers",
                          "The virtual robot cannot watch its device %1 for the panel's opening "
                          "and closing: %2.")
                          .arg(device, systemError(errno)));
    notifier_ = new QSocketNotifier(watch_.get(), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &DeviceUsers::takeEvents);
}

DeviceUsers::~DeviceUsers() = default;

void DeviceUsers::takeEvents() {
    alignas(inotify_event) std::array<char, 4096> buffer{};
    for (;;) {
        const ssize_t got = ::read(watch_.get(), buffer.data(), buffer.size());
        if (got <= 0)
            return;
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            if ((event->mask & IN_OPEN) && !inUse_) {
                inUse_ = true;
                emit opened();
            } else if ((event->mask & IN_CLOSE) && inUse_ && !othersHoldIt()) {
                inUse_ = false;
                emit closed();
            }
        }
    }
}

bool DeviceUsers::othersHoldIt() const {
    const Directory processes(::opendir("/proc"));
    if (!processes)
        return false;
    const QByteArray self = QByteArray::number(::getpid());
    while (const dirent* entry = ::readdir(processes.get())) {
        if (!isProcessId(entry->d_name) || self == entry->d_name)
            continue;
        const int folder =
            ::openat(::dirfd(processes.get()), entry->d_name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder < 0)
            continue;
        const bool found = holds(folder, device_);
        ::close(folder);
        if (found)
            return true;
    }
    return false;
}

} // namespace tessadrive
