#include "motion_model.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tessadrive::motion {

namespace {

constexpr double lowestX = robotRadius;
constexpr double highestX = floorWidth - robotRadius;
constexpr double lowestY = robotRadius;
constexpr double highestY = floorDepth - robotRadius;

double normalisedHeading(double heading) {
    const double turn = 2 * std::numbers::pi;
    const double wrapped = std::fmod(heading, turn);
    return wrapped < 0 ? wrapped + turn : wrapped;
}

// How much of a step along one axis fits before the body touches a wall.
double shareBeforeWall(double position, double step, double lowest, double highest) {
    if (step > 0)
        return (highest - position) / step;
    if (step < 0)
        return (lowest - position) / step;
    return std::numeric_limits<double>::infinity();
}

Pose driven(const Pose& pose, double distance) {
    const double stepX = distance * std::cos(pose.heading);
    const double stepY = distance * std::sin(pose.heading);
    const double shareX = shareBeforeWall(pose.x, stepX, lowestX, highestX);
    const double shareY = shareBeforeWall(pose.y, stepY, lowestY, highestY);
    const double share = std::min({1.0, shareX, shareY});
    if (!(share > 0))
        return pose;

    Pose moved = pose;
    moved.x = pose.x + share * stepX;
    moved.y = pose.y + share * stepY;
    // Put the body exactly on the wall it touched: the next step then finds no room at all and
    // returns the same pose, instead of creeping on by rounding errors.
    if (share < 1 && shareX == share)
        moved.x = stepX > 0 ? highestX : lowestX;
    if (share < 1 && shareY == share)
        moved.y = stepY > 0 ? highestY : lowestY;
    moved.x = std::clamp(moved.x, lowestX, highestX);
    moved.y = std::clamp(moved.y, lowestY, highestY);
    return moved;
}

Pose turned(const Pose& pose, double angle) {
    Pose moved = pose;
    moved.heading = normalisedHeading(pose.heading + angle);
    return moved;
}

} // namespace

Pose advance(const Pose& pose, DriveCommand command, double seconds) {
    if (!(seconds > 0))
        return pose;
    switch (command) {
    case DriveCommand::Forward:
        return driven(pose, driveSpeed * seconds);
    case DriveCommand::Backward:
        return driven(pose, -driveSpeed * seconds);
    case DriveCommand::Left:
        return turned(pose, turnSpeed * seconds);
    case DriveCommand::Right:
        return turned(pose, -turnSpeed * seconds);
    case DriveCommand::Stop:
        break;
    }
    return pose;
}

bool standsStill(const Pose& pose, DriveCommand command) {
    // Any step, however small, that leaves the pose as it is.
    return advance(pose, command, 1e-3) == pose;
}

std::optional<Wall> wallPushedAgainst(const Pose& pose, DriveCommand command) {
    if (command != DriveCommand::Forward && command != DriveCommand::Backward)
        return std::nullopt;
    // Driving and standing still means a wall is in the way.
    if (!standsStill(pose, command))
        return std::nullopt;
    const double direction = command == DriveCommand::Forward ? 1.0 : -1.0;
    const double stepX = direction * std::cos(pose.heading);
    const double stepY = direction * std::sin(pose.heading);
    std::optional<Wall> acrossX;
    if (stepX > 0 && pose.x >= highestX)
        acrossX = Wall::Right;
    else if (stepX < 0 && pose.x <= lowestX)
        acrossX = Wall::Left;
    std::optional<Wall> acrossY;
    if (stepY > 0 && pose.y >= highestY)
        acrossY = Wall::Top;
    else if (stepY < 0 && pose.y <= lowestY)
        acrossY = Wall::Bottom;
    if (acrossX && acrossY)
        return std::abs(stepX) >= std::abs(stepY) ? acrossX : acrossY;
    return acrossX ? acrossX : acrossY;
}

} // namespace tessadrive::motion
