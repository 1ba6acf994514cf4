#pragma once

#include "system_port.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <functional>
#include <string>
#include <sys/types.h>

namespace tessadrive {

// Fills in what the system knows of the port with the device number `device`: its model, USB
// id and serial number.
using DescribePort = std::function<void(dev_t device, SystemPort& port)>;

// The serial ports Linux has now, as Qt's own list has them: every tty with a device behind it (a
// USB adapter, a UART), and the Bluetooth (rfcomm), null-modem (tnt) and gadget (ttyGS) lines,
// which have none; without the placeholders the numbering leaves out (isSerialPlaceholder); in
// the order sysfs lists them. Each is described by `describe`, by default from udev.
//
// Read straight from sysfs, at every call: Qt asks udev about each of the system's dozens of
// consoles and terminals, thousands of system calls at every Open, to find the few that are
// serial ports. Here two folder listings tell the ttys with a device behind them from the
// consoles and terminals, and only the ports are looked up further. Unlike Qt, a serial8250 UART
// that this user may not open is listed (its hardware is told by its type, not by opening it), so
// that opening it can say what the user lacks.
QList<SystemPort> linuxSystemPorts(const QString& sysfs = QStringLiteral("/sys"),
                                   const DescribePort& describe = {});

// Linux lists serial-core placeholders (ttyS ports with no hardware) whose type reads 0.
// `sysClassTty` is an open /sys/class/tty, or the folder's path.
bool isSerialPlaceholderIn(int sysClassTty, const std::string& ttyName);
bool isSerialPlaceholder(const QString& ttyName, const QString& sysClassTty = "/sys/class/tty");

// What udev knows of the device, through libudev (udev's own files are its private business).
void describeFromUdev(dev_t device, SystemPort& port);

// A text as udev encodes it for its *_ENC properties: UTF-8, with \xNN for blanks and bytes it
// deems unsafe.
QString udevText(QByteArrayView encoded);

} // namespace tessadrive
