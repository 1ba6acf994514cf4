#include "port_failures.h"
#include "port_numbering.h"

#include <algorithm>
#include <utility>

namespace tessadrive {

namespace {

int comNumber(const QString& name) {
    bool ok = false;
    const int number = name.startsWith(u"COM", Qt::CaseInsensitive) ? name.mid(3).toInt(&ok) : 0;
    return ok ? number : 0;
}

NumberedPort comPort(int number, SystemPort port = {}) {
    return {.number = number,
            .device = windowsDeviceName(number),
            .shownName = QStringLiteral("COM%1").arg(number),
            .description = std::move(port.description),
            .link = {},
            .isVirtual = false,
            .usbId = std::move(port.usbId),
            .serialNumber = std::move(port.serialNumber)};
}

} // namespace

PortNumbering PortNumbering::scan(Facts /*facts*/) {
    QList<SystemPort> systemPorts;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        systemPorts.append(systemPortOf(info, info.portName()));
    return fromParts(std::move(systemPorts), {});
}

// Windows has COM numbers, so there is no virtual ports folder.
PortNumbering PortNumbering::fromParts(QList<SystemPort> systemPorts,
                                       const QList<NumberedPort>& /*virtualPorts*/,
                                       QString virtualFolderNote) {
    PortNumbering numbering;
    numbering.virtualFolderNote_ = std::move(virtualFolderNote);
    for (SystemPort& port : systemPorts) {
        if (const int number = comNumber(port.device); number > 0)
            numbering.ports_.append(comPort(number, std::move(port)));
    }
    std::ranges::sort(numbering.ports_, {}, &NumberedPort::number);
    return numbering;
}

std::optional<NumberedPort> PortNumbering::port(int number) const {
    const auto found = std::ranges::find(ports_, number, &NumberedPort::number);
    if (found != ports_.end())
        return *found;
    // Windows names every COM port by its number, listed or not; opening tells whether it exists.
    if (number > 0 && number <= 256)
        return comPort(number);
    return std::nullopt;
}

ResolvedPort PortNumbering::resolved(const NumberedPort& port) {
    return {.numbered = port, .device = port.device, .shownName = port.shownName};
}

QString PortNumbering::whyNotOpened(const ResolvedPort& port, QSerialPort::SerialPortError error,
                                    const QString& systemText) const {
    // A COM number that was not listed opens as any other; only then does Windows tell it is none.
    if (error == QSerialPort::DeviceNotFoundError)
        return noSuchPortSentence(port.numbered.number);
    return port_failures::openRefused(port.numbered.number, port.shownName, false, error,
                                      systemText);
}

QString PortNumbering::refusalOfOpened(const ResolvedPort& /*port*/, PortHandle /*handle*/) {
    return {};
}

} // namespace tessadrive
