#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <unistd.h>

namespace tessadrive {

// Owns an open directory listing and closes it when it goes.
class Directory {
public:
    explicit Directory(const std::string& path)
        : directory_(::opendir(path.c_str())) {}
    // A folder inside an open folder, relative to its descriptor.
    Directory(int folder, const char* path)
        : directory_(open(folder, path)) {}
    ~Directory() {
        if (directory_)
            ::closedir(directory_);
    }

    Directory(const Directory&) = delete;
    Directory& operator=(const Directory&) = delete;

    bool isOpen() const { return directory_ != nullptr; }
    int fd() const { return ::dirfd(directory_); }

    // Calls visit(name) for each entry but "." and "..", until it returns false.
    template <typename Visit> void forEachName(Visit visit) {
        forEachTypedName(
            [&](std::string_view name, unsigned char /*type*/) { return visit(name); });
    }

    // The same with each entry's type as the listing tells it (DT_LNK, DT_DIR...), which spares
    // a stat of each; DT_UNKNOWN where the file system does not tell.
    template <typename Visit> void forEachTypedName(Visit visit) {
        if (!directory_)
            return;
        while (const dirent* entry = ::readdir(directory_)) {
            const std::string_view name(entry->d_name);
            if (name != "." && name != ".." && !visit(name, entry->d_type))
                return;
        }
    }

private:
    static DIR* open(int folder, const char* path) {
        const int fd = ::openat(folder, path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return nullptr;
        DIR* directory = ::fdopendir(fd);
        if (!directory)
            ::close(fd);
        return directory;
    }

    DIR* directory_ = nullptr;
};

} // namespace tessadrive
