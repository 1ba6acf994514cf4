#pragma once

#include "link/drive_command.h"

#include <numbers>
#include <optional>

namespace tessadrive::motion {

// A small two-wheeled robot on a rectangular floor, seen from above. Lengths are in metres,
// angles in radians, time in seconds. The floor's corner (0, 0) is at the lower left; x grows to
// the right, y upwards, and a heading of 0 faces along x, growing counter-clockwise.
inline constexpr double floorWidth = 4.0;
inline constexpr double floorDepth = 3.0;
inline constexpr double robotRadius = 0.15;

// About what a toy car does on its two motors: half a metre a second, a quarter turn a second.
inline constexpr double driveSpeed = 0.5;
inline constexpr double turnSpeed = std::numbers::pi / 2;

struct Pose {
    double x = floorWidth / 2;
    double y = floorDepth / 2;
    double heading = std::numbers::pi / 2; // facing up the floor

    friend bool operator==(const Pose&, const Pose&) = default;
};

// Where the robot is after `command` has held for `seconds`. The firmware drives straight or
// turns on the spot, so the path is a line or a point. The body stays on the floor: it stops
// where it touches a wall, and pushes against it until it turns or backs away. A robot that
// cannot move returns exactly the pose it was given, so callers can tell that it stands still.
Pose advance(const Pose& pose, DriveCommand command, double seconds);

// Stopped, or pushing against a wall: the pose stays as it is until the next command.
bool standsStill(const Pose& pose, DriveCommand command);

enum class Wall { Left, Right, Bottom, Top };

// The wall the robot pushes against while `command` holds, if it does: it drives forward or
// backward and the wall leaves it no room at all. In a corner, the wall across its way first.
std::optional<Wall> wallPushedAgainst(const Pose& pose, DriveCommand command);

} // namespace tessadrive::motion
