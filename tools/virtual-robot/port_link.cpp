#include "port_link.h"

#include "link/failure.h"
#include "link/port_numbering.h"
#include "link/runtime_folder_fault.h"
#include "link/virtual_ports.h"
#include "system_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace tessadrive {

namespace {

constexpr int mostNames = 100;

// The folder and its parent are made private, as the panel trusts no folder that others may
// write to: its links decide where the panel writes.
void makePortsFolder(const QString& folder) {
    const QString parent = QFileInfo(folder).absolutePath();
    for (const QString& path : {parent, folder}) {
        if (::mkdir(QFile::encodeName(path).constData(), 0700) != 0 && errno != EEXIST)
            throw Failure(
                QCoreApplication::translate("tessadrive::PortLink",
                                            "The virtual robot could not make the virtual ports "
                                            "folder %1: %2.")
                    .arg(path, systemError(errno)));
    }
    const QString distrusted = scanVirtualPorts(folder).ignoredBecause;
    if (!distrusted.isEmpty()) {
        //: %1 is a whole sentence: why the virtual ports folder is not used.
        throw Failure(
            QCoreApplication::translate("tessadrive::PortLink",
                                        "%1 The panel would not find the virtual robot there.")
                .arg(distrusted));
    }
}

bool isDanglingLink(const QByteArray& path) {
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
        return false;
    return ::stat(path.constData(), &info) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

} // namespace

PortLink::PortLink(const QString& device)
    : device_(device) {
    const QString offeredIn = virtualPortsFolder();
    if (offeredIn.isEmpty())
        throw Failure(runtimeFolderRefusal());
    const QString folder = QDir::cleanPath(offeredIn);
    makePortsFolder(folder);
    const QByteArray target = QFile::encodeName(device);
    for (int index = 1; index <= mostNames; ++index) {
        const QString name = index == 1 ? QStringLiteral("virtual-robot")
                                        : QStringLiteral("virtual-robot-%1").arg(index);
        const QString path = folder + QLatin1Char('/') + name;
        const QByteArray encoded = QFile::encodeName(path);
        if (::symlink(target.constData(), encoded.constData()) == 0) {
            path_ = path;
            return;
        }
        if (errno != EEXIST)
            throw Failure(
                QCoreApplication::translate("tessadrive::PortLink",
                                            "The virtual robot could not link its device %1 as %2: "
                                            "%3.")
                    .arg(device, path, systemError(errno)));
        // Another program may take the name in between; then the next one is tried.
        if (isDanglingLink(encoded) && ::unlink(encoded.constData()) == 0 &&
            ::symlink(target.constData(), encoded.constData()) == 0) {
            path_ = path;
            return;
        }
    }
    throw Failure(
        QCoreApplication::translate("tessadrive::PortLink",
                                    "The virtual ports folder %1 has no free name for the virtual "
                                    "robot: remove the links there that are no longer used.")
            .arg(folder));
}

PortLink::~PortLink() {
    // Only our own link goes: someone may have pointed the name elsewhere meanwhile.
    if (!path_.isEmpty() && QFile::symLinkTarget(path_) == device_)
        ::unlink(QFile::encodeName(path_).constData());
}

QString PortLink::name() const {
    return QFileInfo(path_).fileName();
}

int PortLink::number() const {
    return PortNumbering::scan().numberOf(path_);
}

} // namespace tessadrive
