/*
 * Uses inotify to learn that an entry or its folder has gone. The constructor watches the folder
 * rather than the entry and keeps the entry's name; gone() then empties the queue of events and
 * matches them against that name.
 */
#include "folder_watch.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <sys/inotify.h>
#include <unistd.h>

namespace tessadrive::emulated {

FolderWatch::FolderWatch(const std::string& entry)
    : inotify_(::inotify_init1(IN_CLOEXEC | IN_NONBLOCK)) {
    const std::size_t slash = entry.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : entry.substr(0, slash);
    name_ = slash == std::string::npos ? entry : entry.substr(slash + 1);
    if (!inotify_.isValid() ||
        ::inotify_add_watch(inotify_.get(), folder.empty() ? "/" : folder.c_str(),
                            IN_DELETE_SELF | IN_MOVE_SELF | IN_DELETE | IN_MOVED_FROM) < 0)
        throw std::runtime_error("The emulated board cannot watch the folder " + folder + ": " +
                                 std::strerror(errno) + ".");
}

bool FolderWatch::gone() {
    alignas(inotify_event) std::array<char, 4096> buffer{};
    bool gone = false;
    ssize_t got = 0;
    // The descriptor is non-blocking, so the loop ends once the queue is empty. Reading uses the
    // events up, so a later call need not repeat a true result.
    while ((got = ::read(inotify_.get(), buffer.data(), buffer.size())) > 0) {
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
            const bool folderGone =
                (event->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED)) != 0;
            const bool entryGone = event->len > 0 && name_ == event->name;
            gone = gone || folderGone || entryGone;
            // len counts the name's padding too, so this lands on the next event.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    return gone;
}

} // namespace tessadrive::emulated
