#pragma once

#include <array>
#include <cerrno>
#include <sys/inotify.h>
#include <unistd.h>

namespace tessadrive {

// Reads one buffer of events from the inotify descriptor `fd` and calls visit(event) for each;
// false when none were waiting. One buffer at a time, so that a caller can share its turn.
template <typename Visit> bool readInotifyEvents(int fd, Visit visit) {
    alignas(inotify_event) std::array<char, 4096> buffer{};
    ssize_t got = -1;
    do {
        got = ::read(fd, buffer.data(), buffer.size());
    } while (got < 0 && errno == EINTR);
    if (got <= 0)
        return false;
    for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
        visit(*event);
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
    return true;
}

} // namespace tessadrive
