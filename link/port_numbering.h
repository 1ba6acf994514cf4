#pragma once

#include "numbered_port.h"
#include "port_handle.h"
#include "system_port.h"

#include <QList>
#include <QSerialPort>
#include <QString>
#include <optional>

namespace tessadrive {

// A port number made ready to open.
struct ResolvedPort {
    NumberedPort numbered;
    QString device;    // what the serial port opens: a virtual port's link resolved to its device,
                       // so that the lock file is named after the device
    QString shownName; // what every sentence about the port names
};

// How port numbers map to devices, the same for the panel, the tests and every tool.
//
// On Windows port n is COMn. Linux and macOS have no such numbers, so the ports are counted
// afresh at each scan: first the serial ports the system reports, in natural order of their
// device paths, then the links in the user's virtual ports folder, in natural order of their
// names. Any other number is not a port.
class PortNumbering {
public:
    // What a scan asks the system besides the ports' numbers: each system port's model, and the
    // device each virtual port's link leads to.
    enum class Facts { Described, DevicesOnly };

    // The ports of this computer as they are now. An Open needs only the numbers and the system
    // ports' devices: asking udev for each port's model would slow every Open, the link it opens
    // is resolved once its offer is checked, and a sentence that lists the ports scans again for
    // them.
    static PortNumbering scan(Facts facts = Facts::Described);

    // The numbering of given system ports and virtual port links.
    static PortNumbering fromParts(QList<SystemPort> systemPorts,
                                   const QList<NumberedPort>& virtualPorts,
                                   QString virtualFolderNote = {});

    const QList<NumberedPort>& ports() const { return ports_; }
    std::optional<NumberedPort> port(int number) const;

    // The number a virtual port's link has, or 0 when it is none of them.
    int numberOf(const QString& link) const;

    // The device to open for `number` and the name to show. Throws Failure for a number that is
    // no port (the sentence lists those there are) and for a link that leads to no device.
    ResolvedPort resolve(int number) const;

    // Why `port` did not open, in one sentence.
    QString whyNotOpened(const ResolvedPort& port, QSerialPort::SerialPortError error,
                         const QString& systemText) const;

    // Why the device just opened for `port` must not be written to, or empty. Asked of the open
    // handle before anything is written, so that a link swapped since resolve() cannot slip
    // through.
    static QString refusalOfOpened(const ResolvedPort& port, PortHandle handle);

    // "There is no port 4. The serial ports on this computer are: 1 /dev/ttyUSB0 (...)."
    QString noSuchPortSentence(int number) const;

    // "1 /dev/ttyUSB0 (FT232R USB UART), 2 ..." or empty: the first screenful of ports and how
    // many more there are, the list every text that offers the ports to choose from shows.
    QString listText() const;

    // Why the virtual ports folder was not used, or empty.
    const QString& virtualFolderNote() const { return virtualFolderNote_; }

private:
    // What resolve() makes of a port that is there; as each platform opens its ports.
    static ResolvedPort resolved(const NumberedPort& port);

    QList<NumberedPort> ports_;
    QString virtualFolderNote_;
    bool described_ = true;
};

// The device Windows opens for COMn; the \\.\ prefix makes COM10 and above work.
QString windowsDeviceName(int number);

} // namespace tessadrive
