#include "log_line.h"

#include <QCoreApplication>
#include <algorithm>

namespace tessadrive {

QString commandName(DriveCommand command) {
    // The result is dereferenced unchecked, so driveCommandCodes must hold an entry for each
    // command.
    const auto code = std::ranges::find(driveCommandCodes, command, &DriveCommandCode::command);
    return QCoreApplication::translate("tessadrive::drive_command", code->name);
}

QString byteMeaning(char byte) {
    if (const auto command = driveCommandFromByte(byte))
        return QStringLiteral("%1 %2").arg(QLatin1Char(byte)).arg(commandName(*command));
    // Where char is signed, 0xE9 would be negative without the cast; the padding makes 0x0A read
    // 0A, not A.
    const QString hex =
        QString::number(static_cast<unsigned char>(byte), 16).toUpper().rightJustified(2, u'0');
    return QCoreApplication::translate("tessadrive::log_line", "0x%1 ignored").arg(hex);
}

QString logLine(const QTime& time, const QString& text) {
    return time.toString(QStringLiteral("HH:mm:ss")) + QLatin1Char(' ') + text;
}

QString preciseLogLine(const QTime& time, const QString& text) {
    return time.toString(QStringLiteral("HH:mm:ss.zzz")) + QLatin1Char(' ') + text;
}

} // namespace tessadrive
