#include "line_settings.h"

#include "failure.h"
#include "sentence_number.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace tessadrive {

namespace {

constexpr quint32 maximumBaudRate = 100'000'000;

// Since this never returns, the parsers can end with a call to it and need no return value for bad
// input. It quotes the whole text, while the reason names the single field.
[[noreturn]] void refuse(const QString& text, const QString& why) {
    throw Failure(QCoreApplication::translate(
                      "tessadrive::line_settings",
                      "The line settings \"%1\" are not valid: %2. They are written as "
                      "speed, parity, data bits and stop bits, for example \"9600,N,8,1\".")
                      .arg(text, why));
}

bool isPlainDigits(const QString& field) {
    return !field.isEmpty() &&
           std::ranges::all_of(field, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

quint32 parseBaudRate(const QString& text, const QString& field) {
    bool ok = false;
    const qint64 value = field.toLongLong(&ok);
    if (!isPlainDigits(field) || !ok || value <= 0 || value > maximumBaudRate)
        refuse(text, QCoreApplication::translate(
                         "tessadrive::line_settings",
                         "the speed \"%1\" is not a whole number of bits per second "
                         "between 1 and %2")
                         .arg(field, sentenceNumber(maximumBaudRate)));
    return static_cast<quint32>(value);
}

QSerialPort::Parity parseParity(const QString& text, const QString& field) {
    if (field.size() == 1) {
        // Lower case is accepted, so "n" reads as "N". A character outside Latin-1 becomes 0 here,
        // which matches no letter in the table.
        const char letter = field.front().toUpper().toLatin1();
        const auto found = std::ranges::find(parityWords, letter, &ParityWords::letter);
        if (found != parityWords.end())
            return found->parity;
    }
    refuse(text, QCoreApplication::translate("tessadrive::line_settings",
                                             "the parity \"%1\" is not one of N, E, O, M or S")
                     .arg(field));
}

QSerialPort::DataBits parseDataBits(const QString& text, const QString& field) {
    // Qt's values are the numbers of bits.
    if (field.size() == 1 && field[0] >= u'5' && field[0] <= u'8')
        return static_cast<QSerialPort::DataBits>(field[0].digitValue());
    refuse(text, QCoreApplication::translate("tessadrive::line_settings",
                                             "the data bits \"%1\" are not 5, 6, 7 or 8")
                     .arg(field));
}

QSerialPort::StopBits parseStopBits(const QString& text, const QString& field) {
    // The text has to match exactly: "1.5" is found, but "1.50" and "2.0" are refused.
    const auto found = std::ranges::find_if(
        stopBitsWords, [&field](const StopBitsWords& words) { return field == words.text; });
    if (found != stopBitsWords.end())
        return found->stopBits;
    refuse(text, QCoreApplication::translate("tessadrive::line_settings",
                                             "the stop bits \"%1\" are not 1, 1.5 or 2")
                     .arg(field));
}

} // namespace

const ParityWords& wordsFor(QSerialPort::Parity parity) {
    const auto found = std::ranges::find(parityWords, parity, &ParityWords::parity);
    // A value without a row falls back to the first one, no parity, so the reference is valid in
    // either case.
    return found != parityWords.end() ? *found : parityWords.front();
}

const StopBitsWords& wordsFor(QSerialPort::StopBits stopBits) {
    const auto found = std::ranges::find(stopBitsWords, stopBits, &StopBitsWords::stopBits);
    return found != stopBitsWords.end() ? *found : stopBitsWords.front();
}

LineSettings LineSettings::parse(const QString& text) {
    const QStringList fields = text.split(u',');
    // Empty fields count in the split: "9600,N,8" has three fields and "9600,N,8,1," has five, and
    // both are refused.
    if (fields.size() != 4)
        refuse(text, QCoreApplication::translate("tessadrive::line_settings",
                                                 "they need four fields separated by commas"));
    const QString speed = fields[0].trimmed();
    const QString parity = fields[1].trimmed();
    const QString dataBits = fields[2].trimmed();
    const QString stopBits = fields[3].trimmed();
    // Braces evaluate from left to right, so with several wrong fields the leftmost is the one
    // reported: "fast,X,9,3" is refused for its speed.
    return LineSettings{parseBaudRate(text, speed), parseParity(text, parity),
                        parseDataBits(text, dataBits), parseStopBits(text, stopBits)};
}

QString LineSettings::toString() const {
    return QStringLiteral("%1,%2,%3,%4")
        .arg(baudRate)
        .arg(QLatin1Char(wordsFor(parity).letter))
        .arg(static_cast<int>(dataBits))
        .arg(QLatin1String(wordsFor(stopBits).text));
}

} // namespace tessadrive
