#pragma once

#include "link/port_numbering.h"

#include <QList>
#include <QString>

namespace tessadrive {

// One line of the port list printed on the command line: a numbered port and what the system
// tells about its device.
struct PortTableRow {
    int number = 0;
    QString device;       // as the user knows it: /dev/ttyUSB0, COM3, or a virtual port's link
    QString description;  // "USB-Serial CH340", "virtual port robot", or empty
    QString usbId;        // vendor:product as lsusb writes it, "1a86:7523", or empty
    QString serialNumber; // the USB device's own, or empty
    QString stableName;   // the device's link in the stable names folder, or empty
};

// Where udev links each USB serial device under a name made of its maker, model and serial
// number, which does not change when other devices come and go.
inline constexpr auto stableNamesFolder = "/dev/serial/by-id";

// The ports of `numbering`, in its order, with what the system tells about each device.
QList<PortTableRow>
portTableRows(const PortNumbering& numbering,
              const QString& namesFolder = QString::fromLatin1(stableNamesFolder));

// The link in `namesFolder` that leads to `device`, or empty.
QString stableNameOf(const QString& device, const QString& namesFolder);

// The rows as aligned columns under a heading, one line each; columns that are empty in every
// row are left out. Control characters in the names are written as escapes (\n, \u001b), as the
// window shows them.
QString portTableText(const QList<PortTableRow>& rows);

} // namespace tessadrive
