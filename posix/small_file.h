#pragma once

#include "file_descriptor.h"

#include <cerrno>
#include <fcntl.h>
#include <string>

namespace tessadrive {

// The whole of a small file (a sysfs attribute, a file in /proc), or empty when it cannot be
// read. Read to the end rather than by its size: files in /proc report none. `folder` may be
// AT_FDCWD or an open folder that `path` is relative to.
inline std::string readSmallFile(int folder, const char* path) {
    const FileDescriptor file(::openat(folder, path, O_RDONLY | O_NOCTTY | O_CLOEXEC));
    std::string content;
    if (!file.isValid())
        return content;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = ::read(file.get(), buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR)) {
        if (got > 0)
            content.append(buffer, static_cast<std::size_t>(got));
    }
    return content;
}

inline std::string readSmallFile(const std::string& path) {
    return readSmallFile(AT_FDCWD, path.c_str());
}

} // namespace tessadrive
