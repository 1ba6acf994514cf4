#include "line_readout.h"

// termios2 carries the speed as a number, also for speeds without a B constant; its header
// cannot be included together with <termios.h>, so this file uses it alone.
#include <asm/termbits.h>
#include <limits>
#include <sys/ioctl.h>

namespace tessadrive {

namespace {

QSerialPort::DataBits dataBitsOf(tcflag_t flags) {
    switch (flags & CSIZE) {
    case CS5:
        return QSerialPort::Data5;
    case CS6:
        return QSerialPort::Data6;
    case CS7:
        return QSerialPort::Data7;
    default:
        break;
    }
    return QSerialPort::Data8;
}

QSerialPort::Parity parityOf(tcflag_t flags) {
    if (!(flags & PARENB))
        return QSerialPort::NoParity;
    if (flags & CMSPAR)
        return (flags & PARODD) ? QSerialPort::MarkParity : QSerialPort::SpaceParity;
    return (flags & PARODD) ? QSerialPort::OddParity : QSerialPort::EvenParity;
}

QSerialPort::StopBits stopBitsOf(tcflag_t flags) {
    // With five data bits the second stop bit is half as long.
    if (!(flags & CSTOPB))
        return QSerialPort::OneStop;
    return (flags & CSIZE) == CS5 ? QSerialPort::OneAndHalfStop : QSerialPort::TwoStop;
}

} // namespace

std::optional<LineSettings> readLineSettings(PortHandle handle) {
    termios2 line{};
    if (::ioctl(handle, TCGETS2, &line) != 0)
        return std::nullopt;
    LineSettings settings;
    settings.baudRate = line.c_ospeed;
    settings.dataBits = dataBitsOf(line.c_cflag);
    settings.parity = parityOf(line.c_cflag);
    settings.stopBits = stopBitsOf(line.c_cflag);
    return settings;
}

} // namespace tessadrive
