#include "system_ports_linux.h"

#include "posix/directory.h"
#include "posix/small_file.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cctype>
#include <cstdlib>
#include <libudev.h>
#include <memory>
#include <optional>
#include <string>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <unordered_set>

namespace tessadrive {

namespace {

// The value of "KEY=value" among the lines of a uevent file.
std::string ueventValue(const std::string& text, std::string_view key) {
    const std::string lines = '\n' + text;
    const std::size_t at = lines.find('\n' + std::string(key));
    if (at == std::string::npos)
        return {};
    const std::size_t from = at + 1 + key.size();
    return lines.substr(from, lines.find('\n', from) - from);
}

bool isNumberUpTo255(QByteArrayView digits) {
    bool ok = false;
    const int number = digits.toInt(&ok);
    return ok && number >= 0 && number <= 255 && !digits.startsWith('+');
}

// The names in a folder, or nothing when it cannot be read.
std::optional<std::unordered_set<std::string>> names(const std::string& path) {
    Directory folder(path);
    if (!folder.isOpen())
        return std::nullopt;
    std::unordered_set<std::string> names;
    folder.forEachName([&](std::string_view name) {
        names.emplace(name);
        return true;
    });
    return names;
}

// A tty with no device behind it is a serial line only when it is one of these.
bool isSerialWithoutDevice(std::string_view name) {
    return (name.starts_with("rfcomm") &&
            isNumberUpTo255(QByteArrayView(name.data(), std::ssize(name)).sliced(6))) ||
           name.starts_with("tnt") || name.starts_with("ttyGS");
}

struct UdevUnref {
    void operator()(udev* context) const { ::udev_unref(context); }
    void operator()(udev_device* device) const { ::udev_device_unref(device); }
};

QString property(udev_device* device, const char* key) {
    return QString::fromUtf8(::udev_device_get_property_value(device, key));
}

} // namespace

bool isSerialPlaceholderIn(int sysClassTty, const std::string& ttyName) {
    return QByteArrayView(readSmallFile(sysClassTty, (ttyName + "/type").c_str())).trimmed() == "0";
}

bool isSerialPlaceholder(const QString& ttyName, const QString& sysClassTty) {
    const Directory folder(QFile::encodeName(sysClassTty).toStdString());
    return folder.isOpen() &&
           isSerialPlaceholderIn(folder.fd(), QFile::encodeName(ttyName).toStdString());
}

QString udevText(QByteArrayView encoded) {
    QByteArray bytes;
    bytes.reserve(encoded.size());
    for (qsizetype at = 0; at < encoded.size(); ++at) {
        const bool escaped = at + 3 < encoded.size() && encoded[at] == '\\' &&
                             encoded[at + 1] == 'x' &&
                             std::isxdigit(static_cast<unsigned char>(encoded[at + 2])) != 0 &&
                             std::isxdigit(static_cast<unsigned char>(encoded[at + 3])) != 0;
        if (escaped) {
            bytes.append(static_cast<char>(encoded.sliced(at + 2, 2).toInt(nullptr, 16)));
            at += 3;
        } else {
            bytes.append(encoded[at]);
        }
    }
    return QString::fromUtf8(bytes);
}

void describeFromUdev(dev_t device, SystemPort& port) {
    const std::unique_ptr<udev, UdevUnref> context(::udev_new());
    if (!context)
        return;
    const std::unique_ptr<udev_device, UdevUnref> entry(
        ::udev_device_new_from_devnum(context.get(), 'c', device));
    if (!entry)
        return;
    const char* model = ::udev_device_get_property_value(entry.get(), "ID_MODEL_ENC");
    port.description =
        model ? udevText(model).trimmed() : property(entry.get(), "ID_MODEL").replace(u'_', u' ');
    const QString vendorId = property(entry.get(), "ID_VENDOR_ID");
    const QString productId = property(entry.get(), "ID_MODEL_ID");
    if (!vendorId.isEmpty() && !productId.isEmpty())
        port.usbId = vendorId.toLower() + u':' + productId.toLower();
    port.serialNumber = property(entry.get(), "ID_SERIAL_SHORT");
}

QList<SystemPort> linuxSystemPorts(const QString& sysfs, const DescribePort& describe) {
    QList<SystemPort> ports;
    const std::string root = QFile::encodeName(sysfs).toStdString();
    Directory folder(root + "/class/tty");
    if (!folder.isOpen())
        return ports;
    // The kernel files a tty with no device behind it (a console, a terminal) under
    // devices/virtual/tty: one listing of it spares a look at each tty's device link.
    const std::optional<std::unordered_set<std::string>> withoutDevice =
        names(root + "/devices/virtual/tty");
    // Every Open reads this, and most ttys are consoles: nothing is made of a name until it is
    // known to be a port.
    std::string path;
    folder.forEachName([&](std::string_view name) {
        if (name.starts_with('.'))
            return true;
        path.assign(name);
        const bool hasDevice =
            withoutDevice ? !withoutDevice->contains(path)
                          : ::faccessat(folder.fd(), (path + "/device").c_str(), F_OK, 0) == 0;
        if ((!hasDevice && !isSerialWithoutDevice(name)) ||
            isSerialPlaceholderIn(folder.fd(), path))
            return true;
        const std::string uevent = readSmallFile(folder.fd(), (path + "/uevent").c_str());
        const std::string deviceName = ueventValue(uevent, "DEVNAME=");
        if (deviceName.empty())
            return true;
        SystemPort port{QStringLiteral("/dev/") + QFile::decodeName(deviceName.c_str()), {}};
        const dev_t number =
            ::makedev(std::strtoul(ueventValue(uevent, "MAJOR=").c_str(), nullptr, 10),
                      std::strtoul(ueventValue(uevent, "MINOR=").c_str(), nullptr, 10));
        if (describe)
            describe(number, port);
        else
            describeFromUdev(number, port);
        ports.append(std::move(port));
        return true;
    });
    return ports;
}

} // namespace tessadrive
