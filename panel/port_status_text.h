#pragma once

#include <QString>

namespace tessadrive {

class SerialPort;

// What the panel tells about the ports, made afresh each time it is asked for, since ports come
// and go; the texts keep no state of their own.
namespace port_status {

// "Serial ports: 1 /dev/ttyS0, 2 /dev/pts/0 (virtual port robot)", the list of the "no such
// port" sentence.
QString portListText();

// "Port 2, /dev/pts/0, is open at 9600 8N1." while open; while closed, that it is closed and
// the list of ports to choose from.
QString portStatusText(const SerialPort& port);

} // namespace port_status
} // namespace tessadrive
