#pragma once

#include <QString>
#include <array>
#include <optional>

namespace tessadrive {

// The messages to the robot: one ASCII letter each, computer to robot only, nothing added.
enum class DriveCommand { Forward, Backward, Left, Right, Stop };

struct DriveCommandCode {
    DriveCommand command;
    char letter;
    const char* name; // in English; translated in the context "tessadrive::drive_command"
};

inline constexpr std::array<DriveCommandCode, 5> driveCommandCodes{{
    {DriveCommand::Forward, 'F', QT_TRANSLATE_NOOP("tessadrive::drive_command", "Forward")},
    {DriveCommand::Backward, 'B', QT_TRANSLATE_NOOP("tessadrive::drive_command", "Backward")},
    {DriveCommand::Left, 'L', QT_TRANSLATE_NOOP("tessadrive::drive_command", "Left")},
    {DriveCommand::Right, 'R', QT_TRANSLATE_NOOP("tessadrive::drive_command", "Right")},
    {DriveCommand::Stop, 'S', QT_TRANSLATE_NOOP("tessadrive::drive_command", "Stop")},
}};

// The one-letter text handed to the serial component's Output.
QString driveCommandText(DriveCommand command);

// The command a received byte stands for, if any.
std::optional<DriveCommand> driveCommandFromByte(char byte);

} // namespace tessadrive
