#pragma once

#include <QSerialPortInfo>
#include <QString>

namespace tessadrive {

// A serial port as the system names and describes it.
struct SystemPort {
    QString device;            // what is opened: /dev/ttyUSB0; on Windows the port's name, COM3
    QString description;       // the model the system recorded ("FT232R USB UART"), or empty
    QString usbId = {};        // vendor:product as lsusb writes it, "1a86:7523", or empty
    QString serialNumber = {}; // the USB device's own, or empty
};

// A port as Qt's enumeration tells it, where the system has no quicker source (Windows, macOS).
inline SystemPort systemPortOf(const QSerialPortInfo& info, const QString& device) {
    SystemPort port{device, info.description(), {}, info.serialNumber()};
    if (info.hasVendorIdentifier() && info.hasProductIdentifier())
        port.usbId = QStringLiteral("%1:%2")
                         .arg(info.vendorIdentifier(), 4, 16, QLatin1Char('0'))
                         .arg(info.productIdentifier(), 4, 16, QLatin1Char('0'));
    return port;
}

} // namespace tessadrive
