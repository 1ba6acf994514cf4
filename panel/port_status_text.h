#pragma once

#include <QString>

namespace tessadrive {

class SerialPort;
struct NumberedPort;

// What the panel tells about the ports, made afresh each time it is asked for, since ports come
// and go; the texts keep no state of their own. What a screen reader speaks is short and names
// devices as people say them.
namespace port_status {

// "Serial ports: 1 /dev/ttyS0, 2 /dev/pts/0 (virtual port robot)", the list of the "no such
// port" sentence.
QString portListText();

// "virtual robot", "USB serial 0": the device behind a port, said aloud.
QString spokenName(const NumberedPort& port);

// The box's description, one short sentence: what the box is for ("Port to open; none is
// open."), or which port it opened and whether that still works. Its name, "Port No.", comes
// before it, and all of it is heard at each Tab into the box, so it stays short.
QString boxDescription(const SerialPort& port);

// "Port 2 open: virtual robot.", heard after Open.
QString openedSentence(const SerialPort& port);

// "Port closed.", heard after Close.
QString closedSentence();

} // namespace port_status
} // namespace tessadrive
