#include "system_ports_linux.h"

#include "port_numbering.h"
#include "posix/file_descriptor.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QSet>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <unistd.h>

namespace tessadrive {

namespace {

struct DirectoryCloser {
    void operator()(DIR* directory) const { ::closedir(directory); }
};

// The whole of a small file (a sysfs attribute, a udev record), or empty.
QByteArray readSmallFile(int folder, const QByteArray& path) {
    const FileDescriptor file(::openat(folder, path.constData(), O_RDONLY | O_CLOEXEC));
    if (!file.isValid())
        return {};
    QByteArray content;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = ::read(file.get(), buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR)) {
        if (got > 0)
            content.append(buffer, got);
    }
    return content;
}

// The value of "KEY=value" (uevent) or "E:KEY=value" (udev record) among the lines of `text`.
QByteArray lineValue(const QByteArray& text, QByteArrayView key) {
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        const QByteArrayView line = QByteArrayView(text).sliced(start, end - start);
        if (line.startsWith(key))
            return line.sliced(key.size()).toByteArray();
        start = end + 1;
    }
    return {};
}

bool isNumberUpTo255(QByteArrayView digits) {
    bool ok = false;
    const int number = digits.toInt(&ok);
    return ok && number >= 0 && number <= 255 && !digits.startsWith('+');
}

// The names in a folder, or nothing when it cannot be read.
std::optional<QSet<QByteArray>> names(const QString& path) {
    const std::unique_ptr<DIR, DirectoryCloser> folder(::opendir(path.toLocal8Bit().constData()));
    if (!folder)
        return std::nullopt;
    QSet<QByteArray> names;
    while (const dirent* entry = ::readdir(folder.get()))
        names.insert(QByteArray(entry->d_name));
    return names;
}

// A tty with no device behind it is a serial line only when it is one of these.
bool isSerialWithoutDevice(QByteArrayView name) {
    return (name.startsWith("rfcomm") && isNumberUpTo255(name.sliced(6))) ||
           name.startsWith("tnt") || name.startsWith("ttyGS");
}

} // namespace

QList<SystemPort> linuxSystemPorts(const QString& sysfs, const QString& udevData) {
    QList<SystemPort> ports;
    const QString sysClassTty = sysfs + QStringLiteral("/class/tty");
    const std::unique_ptr<DIR, DirectoryCloser> folder(
        ::opendir(sysClassTty.toLocal8Bit().constData()));
    if (!folder)
        return ports;
    const int folderFd = ::dirfd(folder.get());
    // The kernel files a tty with no device behind it (a console, a terminal) under
    // devices/virtual/tty: one listing of it spares a look at each tty's device link.
    const std::optional<QSet<QByteArray>> withoutDevice =
        names(sysfs + QStringLiteral("/devices/virtual/tty"));
    const QByteArray udevFolder = udevData.toLocal8Bit();
    while (const dirent* entry = ::readdir(folder.get())) {
        const QByteArray name(entry->d_name);
        if (name.startsWith('.'))
            continue;
        const bool hasDevice =
            withoutDevice
                ? !withoutDevice->contains(name)
                : ::faccessat(folderFd, QByteArray(name + "/device").constData(), F_OK, 0) == 0;
        if (!hasDevice && !isSerialWithoutDevice(name))
            continue;
        if (isSerialPlaceholder(QString::fromLocal8Bit(name), sysClassTty))
            continue;
        const QByteArray uevent = readSmallFile(folderFd, name + "/uevent");
        const QByteArray deviceName = lineValue(uevent, "DEVNAME=");
        if (deviceName.isEmpty())
            continue;
        // udev keeps what it found out about a character device in c<major>:<minor>.
        const QByteArray record =
            readSmallFile(AT_FDCWD, udevFolder + "/c" + lineValue(uevent, "MAJOR=") + ':' +
                                        lineValue(uevent, "MINOR="));
        ports.append({QStringLiteral("/dev/") + QString::fromLocal8Bit(deviceName),
                      QString::fromLatin1(lineValue(record, "E:ID_MODEL=")).replace(u'_', u' ')});
    }
    return ports;
}

} // namespace tessadrive
