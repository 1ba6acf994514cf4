#include "port_link.h"

#include "link/failure.h"
#include "link/port_numbering.h"
#include "link/virtual_ports.h"
#include "process/runtime_folder_fault.h"
#include "system_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tessadrive {

namespace {

// Bounds the search, so the last name tried is virtual-robot-100.
constexpr int mostNames = 100;

// The folder and its parent are made private, as the panel trusts no folder that others may
// write to: its links decide where the panel writes.
void makePortsFolder(const QString& folder) {
    std::string failed;
    if (const int error = makePrivateFolders(QFile::encodeName(folder).toStdString(), failed))
        throw Failure(
            QCoreApplication::translate("tessadrive::PortLink",
                                        "The virtual robot could not make the virtual ports "
                                        "folder %1: %2.")
                .arg(QFile::decodeName(failed.c_str()), systemError(error)));
    const QString distrusted = scanVirtualPorts(folder).ignoredBecause;
    if (!distrusted.isEmpty()) {
        //: %1 is a whole sentence: why the virtual ports folder is not used.
        throw Failure(
            QCoreApplication::translate("tessadrive::PortLink",
                                        "%1 The panel would not find the virtual robot there.")
                .arg(distrusted));
    }
}

} // namespace

PortLink::PortLink(const QString& device)
    : device_(device) {
    const QString offeredIn = virtualPortsFolder();
    if (offeredIn.isEmpty())
        throw Failure(runtimeFolderRefusal());
    const QString folder = QDir::cleanPath(offeredIn);
    makePortsFolder(folder);
    for (int index = 1; index <= mostNames; ++index) {
        const QString name = index == 1 ? QStringLiteral("virtual-robot")
                                        : QStringLiteral("virtual-robot-%1").arg(index);
        const QString path = folder + QLatin1Char('/') + name;
        PortOffer offer(QFile::encodeName(path).toStdString(),
                        QFile::encodeName(device).toStdString());
        if (offer.isOffered()) {
            path_ = path;
            offer_ = std::move(offer);
            return;
        }
        if (!offer.isTaken())
            throw Failure(
                QCoreApplication::translate("tessadrive::PortLink",
                                            "The virtual robot could not link its device %1 as %2: "
                                            "%3.")
                    .arg(device, path, systemError(offer.error())));
    }
    throw Failure(
        QCoreApplication::translate("tessadrive::PortLink",
                                    "The virtual ports folder %1 has no free name for the virtual "
                                    "robot: remove the links there that are no longer used.")
            .arg(folder));
}

QString PortLink::name() const {
    return QFileInfo(path_).fileName();
}

int PortLink::number() const {
    // Scans afresh on each call, because the number can shift as other ports come and go.
    return PortNumbering::scan().numberOf(path_);
}

} // namespace tessadrive
