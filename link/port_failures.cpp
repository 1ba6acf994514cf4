#include "port_failures.h"

#include "device_access.h"
#include "sentence_number.h"

#include <QCoreApplication>

namespace tessadrive::port_failures {

namespace {

QString port(int number, const QString& device) {
    //: Stands as %1 inside the sentences of this context: the port number, then its device.
    return QCoreApplication::translate("tessadrive::port_failures", "port %1 (%2)")
        .arg(number)
        .arg(device);
}

QString capitalised(QString text) {
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

QString permissionDenied(int number, const QString& device) {
    const QString group = deviceGroup(device);
    if (group.isEmpty() || group == u"root")
        return QCoreApplication::translate(
                   "tessadrive::port_failures",
                   "You may not open %1: ask the computer's administrator for access "
                   "to the device.")
            .arg(port(number, device));
    return QCoreApplication::translate(
               "tessadrive::port_failures",
               "You may not open %1: it belongs to the group \"%2\". Join it with "
               "\"sudo usermod -aG %2 $USER\", then log out and in again.")
        .arg(port(number, device), group);
}

QString locked(int number, const QString& device) {
    const QString lockFile = lockFilePath(device);
    const auto holder = lockHolder(lockFile);
    if (holder && holder->running) {
        const QString who =
            holder->program.isEmpty()
                ? QCoreApplication::translate("tessadrive::port_failures", "process %1")
                      .arg(holder->pid)
                : QCoreApplication::translate("tessadrive::port_failures", "%1, process %2")
                      .arg(holder->program)
                      .arg(holder->pid);
        return QCoreApplication::translate(
                   "tessadrive::port_failures",
                   "%1 is in use by another program (%2): close it, then click Open "
                   "again.")
            .arg(capitalised(port(number, device)), who);
    }
    if (holder)
        return QCoreApplication::translate(
                   "tessadrive::port_failures",
                   "%1 is locked by a program that has ended and left its lock file "
                   "%2 behind: remove that file (\"sudo rm %2\"), then click Open again.")
            .arg(capitalised(port(number, device)), lockFile);
    return QCoreApplication::translate(
               "tessadrive::port_failures",
               "%1 is in use by another program, or a lock file %2 was left behind by "
               "one that ended: close the other program or remove that file, then "
               "click Open again.")
        .arg(capitalised(port(number, device)), lockFile);
}

} // namespace

QString openRefused(int number, const QString& device, QSerialPort::SerialPortError error,
                    const QString& systemText) {
    switch (error) {
    case QSerialPort::DeviceNotFoundError:
        return QCoreApplication::translate(
                   "tessadrive::port_failures",
                   "%1 is not there any more: connect the device again, then click "
                   "Open.")
            .arg(capitalised(port(number, device)));
    case QSerialPort::PermissionError:
        if (writeDenied(device))
            return permissionDenied(number, device);
        if (systemText.contains(u"locking"))
            return locked(number, device);
        return QCoreApplication::translate(
                   "tessadrive::port_failures",
                   "%1 is in use by another program: close it, then click Open again.")
            .arg(capitalised(port(number, device)));
    default:
        break;
    }
    return QCoreApplication::translate("tessadrive::port_failures", "%1 could not be opened: %2.")
        .arg(capitalised(port(number, device)), systemText);
}

QString settingsRefused(int number, const QString& device, const QString& settings,
                        const QString& systemText) {
    return QCoreApplication::translate(
               "tessadrive::port_failures",
               "%1 refused the line settings %2 (%3): the device cannot work at them.")
        .arg(capitalised(port(number, device)), settings, systemText);
}

QString notATerminal(int number, const QString& device) {
    return QCoreApplication::translate(
               "tessadrive::port_failures",
               "%1 is not a serial port: its link points to a device that is not a "
               "terminal. Remove the link, or point it at a terminal device.")
        .arg(capitalised(port(number, device)));
}

QString deviceLost(int number, const QString& device) {
    return QCoreApplication::translate(
               "tessadrive::port_failures",
               "%1 went away while it was open: the cable was unplugged or the program "
               "behind it ended. Connect it again, then click Close and Open.")
        .arg(capitalised(port(number, device)));
}

QString notTakenInTime(int number, const QString& device, const QString& text, int milliseconds) {
    return QCoreApplication::translate(
               "tessadrive::port_failures",
               "%1 did not take the command \"%2\" within %3 ms, so it was not sent: "
               "the device is not reading. Check the robot, then try again.")
        .arg(capitalised(port(number, device)), text, sentenceNumber(milliseconds));
}

QString notOpen(int number) {
    return QCoreApplication::translate("tessadrive::port_failures",
                                       "Port %1 is not open: click Open first.")
        .arg(number);
}

QString alreadyOpen(int number, const QString& device) {
    return QCoreApplication::translate("tessadrive::port_failures", "%1 is already open.")
        .arg(capitalised(port(number, device)));
}

QString settingsChangeWhileOpen(int number) {
    return QCoreApplication::translate(
               "tessadrive::port_failures",
               "The line settings cannot change while port %1 is open: click Close first.")
        .arg(number);
}

QString portChangeWhileOpen(int number) {
    return QCoreApplication::translate(
               "tessadrive::port_failures",
               "The port number cannot change while port %1 is open: click Close first.")
        .arg(number);
}

QString notOneByte(QChar character) {
    return QCoreApplication::translate("tessadrive::port_failures",
                                       "The character \"%1\" cannot be sent as one byte.")
        .arg(character);
}

} // namespace tessadrive::port_failures
