#pragma once

#include "link/drive_command.h"
#include "motion_model.h"

#include <QElapsedTimer>
#include <QPointF>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <optional>

namespace tessadrive {

// The robot seen from above on its floor, with a grid and the trail it has driven, and a sign on
// the wall it pushes against.
//
// A drive command holds until the next one, as on a real car. While the robot moves, a frame
// timer moves it on by the time that really passed; when it stands still (stopped, or pushing
// against a wall) the timer stops, so a robot at rest costs nothing.
//
// For a screen reader it is a named picture whose description says where the robot is, where it
// heads and what it holds, kept up to date as that changes.
class RobotView : public QWidget {
    Q_OBJECT

public:
    explicit RobotView(QWidget* parent = nullptr);

    void drive(DriveCommand command);
    // Back to the start, with a fresh trail, as if picked up and set down: the held command
    // goes on.
    void putBack();

    DriveCommand command() const { return command_; }
    motion::Pose pose() const { return pose_; }
    const std::deque<QPointF>& trail() const { return trail_; }
    bool isAnimating() const { return frames_.isActive(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The robot began or stopped pushing against a wall, or moved to another.
    void wallChanged(std::optional<tessadrive::motion::Wall> wall);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void moveOn();
    // Starts or stops the frames as the pose and the command ask, and tells what changed.
    void settle();
    // Adds where the robot is to the trail, when it is more than `spacing` metres on.
    void markTrail(double spacing);
    void describe();
    QRectF floorArea() const;

    motion::Pose pose_;
    DriveCommand command_ = DriveCommand::Stop;
    std::optional<motion::Wall> wall_;
    std::deque<QPointF> trail_;
    QTimer frames_;
    QElapsedTimer sinceLastMove_;
};

// "The robot is pushing against the top wall: turn it or drive it back."
QString wallSign(motion::Wall wall);

// "1.2 m from the left wall, 0.8 m from the bottom, heading north, holding Forward"
QString poseDescription(const motion::Pose& pose, DriveCommand command,
                        std::optional<motion::Wall> wall);

} // namespace tessadrive
