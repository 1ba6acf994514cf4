#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace tessadrive {

// One port as the user counts it: the number typed into the box and the device behind it.
struct NumberedPort {
    int number = 0;
    QString device;      // what is opened: /dev/ttyUSB0, \\.\COM3, or the device a link points to
    QString shownName;   // what the user recognises: /dev/ttyUSB0, COM3, or the link's path
    QString description; // "FT232R USB UART", "virtual port robot", or empty
    QString link;        // for a virtual port, the link in the virtual ports folder
    bool isVirtual = false;
};

// How port numbers map to devices, the same for the panel, the tests and every tool.
//
// On Windows port n is COMn. Linux and macOS have no such numbers, so the ports are counted
// afresh at each scan: first the serial ports the system reports, in natural order of their
// device paths, then the links in the user's virtual ports folder, in natural order of their
// names. Any other number is not a port.
class PortNumbering {
public:
    // The ports of this computer as they are now.
    static PortNumbering scan();

    // The numbering of given system ports (device path and description) and virtual port links.
    static PortNumbering fromParts(QList<std::pair<QString, QString>> systemPorts,
                                   const QList<NumberedPort>& virtualPorts,
                                   QString virtualFolderNote = {});

    const QList<NumberedPort>& ports() const { return ports_; }
    std::optional<NumberedPort> port(int number) const;

    // "There is no port 4. The serial ports on this computer are: 1 /dev/ttyUSB0 (...)."
    QString noSuchPortSentence(int number) const;

    // "1 /dev/ttyUSB0 (FT232R USB UART), 2 ..." or empty: the first screenful of ports, the
    // list every text that offers the ports to choose from shows.
    QString listText() const;
    // How many ports there are past those listText() names.
    int unlistedCount() const;

    // Why the virtual ports folder was not used, or empty.
    const QString& virtualFolderNote() const { return virtualFolderNote_; }

private:
    QList<NumberedPort> ports_;
    QString virtualFolderNote_;
};

// The device Windows opens for COMn; the \\.\ prefix makes COM10 and above work.
QString windowsDeviceName(int number);

// Linux lists serial-core placeholders (ttyS ports with no hardware) whose type reads 0.
bool isSerialPlaceholder(const QString& ttyName, const QString& sysClassTty = "/sys/class/tty");

} // namespace tessadrive
