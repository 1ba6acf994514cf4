#include "line_termios.h"

// termios2's header cannot be included together with <termios.h>, so only this file uses it.
#include <asm/termbits.h>
#include <sys/ioctl.h>

namespace tessadrive {

std::optional<LineTermios> readLineTermios(int fd) {
    termios2 line{};
    if (::ioctl(fd, TCGETS2, &line) != 0)
        return std::nullopt;
    return LineTermios{line.c_ispeed, line.c_ospeed, line.c_iflag,
                       line.c_oflag,  line.c_cflag,  line.c_lflag};
}

bool setLineSpeed(int fd, unsigned long bitsPerSecond) {
    termios2 line{};
    if (::ioctl(fd, TCGETS2, &line) != 0)
        return false;
    line.c_cflag = (line.c_cflag & ~static_cast<tcflag_t>(CBAUD)) | BOTHER;
    line.c_ospeed = static_cast<speed_t>(bitsPerSecond);
    line.c_ispeed = static_cast<speed_t>(bitsPerSecond);
    return ::ioctl(fd, TCSETS2, &line) == 0;
}

} // namespace tessadrive
