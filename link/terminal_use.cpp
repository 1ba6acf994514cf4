#include "terminal_use.h"

#include "posix/file_descriptor.h"

#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <utility>
#include <vector>
#ifdef Q_OS_LINUX
#include <sys/sysmacros.h>
#endif

namespace tessadrive {

namespace {

bool sameDevice(dev_t device, const char* path) {
    struct stat info {};
    return ::stat(path, &info) == 0 && S_ISCHR(info.st_mode) && info.st_rdev == device;
}

#ifdef Q_OS_LINUX
// The type of the tty driver that serves the device, from the kernel's table of drivers, whose
// lines read "pty_slave  /dev/pts  136 0-1048575 pty:slave".
QByteArray driverType(dev_t device) {
    QFile drivers(QStringLiteral("/proc/tty/drivers"));
    if (!drivers.open(QIODevice::ReadOnly))
        return {};
    const unsigned wantedMajor = major(device);
    const unsigned wantedMinor = minor(device);
    // Files in /proc report no size, so read to the end rather than ask for it.
    for (const QByteArray& line : drivers.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 5 || fields[2].toUInt() != wantedMajor)
            continue;
        const QList<QByteArray> range = fields[3].split('-');
        const unsigned first = range[0].toUInt();
        const unsigned last = range.value(1, range[0]).toUInt();
        if (wantedMinor >= first && wantedMinor <= last)
            return fields[4];
    }
    return {};
}

// The device number as the kernel writes it into the tty_nr field of /proc/<pid>/stat.
qint64 ttyNumber(dev_t device) {
    const quint64 deviceMajor = major(device);
    const quint64 deviceMinor = minor(device);
    return static_cast<qint64>((deviceMinor & 0xffU) | (deviceMajor << 8U) |
                               ((deviceMinor & ~quint64{0xffU}) << 12U));
}

// Calls visit(pid) for every process this user can see, until it returns false.
template <typename Visit> void forEachProcess(Visit visit) {
    DIR* proc = ::opendir("/proc");
    if (!proc)
        return;
    while (const dirent* entry = ::readdir(proc)) {
        char* end = nullptr;
        const long pid = std::strtol(entry->d_name, &end, 10);
        if (pid > 0 && *end == '\0' && !visit(pid))
            break;
    }
    ::closedir(proc);
}

QByteArray readSmallFile(const QByteArray& path) {
    QFile file(QFile::decodeName(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The tty_nr field of /proc/<pid>/stat, the device number of the process's controlling terminal
// (0 for none), or -1 when the process is gone. Read without allocating: it runs for every
// process at every Open of a virtual port. (Shared out among threads it was slower on a loaded
// machine, where the helpers wait for a core.)
qint64 ttyOf(int proc, long pid) {
    std::array<char, 32> path{};
    std::snprintf(path.data(), path.size(), "%ld/stat", pid);
    const FileDescriptor file(::openat(proc, path.data(), O_RDONLY | O_CLOEXEC));
    if (!file.isValid())
        return -1;
    std::array<char, 1024> stat{};
    const ssize_t length = ::read(file.get(), stat.data(), stat.size() - 1);
    if (length <= 0)
        return -1;
    // The program's name stands in parentheses and may hold blanks and parentheses itself; after
    // it come state, parent, process group, session and tty_nr.
    const char* field = std::strrchr(stat.data(), ')');
    for (int skipped = 0; field && skipped < 5; ++skipped)
        field = std::strchr(field + 1, ' ');
    return field ? std::strtoll(field + 1, nullptr, 10) : -1;
}

// The index of the pseudo-terminal whose master the descriptor is, or -1.
long masterIndex(long pid, const char* fd) {
    const QByteArray info =
        readSmallFile(QByteArray("/proc/") + QByteArray::number(qint64{pid}) + "/fdinfo/" + fd);
    const qsizetype at = info.indexOf("tty-index:");
    return at < 0 ? -1 : std::strtol(info.constData() + at + 10, nullptr, 10);
}

// What getsid() can tell about the processes /proc lists: nothing when /proc belongs to another
// pid namespace (its numbers are not the ones getsid() takes). In the system's first pid
// namespace session 0 is the kernel's own: nothing in it ever called setsid(), so nothing in it
// can lead a session or take a terminal. Elsewhere 0 stands for a session led from outside the
// namespace, which may well have one.
struct SessionView {
    bool usable = false;
    bool sessionZeroIsTheKernels = false;
};

SessionView sessionView() {
    std::array<char, 32> self{};
    const ssize_t length = ::readlink("/proc/self", self.data(), self.size() - 1);
    if (length <= 0 || std::strtol(self.data(), nullptr, 10) != ::getpid())
        return {};
    // The kernel gives its first pid namespace this inode number (PROC_PID_INIT_INO).
    constexpr ino_t firstPidNamespace = 0xEFFFFFFCU;
    struct stat space {};
    return {true, ::stat("/proc/self/ns/pid", &space) == 0 && space.st_ino == firstPidNamespace};
}

// The first process found whose controlling terminal is `wanted`, or 0. Reading a process's
// status costs microseconds, times every process, at every Open of a virtual port; getsid()
// costs next to nothing and spares most of them. Only a session's leader can take a terminal;
// the members share it and lose it when the leader ends. So a member is read only when its
// leader's status could not be (gone, or hidden from this user), and the kernel's session 0 not
// at all.
long processWithTerminal(int proc, qint64 wanted) {
    const SessionView view = sessionView();
    std::vector<std::pair<long, pid_t>> members;
    std::vector<long> statusRead;
    long found = 0;
    forEachProcess([&](long pid) {
        const pid_t session = view.usable ? ::getsid(static_cast<pid_t>(pid)) : -1;
        if (session == 0 && view.sessionZeroIsTheKernels)
            return true;
        if (session > 0 && session != pid) {
            members.emplace_back(pid, session);
            return true;
        }
        const qint64 terminal = ttyOf(proc, pid);
        if (terminal == wanted) {
            found = pid;
            return false;
        }
        if (terminal >= 0)
            statusRead.push_back(pid);
        return true;
    });
    if (found != 0)
        return found;
    std::ranges::sort(statusRead);
    for (const auto& [pid, session] : members) {
        if (!std::ranges::binary_search(statusRead, long{session}) && ttyOf(proc, pid) == wanted)
            return pid;
    }
    return 0;
}
#endif

TerminalKind kindOfDevice(dev_t device) {
    if (sameDevice(device, "/dev/tty"))
        return TerminalKind::ControllingTerminal;
    if (sameDevice(device, "/dev/ptmx"))
        return TerminalKind::PseudoTerminalMaster;
#ifdef Q_OS_LINUX
    const QByteArray type = driverType(device);
    if (type.isEmpty())
        return TerminalKind::Unrecognised;
    if (type == "pty:slave")
        return TerminalKind::PseudoTerminalSlave;
    if (type == "serial")
        return TerminalKind::SerialLine;
    if (type == "pty:master")
        return TerminalKind::PseudoTerminalMaster;
    if (type == "system:/dev/tty")
        return TerminalKind::ControllingTerminal;
    return TerminalKind::Console;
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

std::optional<TerminalUser> sessionUsing(int descriptor) {
#ifdef Q_OS_LINUX
    struct stat info {};
    if (::fstat(descriptor, &info) != 0 || !S_ISCHR(info.st_mode))
        return std::nullopt;
    const qint64 wanted = ttyNumber(info.st_rdev);
    const FileDescriptor proc(::open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!proc.isValid())
        return std::nullopt;
    const long pid = processWithTerminal(proc.get(), wanted);
    if (pid == 0)
        return std::nullopt;
    const QByteArray stat =
        readSmallFile(QByteArray("/proc/") + QByteArray::number(qint64{pid}) + "/stat");
    const qsizetype nameStart = stat.indexOf('(');
    const qsizetype nameEnd = stat.lastIndexOf(')');
    return TerminalUser{pid,
                        QString::fromLocal8Bit(stat.mid(nameStart + 1, nameEnd - nameStart - 1))};
#else
    Q_UNUSED(descriptor);
    return std::nullopt;
#endif
}

QList<qint64> otherUsers(const QString& device) {
    QList<qint64> users;
#ifdef Q_OS_LINUX
    const QByteArray path = QFile::encodeName(device);
    long ptyIndex = -1;
    if (path.startsWith("/dev/pts/")) {
        char* end = nullptr;
        ptyIndex = std::strtol(path.constData() + 9, &end, 10);
        if (*end != '\0')
            ptyIndex = -1;
    }
    const pid_t self = ::getpid();
    forEachProcess([&](long pid) {
        if (pid == self)
            return true;
        const QByteArray folder = QByteArray("/proc/") + QByteArray::number(qint64{pid}) + "/fd/";
        DIR* fds = ::opendir(folder.constData());
        if (!fds)
            return true;
        bool holds = false;
        bool offers = false;
        std::array<char, PATH_MAX> target{};
        while (const dirent* entry = ::readdir(fds)) {
            if (entry->d_name[0] == '.')
                continue;
            // readlink, not stat: it never waits on the file system the descriptor lives on.
            const ssize_t length =
                ::readlink((folder + entry->d_name).constData(), target.data(), target.size() - 1);
            if (length <= 0)
                continue;
            const QByteArrayView name(target.data(), length);
            if (name == path)
                holds = true;
            else if (ptyIndex >= 0 && name.endsWith("ptmx") &&
                     masterIndex(pid, entry->d_name) == ptyIndex)
                offers = true;
        }
        ::closedir(fds);
        if (holds && !offers)
            users.append(pid);
        return true;
    });
#else
    Q_UNUSED(device);
#endif
    return users;
}

} // namespace tessadrive
