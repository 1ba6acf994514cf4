#pragma once

#include <QSerialPort>
#include <QString>

namespace tessadrive {

// The line settings of a serial port in the form "speed,parity,data bits,stop bits", for
// example "9600,N,8,1". Parsed once, checked completely, and applied at the next opening.
struct LineSettings {
    qint32 baudRate = 9600;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::DataBits dataBits = QSerialPort::Data8;
    QSerialPort::StopBits stopBits = QSerialPort::OneStop;

    // Throws Failure with a sentence that quotes the text when it does not fit the form.
    static LineSettings parse(const QString& text);

    // The canonical text form, which parse() reads back to the same settings.
    QString toString() const;

    friend bool operator==(const LineSettings&, const LineSettings&) = default;
};

} // namespace tessadrive
