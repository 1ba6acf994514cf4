#include "device_holders.h"

#include "posix/directory.h"
#include "posix/small_file.h"

#include <QFile>
#include <array>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unistd.h>

namespace tessadrive {

namespace {

// The index of the pseudo-terminal whose master the descriptor is, or -1.
long masterIndex(const std::string& process, std::string_view fd) {
    constexpr std::string_view key = "tty-index:";
    const std::string info = readSmallFile(process + "/fdinfo/" + std::string(fd));
    const std::size_t at = info.find(key);
    return at == std::string::npos ? -1 : std::strtol(info.c_str() + at + key.size(), nullptr, 10);
}

bool isNumber(std::string_view text, long& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

bool heldByAnotherProcess(const QString& device) {
    bool held = false;
#ifdef Q_OS_LINUX
    const std::string path = QFile::encodeName(device).toStdString();
    long ptyIndex = -1;
    if (!path.starts_with("/dev/pts/") || !isNumber(std::string_view(path).substr(9), ptyIndex))
        ptyIndex = -1;
    const long self = ::getpid();
    Directory("/proc").forEachName([&](std::string_view name) {
        long pid = 0;
        if (!isNumber(name, pid) || pid == self)
            return true;
        const std::string process = "/proc/" + std::string(name);
        bool holds = false;
        bool offers = false;
        std::array<char, PATH_MAX> target{};
        Directory(process + "/fd").forEachName([&](std::string_view fd) {
            // readlink, not stat: it never waits on the file system the descriptor lives on.
            const std::string link = process + "/fd/" + std::string(fd);
            const ssize_t length = ::readlink(link.c_str(), target.data(), target.size() - 1);
            if (length <= 0)
                return true;
            const std::string_view opened(target.data(), static_cast<std::size_t>(length));
            if (opened == path)
                holds = true;
            else if (ptyIndex >= 0 && opened.ends_with("ptmx") &&
                     masterIndex(process, fd) == ptyIndex)
                offers = true;
            return true;
        });
        held = holds && !offers;
        return !held;
    });
#else
    Q_UNUSED(device);
#endif
    return held;
}

} // namespace tessadrive
