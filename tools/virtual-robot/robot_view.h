#pragma once

#include "link/drive_command.h"
#include "motion_model.h"

#include <QElapsedTimer>
#include <QPointF>
#include <QTimer>
#include <QWidget>
#include <deque>

namespace tessadrive {

// The robot seen from above on its floor, with a grid and the trail it has driven.
//
// A drive command holds until the next one, as on a real car. While the robot moves, a frame
// timer moves it on by the time that really passed; when it stands still (stopped, or pushing
// against a wall) the timer stops, so a robot at rest costs nothing.
class RobotView : public QWidget {
    Q_OBJECT

public:
    explicit RobotView(QWidget* parent = nullptr);

    void drive(DriveCommand command);

    DriveCommand command() const { return command_; }
    motion::Pose pose() const { return pose_; }
    bool isAnimating() const { return frames_.isActive(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void moveOn();
    // Adds where the robot is to the trail, when it is more than `spacing` metres on.
    void markTrail(double spacing);
    QRectF floorArea() const;

    motion::Pose pose_;
    DriveCommand command_ = DriveCommand::Stop;
    std::deque<QPointF> trail_;
    QTimer frames_;
    QElapsedTimer sinceLastMove_;
};

} // namespace tessadrive
