#pragma once

#include <QString>

namespace tessadrive {

// One port as the user counts it: the number typed into the box and the device behind it.
struct NumberedPort {
    int number = 0;
    QString device;      // what is opened: /dev/ttyUSB0, \\.\COM3, or the device a link points to
    QString shownName;   // what the user recognises: /dev/ttyUSB0, COM3, or the link's path
    QString description; // "FT232R USB UART", "virtual port robot", or empty
    QString link;        // for a virtual port, the link in the virtual ports folder
    bool isVirtual = false;
    QString usbId = {};        // as the system told (SystemPort), or empty
    QString serialNumber = {}; // as the system told (SystemPort), or empty
};

} // namespace tessadrive
