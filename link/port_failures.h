#pragma once

#include "terminal_kind.h"

#include <QSerialPort>
#include <QString>

namespace tessadrive {

// The sentences of the serial component's failures: each names the port number and the device,
// says what happened and, where it can, what to do.
namespace port_failures {

QString openRefused(int number, const QString& device, bool isVirtual,
                    QSerialPort::SerialPortError error, const QString& systemText);
QString settingsRefused(int number, const QString& device, const QString& settings,
                        const QString& kept);
QString notATerminal(int number, const QString& device);
// A virtual port whose device is a terminal of the wrong kind: /dev/tty, /dev/ptmx, a console.
QString notAnOfferedTerminal(int number, const QString& device, TerminalKind kind);
// A virtual port's link whose lock nobody holds: the program that offered it has ended.
QString offerEnded(int number, const QString& link);
// A virtual port's link that leads nowhere the panel may follow.
QString linkUnresolved(int number, const QString& link, bool loop);
// A virtual port's link, still offered, whose device is not there: the program behind it runs on.
QString offeredDeviceMissing(int number, const QString& link);
// What a virtual port's link may lead to that is no device.
enum class NotADevice { RegularFile, Folder, Pipe, Socket, BlockDevice, Other };
QString linkToNoDevice(int number, const QString& device, NotADevice kind);
// Why the links of the virtual ports folder could not be read; `blocking` is the folder to open up.
QString portsFolderUnreadable(const QString& folder, const QString& blocking);
QString deviceLost(int number, const QString& device);
QString notTakenInTime(int number, const QString& device, const QString& text, int milliseconds);
QString notOpen(int number);
QString alreadyOpen(int number, const QString& device);
QString settingsChangeWhileOpen(int number);
QString portChangeWhileOpen(int number);
QString notOneByte(QChar character);

} // namespace port_failures

} // namespace tessadrive
