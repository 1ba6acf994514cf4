#include "line_readout.h"
#include "posix/line_termios.h"

#include <termios.h>

namespace tessadrive {

namespace {

QSerialPort::DataBits dataBitsOf(unsigned flags) {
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

QSerialPort::Parity parityOf(unsigned flags) {
    if (!(flags & PARENB))
        return QSerialPort::NoParity;
    if (flags & CMSPAR)
        return (flags & PARODD) ? QSerialPort::MarkParity : QSerialPort::SpaceParity;
    return (flags & PARODD) ? QSerialPort::OddParity : QSerialPort::EvenParity;
}

QSerialPort::StopBits stopBitsOf(unsigned flags) {
    // With five data bits the second stop bit is half as long.
    if (!(flags & CSTOPB))
        return QSerialPort::OneStop;
    return (flags & CSIZE) == CS5 ? QSerialPort::OneAndHalfStop : QSerialPort::TwoStop;
}

} // namespace

std::optional<LineSettings> readLineSettings(PortHandle handle) {
    const std::optional<LineTermios> line = readLineTermios(handle);
    if (!line)
        return std::nullopt;
    LineSettings settings;
    settings.baudRate = static_cast<quint32>(line->outputSpeed);
    settings.dataBits = dataBitsOf(line->controlFlags);
    settings.parity = parityOf(line->controlFlags);
    settings.stopBits = stopBitsOf(line->controlFlags);
    return settings;
}

} // namespace tessadrive
