/*
 * Translates between commands and their letters by searching the one table driveCommandCodes in
 * either direction.
 */
#include "drive_command.h"

#include <algorithm>

namespace tessadrive {

QString driveCommandText(DriveCommand command) {
    // The result is used unchecked, so each DriveCommand needs its row in the table.
    const auto code = std::ranges::find(driveCommandCodes, command, &DriveCommandCode::command);
    return QString(QLatin1Char(code->letter));
}

std::optional<DriveCommand> driveCommandFromByte(char byte) {
    const auto code = std::ranges::find(driveCommandCodes, byte, &DriveCommandCode::letter);
    if (code == driveCommandCodes.end())
        return std::nullopt;
    return code->command;
}

} // namespace tessadrive
