#include "port_failures.h"

#include "device_access.h"
#include "device_holders.h"
#include "sentence_number.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

namespace tessadrive::port_failures {

namespace {

// Has to equal the context written out in the QT_TRANSLATE_NOOP marks below: the sentences marked
// there are looked up under this name at run time, and another spelling would leave them
// untranslated.
constexpr const char* context = "tessadrive::port_failures";

// Membership of these gives access to serial lines only; a group such as "tty" would open every
// user's terminal to this one.
bool isSerialDeviceGroup(const QString& group) {
    // The names compare exactly. An empty group, which deviceGroup gives when it finds none, is
    // not in the list and so leads to no advice about joining.
    static const QStringList groups{QStringLiteral("dialout"), QStringLiteral("uucp"),
                                    QStringLiteral("serial"), QStringLiteral("plugdev")};
    return groups.contains(group);
}

bool isSomeonesTerminal(const QString& device) {
#ifdef Q_OS_UNIX
    const TerminalKind kind = terminalKindOfPath(device);
    return kind == TerminalKind::PseudoTerminalSlave || kind == TerminalKind::Console ||
           kind == TerminalKind::ControllingTerminal;
#else
    Q_UNUSED(device);
    return false;
#endif
}

QString permissionDenied(int number, const QString& device) {
    const QString group = deviceGroup(device);
    if (isSerialDeviceGroup(group))
        return QCoreApplication::translate(
                   "tessadrive::port_failures",
                   "You may not open port %1 (%2): it belongs to the group \"%3\". Join it with "
                   "\"sudo usermod -aG %3 $USER\", then log out and in again.")
            .arg(QString::number(number), device, group);
    if (isSomeonesTerminal(device))
        return QCoreApplication::translate(
                   "tessadrive::port_failures",
                   "You may not open port %1 (%2): it is another user's terminal, not a serial "
                   "port. Type the number of your robot's port instead.")
            .arg(QString::number(number), device);
    return QCoreApplication::translate("tessadrive::port_failures",
                                       "You may not open port %1 (%2): ask the computer's "
                                       "administrator for access to the device.")
        .arg(QString::number(number), device);
}

// The exclusive flag of a pseudo-terminal outlives a program killed while it held it, because the
// program that offers it keeps the device itself open, and then only root may open it. A real
// port's flag goes with its last close: busy with no holder in sight means a holder this user may
// not see, another user's program.
QString busyWithNoHolderInSight(int number, const QString& device, bool isVirtual) {
    return (isVirtual ? QCoreApplication::translate(
                            "tessadrive::port_failures",
                            "Port %1 (%2) is still marked for exclusive use by a program that has "
                            "ended, and no program has it open: restart the program that offers "
                            "the port, then click Open again.")
                      : QCoreApplication::translate(
                            "tessadrive::port_failures",
                            "Port %1 (%2) is in use by a program you cannot see, most likely "
                            "another user's: ask that user or the computer's administrator to "
                            "close it, then click Open again."))
        .arg(QString::number(number), device);
}

bool hasOtherUsers(const QString& device) {
#ifdef Q_OS_UNIX
    return heldByAnotherProcess(device);
#else
    Q_UNUSED(device);
    return true;
#endif
}

QString locked(int number, const QString& device, const QString& lockFile) {
    const auto holder = lockHolder(lockFile);
    if (holder && holder->running) {
        const QString who =
            holder->program.isEmpty()
                ? QCoreApplication::translate("tessadrive::port_failures", "process %1")
                      .arg(holder->pid)
                : QCoreApplication::translate("tessadrive::port_failures", "%1, process %2")
                      .arg(holder->program, QString::number(holder->pid));
        return QCoreApplication::translate("tessadrive::port_failures",
                                           "Port %1 (%2) is in use by another program (%3): close "
                                           "it, then click Open again.")
            .arg(QString::number(number), device, who);
    }
    if (holder)
        return QCoreApplication::translate(
                   "tessadrive::port_failures",
                   "Port %1 (%2) is locked by a program that has ended and left its lock file %3 "
                   "behind: remove that file (\"sudo rm %3\"), then click Open again.")
            .arg(QString::number(number), device, lockFile);
    return QCoreApplication::translate("tessadrive::port_failures",
                                       "Port %1 (%2) is in use by another program, or a lock file "
                                       "%3 was left behind by one that ended: close the other "
                                       "program or remove that file, then click Open again.")
        .arg(QString::number(number), device, lockFile);
}

} // namespace

QString openRefused(int number, const QString& device, bool isVirtual,
                    QSerialPort::SerialPortError error, const QString& systemText) {
    switch (error) {
    case QSerialPort::DeviceNotFoundError:
        return QCoreApplication::translate(
                   "tessadrive::port_failures",
                   "Port %1 (%2) is not there any more: connect the device again, then click Open.")
            .arg(QString::number(number), device);
    case QSerialPort::PermissionError:
        if (writeDenied(device))
            return permissionDenied(number, device);
        // Qt's words for this are translated in some languages: the lock file itself tells. Qt
        // takes its lock file before it opens the device and removes it when the opening fails,
        // so a lock file after a refused opening is another program's.
        if (const QString lockFile = lockFilePath(device);
            !lockFile.isEmpty() && QFileInfo::exists(lockFile))
            return locked(number, device, lockFile);
        if (!hasOtherUsers(device))
            return busyWithNoHolderInSight(number, device, isVirtual);
        return QCoreApplication::translate(
                   "tessadrive::port_failures",
                   "Port %1 (%2) is in use by another program: close it, then click Open again.")
            .arg(QString::number(number), device);
    default:
        break;
    }
    return QCoreApplication::translate("tessadrive::port_failures",
                                       "Port %1 (%2) could not be opened: %3.")
        .arg(QString::number(number), device, systemText);
}

QString settingsRefused(int number, const QString& device, const QString& settings,
                        const QString& kept) {
    return QCoreApplication::translate(
               "tessadrive::port_failures",
               "Port %1 (%2) did not take the line settings %3: it works at %4, so the device "
               "cannot work at the settings asked for.")
        .arg(QString::number(number), device, settings, kept);
}

QString offeredDeviceMissing(int number, const QString& link) {
    return QCoreApplication::translate(
               "tessadrive::port_failures",
               "Port %1 (%2) is still offered, but its link leads to a device that is not there: "
               "restart the program that offers it, or choose another port.")
        .arg(QString::number(number), link);
}

QString linkToNoDevice(int number, const QString& device, NotADevice kind) {
    // Whole sentences: the words for a file, a folder and the like take different forms from
    // language to language.
    const char* sentence = nullptr;
    switch (kind) {
    case NotADevice::RegularFile:
        sentence =
            QT_TRANSLATE_NOOP("tessadrive::port_failures",
                              "Port %1 (%2) is not a serial port: its link points to a regular "
                              "file. Remove the link, or point it at a terminal device.");
        break;
    case NotADevice::Folder:
        sentence = QT_TRANSLATE_NOOP("tessadrive::port_failures",
                                     "Port %1 (%2) is not a serial port: its link points to a "
                                     "folder. Remove the link, or point it at a terminal device.");
        break;
    case NotADevice::Pipe:
        sentence = QT_TRANSLATE_NOOP("tessadrive::port_failures",
                                     "Port %1 (%2) is not a serial port: its link points to a "
                                     "pipe. Remove the link, or point it at a terminal device.");
        break;
    case NotADevice::Socket:
        sentence = QT_TRANSLATE_NOOP("tessadrive::port_failures",
                                     "Port %1 (%2) is not a serial port: its link points to a "
                                     "socket. Remove the link, or point it at a terminal device.");
        break;
    case NotADevice::BlockDevice:
        sentence =
            QT_TRANSLATE_NOOP("tessadrive::port_failures",
                              "Port %1 (%2) is not a serial port: its link points to a block "
                              "device. Remove the link, or point it at a terminal device.");
        break;
    case NotADevice::Other:
        sentence = QT_TRANSLATE_NOOP(
            "tessadrive::port_failures",
            "Port %1 (%2) is not a serial port: its link points to something that is not a device. "
            "Remove the link, or point it at a terminal device.");
        break;
    }
    return QCoreApplication::translate(context, sentence).arg(QString::number(number), device);
}

QString notATerminal(int number, const QString& device) {
    return QCoreApplication::translate(
               "tessadrive::port_failures",
               "Port %1 (%2) is not a serial port: its link points to a device that is not a "
               "terminal. Remove the link, or point it at a terminal device.")
        .arg(QString::number(number), device);
}

QString notAnOfferedTerminal(int number, const QString& device, TerminalKind kind) {
    const char* text = nullptr;
    switch (kind) {
    case TerminalKind::ControllingTerminal:
        text = QT_TRANSLATE_NOOP("tessadrive::port_failures",
                                 "Port %1 (%2) is not a serial port: its link points to /dev/tty, "
                                 "the terminal of whichever program opens it. Remove the link, or "
                                 "point it at the device that a robot program offers.");
        break;
    case TerminalKind::PseudoTerminalMaster:
        text = QT_TRANSLATE_NOOP(
            "tessadrive::port_failures",
            "Port %1 (%2) is not a serial port: its link points to /dev/ptmx, which makes a new "
            "pseudo-terminal that nothing reads. Point the link at the device that a robot program "
            "offers, such as /dev/pts/3.");
        break;
    default:
        text = QT_TRANSLATE_NOOP("tessadrive::port_failures",
                                 "Port %1 (%2) is not a serial port: its link points to a console, "
                                 "a terminal where people log in. Remove the link, or point it at "
                                 "the device that a robot program offers.");
        break;
    }
    return QCoreApplication::translate(context, text).arg(QString::number(number), device);
}

QString offerEnded(int number, const QString& link) {
    return QCoreApplication::translate(
               "tessadrive::port_failures",
               "Port %1 (%2) is not offered any more: the program that offered it has ended "
               "and left its link behind. Remove the link %2, or start that program again.")
        .arg(QString::number(number), link);
}

QString linkUnresolved(int number, const QString& link, bool loop) {
    return (loop ? QCoreApplication::translate(
                       "tessadrive::port_failures",
                       "Port %1 (%2) is not a serial port: its link leads into a loop of links. "
                       "Remove the link, or point it at the device that a robot program offers.")
                 : QCoreApplication::translate(
                       "tessadrive::port_failures",
                       "Port %1 (%2) cannot be used: its link leads through a folder you may not "
                       "enter. Point the link at a device you may use, or ask the computer's "
                       "administrator for access to that folder."))
        .arg(QString::number(number), link);
}

// The folder to repair is passed separately because it need not be the ports folder itself: a
// closed parent blocks reading just as well. The chmod command names blocking, since changing the
// other folder would not help.
QString portsFolderUnreadable(const QString& folder, const QString& blocking) {
    return QCoreApplication::translate(
               "tessadrive::port_failures",
               "The virtual ports folder %1 cannot be read, so none of its ports are counted: "
               "make %2 yours to read with \"chmod 700 %2\".")
        .arg(folder, blocking);
}

QString deviceLost(int number, const QString& device) {
    return QCoreApplication::translate(
               "tessadrive::port_failures",
               "Port %1 (%2) went away while it was open: the cable was unplugged or the program "
               "behind it ended. Connect it again, then click Close and Open.")
        .arg(QString::number(number), device);
}

QString notTakenInTime(int number, const QString& device, const QString& text, int milliseconds) {
    // Discarding what was not taken flushes the line's queue too: stale commands must not move the
    // robot later, and the user must know they are gone.
    return QCoreApplication::translate(
               "tessadrive::port_failures",
               "Port %1 (%2) did not take the command \"%3\" within %4 ms, so it was not sent, and "
               "any earlier commands still waiting on the line were dropped with it, so that none "
               "arrives late: the device is not reading. Check the robot, then try again.")
        .arg(QString::number(number), device, text, sentenceNumber(milliseconds));
}

// Gives the number alone, as without an open port there may be no device to name.
QString notOpen(int number) {
    return QCoreApplication::translate("tessadrive::port_failures",
                                       "Port %1 is not open: click Open first.")
        .arg(number);
}

QString alreadyOpen(int number, const QString& device) {
    return QCoreApplication::translate("tessadrive::port_failures", "Port %1 (%2) is already open.")
        .arg(QString::number(number), device);
}

// Only words the refusal; the caller has to find out that the port is open. The same holds for
// portChangeWhileOpen.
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

// The argument is a single UTF-16 unit and goes between the quotes as it stands. Whether it fits
// into one byte is decided by the caller.
QString notOneByte(QChar character) {
    return QCoreApplication::translate("tessadrive::port_failures",
                                       "The character \"%1\" cannot be sent as one byte.")
        .arg(character);
}

} // namespace tessadrive::port_failures
