#include "port_numbering.h"

#include "natural_order.h"
#include "virtual_ports.h"

#include <QCoreApplication>
#include <QFile>
#include <QSerialPortInfo>
#include <QStringList>
#include <algorithm>

namespace tessadrive {

namespace {

QString entryText(const NumberedPort& port) {
    QString text = QStringLiteral("%1 %2").arg(port.number).arg(port.shownName);
    if (!port.description.isEmpty())
        text += QStringLiteral(" (%1)").arg(port.description);
    return text;
}

#ifdef Q_OS_WIN
int comNumber(const QString& name) {
    bool ok = false;
    const int number = name.startsWith(u"COM", Qt::CaseInsensitive) ? name.mid(3).toInt(&ok) : 0;
    return ok ? number : 0;
}
#endif

} // namespace

PortNumbering PortNumbering::scan() {
    QList<std::pair<QString, QString>> systemPorts;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
#if defined(Q_OS_WIN)
        systemPorts.append({info.portName(), info.description()});
#else
#if defined(Q_OS_MACOS)
        // Each macOS port appears twice; only the call-out device opens without carrier.
        if (!info.systemLocation().startsWith(u"/dev/cu."))
            continue;
#elif defined(Q_OS_LINUX)
        if (isSerialPlaceholder(info.portName()))
            continue;
#endif
        systemPorts.append({info.systemLocation(), info.description()});
#endif
    }
#ifdef Q_OS_WIN
    return fromParts(std::move(systemPorts), {});
#else
    const VirtualPortsScan virtualPorts = scanVirtualPorts(virtualPortsFolder());
    return fromParts(std::move(systemPorts), virtualPorts.ports, virtualPorts.ignoredBecause);
#endif
}

PortNumbering PortNumbering::fromParts(QList<std::pair<QString, QString>> systemPorts,
                                       const QList<NumberedPort>& virtualPorts,
                                       QString virtualFolderNote) {
    PortNumbering numbering;
    numbering.virtualFolderNote_ = std::move(virtualFolderNote);
#ifdef Q_OS_WIN
    for (const auto& [name, description] : systemPorts) {
        if (const int number = comNumber(name); number > 0)
            numbering.ports_.append({number,
                                     windowsDeviceName(number),
                                     QStringLiteral("COM%1").arg(number),
                                     description,
                                     {},
                                     false});
    }
    std::ranges::sort(numbering.ports_, {}, &NumberedPort::number);
#else
    std::ranges::stable_sort(
        systemPorts, [](const auto& a, const auto& b) { return naturalLess(a.first, b.first); });
    for (const auto& [device, description] : systemPorts) {
        const int number = static_cast<int>(numbering.ports_.size()) + 1;
        numbering.ports_.append({number, device, device, description, {}, false});
    }
    for (NumberedPort port : virtualPorts) {
        port.number = static_cast<int>(numbering.ports_.size()) + 1;
        numbering.ports_.append(std::move(port));
    }
#endif
    return numbering;
}

std::optional<NumberedPort> PortNumbering::port(int number) const {
    const auto found = std::ranges::find(ports_, number, &NumberedPort::number);
    if (found != ports_.end())
        return *found;
#ifdef Q_OS_WIN
    // Windows names every COM port by its number, listed or not; opening tells whether it exists.
    if (number > 0 && number <= 256)
        return NumberedPort{
            number, windowsDeviceName(number), QStringLiteral("COM%1").arg(number), {}, {}, false};
#endif
    return std::nullopt;
}

QString PortNumbering::listText() const {
    QStringList entries;
    for (const NumberedPort& port : ports_)
        entries.append(entryText(port));
    return entries.join(QStringLiteral(", "));
}

QString PortNumbering::noSuchPortSentence(int number) const {
    QString sentence =
        ports_.isEmpty()
            ? QCoreApplication::translate("tessadrive::port_numbering",
                                          "There is no port %1: this computer has no serial port.")
                  .arg(number)
            : QCoreApplication::translate("tessadrive::port_numbering",
                                          "There is no port %1. The serial ports on this computer "
                                          "are: %2.")
                  .arg(number)
                  .arg(listText());
    if (!virtualFolderNote_.isEmpty())
        sentence += QLatin1Char(' ') + virtualFolderNote_;
    return sentence;
}

QString windowsDeviceName(int number) {
    return QStringLiteral("\\\\.\\COM%1").arg(number);
}

bool isSerialPlaceholder(const QString& ttyName, const QString& sysClassTty) {
    QFile type(sysClassTty + QLatin1Char('/') + ttyName + QStringLiteral("/type"));
    if (!type.open(QIODevice::ReadOnly))
        return false;
    return type.readAll().trimmed() == "0";
}

} // namespace tessadrive
