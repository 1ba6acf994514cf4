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
    const char* name;
};

inline constexpr std::array<DriveCommandCode, 5> driveCommandCodes{{
    {DriveCommand::Forward, 'F', "Forward"},
    {DriveCommand::Backward, 'B', "Backward"},
    {DriveCommand::Left, 'L', "Left"},
    {DriveCommand::Right, 'R', "Right"},
    {DriveCommand::Stop, 'S', "Stop"},
}};

// The one-letter text handed to the serial component's Output.
QString driveCommandText(DriveCommand command);

// The command a received byte stands for, if any.
std::optional<DriveCommand> driveCommandFromByte(char byte);

} // namespace tessadrive
