#include "device_access.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include "posix/uucp_lock.h"

#include <cerrno>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <array>

namespace tessadrive {

bool writeDenied(const QString& device) {
#ifdef Q_OS_UNIX
    // errno counts only once access() has failed. A missing device fails with ENOENT, not EACCES,
    // and so is not reported as denied.
    return ::access(QFile::encodeName(device).constData(), W_OK) != 0 && errno == EACCES;
#else
    Q_UNUSED(device);
    return false;
#endif
}

QString deviceGroup(const QString& device) {
#ifdef Q_OS_UNIX
    struct stat info {};
    if (::stat(QFile::encodeName(device).constData(), &info) != 0)
        return {};
    std::array<char, 4096> buffer{};
    struct group entry {};
    struct group* found = nullptr;
    if (::getgrgid_r(info.st_gid, &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return {};
    // gr_name points into buffer, so the name is copied out before the function returns.
    return QString::fromLocal8Bit(found->gr_name);
#else
    Q_UNUSED(device);
    return {};
#endif
}

QString lockFilePath(const QString& device) {
#ifdef Q_OS_UNIX
    const QString fileName =
        QLatin1Char('/') + QString::fromStdString(uucpLockName(device.toStdString()));
    for (const char* name : uucpLockFolders) {
        const QString folder = QString::fromLatin1(name);
        const QFileInfo info(folder);
        // A readable folder is taken if it already holds this lock or could take a new one;
        // otherwise the search goes on, and the first folder is the fallback.
        if (info.isReadable() && (QFile::exists(folder + fileName) || info.isWritable()))
            return folder + fileName;
    }
    return QString::fromLatin1(uucpLockFolders.front()) + fileName;
#else
    // No program on Windows keeps a lock file of a port.
    Q_UNUSED(device);
    return {};
#endif
}

std::optional<LockHolder> lockHolder(const QString& lockFile) {
    QFile file(lockFile);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // UUCP locks hold the process id, padded or not; Qt's add the program's name below it.
    const QList<QByteArray> lines = file.read(4096).split('\n');
    bool ok = false;
    const qint64 pid = lines.value(0).trimmed().toLongLong(&ok);
    // Text that is no number, an empty file and a pid of 0 or less all count as no holder.
    if (!ok || pid <= 0)
        return std::nullopt;
    LockHolder holder;
    holder.pid = pid;
    holder.program = QString::fromLocal8Bit(lines.value(1).trimmed());
#ifdef Q_OS_UNIX
    holder.running = lockHolderRuns(static_cast<pid_t>(pid));
#else
    holder.running = true;
#endif
    return holder;
}

} // namespace tessadrive
