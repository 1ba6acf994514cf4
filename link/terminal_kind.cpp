#include "terminal_kind.h"

#include "posix/file_descriptor.h"

#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef Q_OS_LINUX
#include <string>
#include <sys/sysmacros.h>
#endif

namespace tessadrive {

namespace {

#ifdef Q_OS_LINUX
// Linux gives both the same numbers everywhere (5:0 and 5:2, /dev/pts/ptmx too), whatever /dev
// holds: no look at /dev at every Open.
bool isControllingTerminal(dev_t device) {
    return device == ::makedev(5, 0);
}
bool isPseudoTerminalMaster(dev_t device) {
    return device == ::makedev(5, 2);
}
#else
bool sameDevice(dev_t device, const char* path) {
    struct stat info {};
    return ::stat(path, &info) == 0 && S_ISCHR(info.st_mode) && info.st_rdev == device;
}
bool isControllingTerminal(dev_t device) {
    return sameDevice(device, "/dev/tty");
}
bool isPseudoTerminalMaster(dev_t device) {
    return sameDevice(device, "/dev/ptmx");
}
#endif

TerminalKind kindOfDevice(dev_t device) {
    if (isControllingTerminal(device))
        return TerminalKind::ControllingTerminal;
    if (isPseudoTerminalMaster(device))
        return TerminalKind::PseudoTerminalMaster;
#ifdef Q_OS_LINUX
    // Unix 98 pseudo-terminal slaves take the eight majors from 136 on.
    if (major(device) >= 136 && major(device) < 144)
        return TerminalKind::PseudoTerminalSlave;
    // A serial driver's line has hardware behind it; consoles, virtual terminals and the
    // like are the kernel's own.
    const std::string hardware = "/sys/dev/char/" + std::to_string(major(device)) + ':' +
                                 std::to_string(minor(device)) + "/device";
    return ::access(hardware.c_str(), F_OK) == 0 ? TerminalKind::SerialLine : TerminalKind::Console;
#else
    return TerminalKind::Unrecognised;
#endif
}

} // namespace

TerminalKind terminalKind(int descriptor) {
    struct stat info {};
    if (::fstat(descriptor, &info) != 0 || !S_ISCHR(info.st_mode) || ::isatty(descriptor) != 1)
        return TerminalKind::NotATerminal;
    return kindOfDevice(info.st_rdev);
}

TerminalKind terminalKindOfPath(const QString& device) {
    struct stat info {};
    if (::stat(QFile::encodeName(device).constData(), &info) != 0 || !S_ISCHR(info.st_mode))
        return TerminalKind::NotATerminal;
    return kindOfDevice(info.st_rdev);
}

bool isNonTerminalDevice(const QString& device) {
    const FileDescriptor descriptor(::open(QFile::encodeName(device).constData(),
                                           O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    return descriptor.isValid() && ::isatty(descriptor.get()) != 1;
}

} // namespace tessadrive
