#pragma once

#include <QSerialPort>
#include <QString>
#include <QtGlobal>
#include <array>

namespace tessadrive {

// The words for parity and stop bits: in the settings text, and as people read them (the names
// are translated in the context of the virtual robot's line report, which shows them).
struct ParityWords {
    QSerialPort::Parity parity;
    char letter;
    const char* name;
};

inline constexpr std::array<ParityWords, 5> parityWords{{
    {QSerialPort::NoParity, 'N', QT_TRANSLATE_NOOP("tessadrive::line_report", "no parity")},
    {QSerialPort::EvenParity, 'E', QT_TRANSLATE_NOOP("tessadrive::line_report", "even parity")},
    {QSerialPort::OddParity, 'O', QT_TRANSLATE_NOOP("tessadrive::line_report", "odd parity")},
    {QSerialPort::MarkParity, 'M', QT_TRANSLATE_NOOP("tessadrive::line_report", "mark parity")},
    {QSerialPort::SpaceParity, 'S', QT_TRANSLATE_NOOP("tessadrive::line_report", "space parity")},
}};

struct StopBitsWords {
    QSerialPort::StopBits stopBits;
    const char* text;
    const char* name;
};

inline constexpr std::array<StopBitsWords, 3> stopBitsWords{{
    {QSerialPort::OneStop, "1", QT_TRANSLATE_NOOP("tessadrive::line_report", "1 stop bit")},
    {QSerialPort::OneAndHalfStop, "1.5",
     QT_TRANSLATE_NOOP("tessadrive::line_report", "1.5 stop bits")},
    {QSerialPort::TwoStop, "2", QT_TRANSLATE_NOOP("tessadrive::line_report", "2 stop bits")},
}};

// The entries for a value; every value of QSerialPort's that parse() gives has one.
const ParityWords& wordsFor(QSerialPort::Parity parity);
const StopBitsWords& wordsFor(QSerialPort::StopBits stopBits);

// The line settings of a serial port in the form "speed,parity,data bits,stop bits", for
// example "9600,N,8,1". Parsed once, checked completely, and applied at the next opening.
struct LineSettings {
    quint32 baudRate = 9600; // as the system keeps it: a line may be set beyond qint32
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
