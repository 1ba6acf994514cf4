#include "folder_watch.h"

#include "posix/inotify_events.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <sys/inotify.h>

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
    bool gone = false;
    const auto see = [this, &gone](const inotify_event& event) {
        const bool folderGone = (event.mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED)) != 0;
        const bool entryGone = event.len > 0 && name_ == event.name;
        gone = gone || folderGone || entryGone;
    };
    while (readInotifyEvents(inotify_.get(), see)) {
    }
    return gone;
}

} // namespace tessadrive::emulated
