#pragma once

#include <QString>

namespace tessadrive {

// A serial port as the system names and describes it.
struct SystemPort {
    QString device;      // what is opened: /dev/ttyUSB0; on Windows the port's name, COM3
    QString description; // the model the system recorded ("FT232R USB UART"), or empty
};

} // namespace tessadrive
