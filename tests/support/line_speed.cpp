#include "line_speed.h"

// termios2 carries the speed as a number; its header cannot go together with <termios.h>.
#include <asm/termbits.h>
#include <sys/ioctl.h>

namespace tessadrive::testing {

bool setLineSpeed(int descriptor, std::uint32_t bitsPerSecond) {
    termios2 line{};
    if (::ioctl(descriptor, TCGETS2, &line) != 0)
        return false;
    line.c_cflag = (line.c_cflag & ~static_cast<tcflag_t>(CBAUD)) | BOTHER;
    line.c_ospeed = bitsPerSecond;
    line.c_ispeed = bitsPerSecond;
    return ::ioctl(descriptor, TCSETS2, &line) == 0;
}

} // namespace tessadrive::testing
