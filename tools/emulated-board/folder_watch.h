#pragma once

#include "posix/file_descriptor.h"

#include <string>

namespace tessadrive::emulated {

// Tells when the folder an entry lives in goes (a test's temporary folder removed, say), or the
// entry itself is removed or moved away; without polling.
class FolderWatch {
public:
    // Throws std::runtime_error with a sentence when the folder cannot be watched.
    explicit FolderWatch(const std::string& entry);

    // Readable when something happened; then gone() tells whether it was the end.
    int fd() const { return inotify_.get(); }
    bool gone();

private:
    FileDescriptor inotify_;
    std::string name_;
};

} // namespace tessadrive::emulated
