#include "line_report.h"

namespace tessadrive {

namespace {

QString parityName(QSerialPort::Parity parity) {
    switch (parity) {
    case QSerialPort::EvenParity:
        return QStringLiteral("even parity");
    case QSerialPort::OddParity:
        return QStringLiteral("odd parity");
    case QSerialPort::MarkParity:
        return QStringLiteral("mark parity");
    case QSerialPort::SpaceParity:
        return QStringLiteral("space parity");
    case QSerialPort::NoParity:
        break;
    }
    return QStringLiteral("no parity");
}

QString stopBitsName(QSerialPort::StopBits stopBits) {
    switch (stopBits) {
    case QSerialPort::OneAndHalfStop:
        return QStringLiteral("1.5 stop bits");
    case QSerialPort::TwoStop:
        return QStringLiteral("2 stop bits");
    case QSerialPort::OneStop:
        break;
    }
    return QStringLiteral("1 stop bit");
}

} // namespace

QString lineDescription(const LineSettings& settings) {
    return QStringLiteral("%1 bit/s, %2 data bits, %3, %4")
        .arg(settings.baudRate)
        .arg(static_cast<int>(settings.dataBits))
        .arg(parityName(settings.parity), stopBitsName(settings.stopBits));
}

bool suitsRobot(const LineSettings& settings) {
    // The defaults are the robot's line, 9600 8N1.
    return settings == LineSettings{};
}

QString lineWarning(const LineSettings& settings) {
    if (suitsRobot(settings))
        return {};
    return QStringLiteral("Warning: the line is set to %1; a real robot reads 9600 8N1 and would "
                          "see garbage.")
        .arg(lineDescription(settings));
}

QString lineNews(const LineSettings& settings) {
    if (!suitsRobot(settings))
        return lineWarning(settings);
    return QStringLiteral("Line set to %1").arg(lineDescription(settings));
}

} // namespace tessadrive
