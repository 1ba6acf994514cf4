/*
 * Builds the sentences about serial ports that the tooltip and the port box's description show. An
 * open port is described from its own state; otherwise the ports are scanned anew, and the wording
 * depends on whether there are none, all fit the list or some are left unlisted.
 */
#include "port_status_text.h"

#include "link/port_numbering.h"
#include "link/serial_port.h"

#include <QCoreApplication>

namespace tessadrive::port_status {

namespace {

// "9600,N,8,1" as people say it: "9600 8N1".
QString spokenSettings(const QString& settings) {
    const QStringList parts = settings.split(QLatin1Char(','));
    // Settings that do not have exactly four parts are shown as they are.
    if (parts.size() != 4)
        return settings;
    // Data bits come before parity here, the reverse of their order in the settings: parts 0, 2,
    // 1, 3 give "9600 8N1".
    return QStringLiteral("%1 %2%3%4").arg(parts[0], parts[2], parts[1], parts[3]);
}

} // namespace

QString portListText() {
    // List and count come from this one scan, so they agree even if a port comes or goes
    // meanwhile.
    const PortNumbering numbering = PortNumbering::scan();
    if (numbering.ports().isEmpty())
        return QCoreApplication::translate("tessadrive::port_status",
                                           "This computer has no serial port.");
    if (numbering.unlistedCount() == 0)
        return QCoreApplication::translate("tessadrive::port_status", "Serial ports: %1")
            .arg(numbering.listText());
    // translate puts the count in for %Ln, choosing the plural form of the language, and leaves %1
    // for arg to fill.
    return QCoreApplication::translate("tessadrive::port_status", "Serial ports: %1, and %Ln more",
                                       nullptr, numbering.unlistedCount())
        .arg(numbering.listText());
}

QString portStatusText(const SerialPort& port) {
    // All three values go into one arg call, so a percent sign in the port's name cannot be taken
    // for a place to fill.
    if (port.portOpen())
        return QCoreApplication::translate("tessadrive::port_status", "Port %1, %2, is open at %3.")
            .arg(QString::number(port.commPort()), port.shownName(),
                 spokenSettings(port.settings()));
    const PortNumbering numbering = PortNumbering::scan();
    if (numbering.ports().isEmpty())
        return QCoreApplication::translate("tessadrive::port_status",
                                           "The port is closed. This computer has no serial port.");
    if (numbering.unlistedCount() == 0)
        return QCoreApplication::translate(
                   "tessadrive::port_status",
                   "The port is closed. Type the number of the serial port to open; the "
                   "serial ports on this computer are: %1.")
            .arg(numbering.listText());
    return QCoreApplication::translate("tessadrive::port_status",
                                       "The port is closed. Type the number of the serial port "
                                       "to open; the serial ports on this computer are: %1, and "
                                       "%Ln more.",
                                       nullptr, numbering.unlistedCount())
        .arg(numbering.listText());
}

} // namespace tessadrive::port_status
