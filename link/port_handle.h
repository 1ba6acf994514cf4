#pragma once

#include <QSerialPort>
#include <utility>

namespace tessadrive {

// What QSerialPort::handle() gives: a descriptor on POSIX, a HANDLE on Windows.
using PortHandle = decltype(std::declval<const QSerialPort&>().handle());

} // namespace tessadrive
