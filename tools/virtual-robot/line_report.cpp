#include "line_report.h"

#include <QCoreApplication>

namespace tessadrive {

namespace {

QString parityName(QSerialPort::Parity parity) {
    switch (parity) {
    case QSerialPort::EvenParity:
        return QCoreApplication::translate("tessadrive::line_report", "even parity");
    case QSerialPort::OddParity:
        return QCoreApplication::translate("tessadrive::line_report", "odd parity");
    case QSerialPort::MarkParity:
        return QCoreApplication::translate("tessadrive::line_report", "mark parity");
    case QSerialPort::SpaceParity:
        return QCoreApplication::translate("tessadrive::line_report", "space parity");
    case QSerialPort::NoParity:
        break;
    }
    return QCoreApplication::translate("tessadrive::line_report", "no parity");
}

QString stopBitsName(QSerialPort::StopBits stopBits) {
    switch (stopBits) {
    case QSerialPort::OneAndHalfStop:
        return QCoreApplication::translate("tessadrive::line_report", "1.5 stop bits");
    case QSerialPort::TwoStop:
        return QCoreApplication::translate("tessadrive::line_report", "2 stop bits");
    case QSerialPort::OneStop:
        break;
    }
    return QCoreApplication::translate("tessadrive::line_report", "1 stop bit");
}

} // namespace

QString lineDescription(const LineSettings& settings) {
    return QCoreApplication::translate("tessadrive::line_report", "%1 bit/s, %2 data bits, %3, %4")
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
    return QCoreApplication::translate(
               "tessadrive::line_report",
               "Warning: the line is set to %1; a real robot reads 9600 8N1 and would "
               "see garbage.")
        .arg(lineDescription(settings));
}

QString lineNews(const LineSettings& settings) {
    if (!suitsRobot(settings))
        return lineWarning(settings);
    return QCoreApplication::translate("tessadrive::line_report", "Line set to %1")
        .arg(lineDescription(settings));
}

} // namespace tessadrive
