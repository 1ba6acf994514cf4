#include "port_status_text.h"

#include "link/port_numbering.h"
#include "link/serial_port.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

namespace tessadrive::port_status {

QString portListText() {
    const PortNumbering numbering = PortNumbering::scan();
    if (numbering.ports().isEmpty())
        return QCoreApplication::translate("tessadrive::port_status",
                                           "This computer has no serial port.");
    return QCoreApplication::translate("tessadrive::port_status", "Serial ports: %1")
        .arg(numbering.listText());
}

QString spokenName(const NumberedPort& port) {
    if (port.isVirtual) {
        // "virtual-robot" is said "virtual robot", "robot" "virtual robot" too.
        QString name = QFileInfo(port.link).fileName();
        name.replace(QLatin1Char('-'), QLatin1Char(' '))
            .replace(QLatin1Char('_'), QLatin1Char(' '));
        if (name.startsWith(QLatin1String("virtual"), Qt::CaseInsensitive))
            return name;
        return QCoreApplication::translate("tessadrive::port_status", "virtual %1").arg(name);
    }
    // A path read aloud is a string of slashes; the kinds of Linux devices have names people use.
    static const QRegularExpression linuxDevice(
        QStringLiteral("^/dev/(ttyUSB|ttyACM|ttyS|rfcomm)(\\d+)$"));
    const QRegularExpressionMatch match = linuxDevice.match(port.shownName);
    if (!match.hasMatch())
        return QFileInfo(port.shownName).fileName();
    const QString kind = match.captured(1);
    const QString number = match.captured(2);
    if (kind == QLatin1String("ttyUSB"))
        return QCoreApplication::translate("tessadrive::port_status", "USB serial %1").arg(number);
    if (kind == QLatin1String("ttyACM"))
        return QCoreApplication::translate("tessadrive::port_status", "USB modem %1").arg(number);
    if (kind == QLatin1String("rfcomm"))
        return QCoreApplication::translate("tessadrive::port_status", "Bluetooth serial %1")
            .arg(number);
    return QCoreApplication::translate("tessadrive::port_status", "serial line %1").arg(number);
}

QString boxDescription(const SerialPort& port) {
    if (port.deviceLost())
        return QCoreApplication::translate("tessadrive::port_status",
                                           "Port %1 went away: connect it, then close and open it.")
            .arg(port.commPort());
    if (port.portOpen())
        return QCoreApplication::translate("tessadrive::port_status", "Port %1 is open: %2.")
            .arg(QString::number(port.commPort()), spokenName(port.openedPort()));
    return QCoreApplication::translate("tessadrive::port_status", "Port to open; none is open.");
}

QString openedSentence(const SerialPort& port) {
    return QCoreApplication::translate("tessadrive::port_status", "Port %1 open: %2.")
        .arg(QString::number(port.commPort()), spokenName(port.openedPort()));
}

QString closedSentence() {
    return QCoreApplication::translate("tessadrive::port_status", "Port closed.");
}

} // namespace tessadrive::port_status
