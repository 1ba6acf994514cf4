#include "robot_view.h"

#include <QPainter>
#include <QPolygonF>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace tessadrive {

namespace {

constexpr int frameMilliseconds = 16;
constexpr double trailSpacing = 0.01;   // metres between two points of the trail
constexpr size_t longestTrail = 20'000; // points; older ones fall off
constexpr double gridSpacing = 0.5;     // metres
constexpr int margin = 12;              // pixels around the floor

// Stopped, or pushing against a wall: the pose stays as it is until the next command.
bool standsStill(const motion::Pose& pose, DriveCommand command) {
    return motion::advance(pose, command, 1e-3) == pose;
}

} // namespace

RobotView::RobotView(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("floor"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    frames_.setInterval(frameMilliseconds);
    connect(&frames_, &QTimer::timeout, this, &RobotView::moveOn);
    markTrail(0);
}

void RobotView::drive(DriveCommand command) {
    if (frames_.isActive())
        moveOn();
    command_ = command;
    // A corner of the trail where the command changed, so that its turns stay sharp.
    markTrail(0);
    if (standsStill(pose_, command)) {
        frames_.stop();
    } else if (!frames_.isActive()) {
        sinceLastMove_.start();
        frames_.start();
    }
    update();
}

void RobotView::moveOn() {
    const double seconds = static_cast<double>(sinceLastMove_.nsecsElapsed()) / 1e9;
    sinceLastMove_.start();
    pose_ = motion::advance(pose_, command_, seconds);
    markTrail(trailSpacing);
    update();
    if (standsStill(pose_, command_))
        frames_.stop();
}

void RobotView::markTrail(double spacing) {
    const QPointF here(pose_.x, pose_.y);
    if (!trail_.empty()) {
        const QPointF step = here - trail_.back();
        if (std::hypot(step.x(), step.y()) <= spacing)
            return;
    }
    trail_.push_back(here);
    while (trail_.size() > longestTrail)
        trail_.pop_front();
}

QRectF RobotView::floorArea() const {
    const QRectF room = QRectF(rect()).adjusted(margin, margin, -margin, -margin);
    const double scale = std::max(
        0.0, std::min(room.width() / motion::floorWidth, room.height() / motion::floorDepth));
    QRectF floor(0, 0, motion::floorWidth * scale, motion::floorDepth * scale);
    floor.moveCenter(room.center());
    return floor;
}

QSize RobotView::sizeHint() const {
    return {560 + 2 * margin, 420 + 2 * margin};
}

QSize RobotView::minimumSizeHint() const {
    return {280 + 2 * margin, 210 + 2 * margin};
}

void RobotView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF floor = floorArea();
    const double scale = floor.width() / motion::floorWidth;
    // Floor metres to pixels: y grows upwards on the floor and downwards on the screen.
    const auto onScreen = [&](double x, double y) {
        return QPointF(floor.left() + x * scale, floor.bottom() - y * scale);
    };

    painter.fillRect(floor, QColor(0xef, 0xe9, 0xdc));
    for (int line = 1; line * gridSpacing < motion::floorWidth; ++line) {
        const bool metre = line % 2 == 0;
        painter.setPen(QPen(metre ? QColor(0xbf, 0xb5, 0xa0) : QColor(0xdb, 0xd3, 0xc2), 1));
        const double x = line * gridSpacing;
        painter.drawLine(onScreen(x, 0), onScreen(x, motion::floorDepth));
    }
    for (int line = 1; line * gridSpacing < motion::floorDepth; ++line) {
        const bool metre = line % 2 == 0;
        painter.setPen(QPen(metre ? QColor(0xbf, 0xb5, 0xa0) : QColor(0xdb, 0xd3, 0xc2), 1));
        const double y = line * gridSpacing;
        painter.drawLine(onScreen(0, y), onScreen(motion::floorWidth, y));
    }
    painter.setPen(QPen(QColor(0x5a, 0x55, 0x4c), 2));
    painter.drawRect(floor);
    painter.setPen(QColor(0x8a, 0x82, 0x72));
    painter.drawText(floor.adjusted(6, 4, -6, -4), Qt::AlignRight | Qt::AlignBottom,
                     QStringLiteral("squares of %1 m").arg(gridSpacing));

    QPolygonF trail;
    trail.reserve(static_cast<qsizetype>(trail_.size()) + 1);
    for (const QPointF& point : trail_)
        trail << onScreen(point.x(), point.y());
    trail << onScreen(pose_.x, pose_.y);
    painter.setPen(
        QPen(QColor(0x2f, 0x6f, 0xd0, 150), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(trail);

    // The robot in its own frame: x ahead, y to its right on the screen, in metres.
    painter.translate(onScreen(pose_.x, pose_.y));
    painter.rotate(-qRadiansToDegrees(pose_.heading));
    painter.scale(scale, scale);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x3b, 0x5b, 0x8c));
    painter.drawEllipse(QPointF(0, 0), motion::robotRadius, motion::robotRadius);
    painter.setBrush(QColor(0x22, 0x22, 0x22));
    for (const double side : {-1.0, 1.0})
        painter.drawRoundedRect(QRectF(-0.055, side * 0.105 - 0.02, 0.11, 0.04), 0.01, 0.01);
    painter.setBrush(QColor(0xf2, 0xc1, 0x4e));
    painter.drawPolygon(QPolygonF{QPointF(0.13, 0), QPointF(0.04, -0.055), QPointF(0.04, 0.055)});
    painter.setBrush(QColor(0xd0, 0xd6, 0xe0));
    painter.drawEllipse(QPointF(-0.1, 0), 0.02, 0.02);
}

} // namespace tessadrive
