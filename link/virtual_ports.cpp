#include "virtual_ports.h"

#include "failure.h"
#include "natural_order.h"
#include "port_failures.h"
#include "posix/directory.h"
#include "posix/port_offer.h"
#include "process/runtime_folder_fault.h"
#include "terminal_kind.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tessadrive {

namespace {

// Why a folder must not be trusted with the links that decide where the panel writes, or empty.
QString distrust(const QString& folder, const QString& portsFolder) {
    // lstat() does not follow a link, so a symbolic link standing in the folder's place fails the
    // S_ISDIR test below even when it leads to a good folder.
    struct stat info {};
    if (::lstat(QFile::encodeName(folder).constData(), &info) != 0) {
        // Not there is no fault (no program offers a port yet); not reachable is one.
        if (errno == EACCES)
            return port_failures::portsFolderUnreadable(portsFolder,
                                                        QFileInfo(folder).absolutePath());
        return {};
    }
    if (!S_ISDIR(info.st_mode))
        return QCoreApplication::translate(
                   "tessadrive::virtual_ports",
                   "The virtual ports folder %1 is not used: it is not a folder.")
            .arg(folder);
    if (info.st_uid != ::geteuid())
        return QCoreApplication::translate(
                   "tessadrive::virtual_ports",
                   "The virtual ports folder %1 is not used: it belongs to another user.")
            .arg(folder);
    // One write bit for group or others is enough to refuse: mode 0755 passes, 0775 does not,
    // since 0775 & 0022 leaves 0020.
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return QCoreApplication::translate(
                   "tessadrive::virtual_ports",
                   "The virtual ports folder %1 is not used: other users may write to it; "
                   "make it private with \"chmod 700 %1\".")
            .arg(folder);
    return {};
}

struct RealPath {
    QString path; // empty when it cannot be resolved
    int error;
};

RealPath realPath(const QString& link) {
    const QByteArray path = QFile::encodeName(link);
    // An absolute target resolves alone, without a walk through the folders the link is in. If
    // the link cannot be read, resolving it says why.
    const std::optional<std::string> target = linkTarget(path.toStdString());
    const char* start = target && target->starts_with('/') ? target->c_str() : path.constData();
    char* resolved = ::realpath(start, nullptr);
    const int error = errno;
    RealPath real{resolved ? QFile::decodeName(resolved) : QString(), error};
    std::free(resolved);
    return real;
}

port_failures::NotADevice notADevice(const struct stat& info) {
    if (S_ISREG(info.st_mode))
        return port_failures::NotADevice::RegularFile;
    if (S_ISDIR(info.st_mode))
        return port_failures::NotADevice::Folder;
    if (S_ISFIFO(info.st_mode))
        return port_failures::NotADevice::Pipe;
    if (S_ISSOCK(info.st_mode))
        return port_failures::NotADevice::Socket;
    if (S_ISBLK(info.st_mode))
        return port_failures::NotADevice::BlockDevice;
    return port_failures::NotADevice::Other;
}

} // namespace

QString virtualPortsFolder() {
    // Never a path made from an empty location: that would be /tessadrive/ports.
    const QString runtime = trustedRuntimeFolder();
    return runtime.isEmpty() ? QString() : runtime + QStringLiteral("/tessadrive/ports");
}

VirtualPortsScan scanVirtualPorts(const QString& folder, LinkTargets targets) {
    VirtualPortsScan scan;
    const QString parent = QFileInfo(folder).absolutePath();
    for (const QString& checked : {parent, folder}) {
        scan.ignoredBecause = distrust(checked, folder);
        if (!scan.ignoredBecause.isEmpty())
            return scan;
    }
    if (::access(QFile::encodeName(folder).constData(), R_OK | X_OK) != 0 && errno == EACCES) {
        scan.ignoredBecause = port_failures::portsFolderUnreadable(folder, folder);
        return scan;
    }

    // Every link counts, dangling ones too, so that numbers stay put.
    struct Link {
        QString name;
        QString path;
    };
    std::vector<Link> links;
    const QString base = QDir(folder).absolutePath() + QLatin1Char('/');
    Directory listing(QFile::encodeName(folder).toStdString());
    listing.forEachTypedName([&](std::string_view name, unsigned char type) {
        struct stat entry {};
        const std::string path(name);
        if (type == DT_LNK ||
            (type == DT_UNKNOWN &&
             ::fstatat(listing.fd(), path.c_str(), &entry, AT_SYMLINK_NOFOLLOW) == 0 &&
             S_ISLNK(entry.st_mode))) {
            QString decoded = QFile::decodeName(path.c_str());
            links.push_back({decoded, base + decoded});
        }
        return true;
    });
    std::ranges::sort(links,
                      [](const Link& a, const Link& b) { return naturalLess(a.name, b.name); });
    for (Link& link : links) {
        NumberedPort port;
        if (targets == LinkTargets::Resolved) {
            port.device = realPath(link.path).path;
            port.shownName = port.device.isEmpty() ? link.path : port.device;
        }
        port.description =
            QCoreApplication::translate("tessadrive::virtual_ports", "virtual port %1")
                .arg(link.name);
        port.link = std::move(link.path);
        port.isVirtual = true;
        scan.ports.append(std::move(port));
    }
    return scan;
}

QString resolveVirtualPort(const NumberedPort& port) {
    // Asked before the device is opened: opening puts a terminal into raw mode, and the number
    // of a stale link may since have gone to someone's terminal.
    if (!isOffered(QFile::encodeName(port.link).toStdString()))
        throw Failure(port_failures::offerEnded(port.number, port.link));
    const auto [device, error] = realPath(port.link);
    if (device.isEmpty() && (error == ELOOP || error == EACCES))
        throw Failure(port_failures::linkUnresolved(port.number, port.link, error == ELOOP));
    if (device.isEmpty())
        throw Failure(port_failures::offeredDeviceMissing(port.number, port.link));
    struct stat info {};
    if (::stat(QFile::encodeName(device).constData(), &info) != 0 || !S_ISCHR(info.st_mode))
        throw Failure(port_failures::linkToNoDevice(port.number, device, notADevice(info)));
    return device;
}

QString refusalOfOpenedPort(const NumberedPort& port, const QString& device, int descriptor) {
    const TerminalKind kind = terminalKind(descriptor);
    switch (kind) {
    case TerminalKind::NotATerminal:
        return port_failures::notATerminal(port.number, device);
    case TerminalKind::ControllingTerminal:
    case TerminalKind::PseudoTerminalMaster:
    case TerminalKind::Console:
        return port_failures::notAnOfferedTerminal(port.number, device, kind);
    case TerminalKind::PseudoTerminalSlave:
    case TerminalKind::SerialLine:
    case TerminalKind::Unrecognised:
        break;
    }
    return {};
}

} // namespace tessadrive
