#include "robot_view.h"

#include "log_line.h"
#include "robot_colours.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPainter>
#include <QPolygonF>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>

namespace tessadrive {

namespace {

// About 60 frames a second. This sets how smooth the picture is, not how far the robot gets, since
// moveOn() measures the real time.
constexpr int frameMilliseconds = 16;
constexpr double trailSpacing = 0.01;   // metres between two points of the trail
// At about a centimetre a point this keeps some 200 m of driving, and bounds the work of each
// repaint.
constexpr size_t longestTrail = 20'000; // points; older ones fall off
constexpr double gridSpacing = 0.5;     // metres
constexpr int margin = 12;              // pixels around the floor
constexpr double wallSignWidth = 6;     // pixels

QString translated(const char* text) {
    return QCoreApplication::translate("tessadrive::RobotView", text);
}

QString compassPoint(double heading) {
    static const std::array<const char*, 8> points{
        QT_TRANSLATE_NOOP("tessadrive::RobotView", "east"),
        QT_TRANSLATE_NOOP("tessadrive::RobotView", "north-east"),
        QT_TRANSLATE_NOOP("tessadrive::RobotView", "north"),
        QT_TRANSLATE_NOOP("tessadrive::RobotView", "north-west"),
        QT_TRANSLATE_NOOP("tessadrive::RobotView", "west"),
        QT_TRANSLATE_NOOP("tessadrive::RobotView", "south-west"),
        QT_TRANSLATE_NOOP("tessadrive::RobotView", "south"),
        QT_TRANSLATE_NOOP("tessadrive::RobotView", "south-east")};
    const double eighth = std::numbers::pi / 4;
    // Rounds to the nearest eighth of a turn, counted anticlockwise from east. The % operator
    // keeps a minus sign, hence the added 8: a heading of -pi/2 gives index -2, then 6, which is
    // south.
    const auto index = static_cast<long>(std::lround(heading / eighth));
    return translated(points[static_cast<size_t>(((index % 8) + 8) % 8)]);
}

} // namespace

QString wallSign(motion::Wall wall) {
    switch (wall) {
    case motion::Wall::Left:
        return QCoreApplication::translate(
            "tessadrive::RobotView",
            "The robot is pushing against the left wall: turn it or drive it back.");
    case motion::Wall::Right:
        return QCoreApplication::translate(
            "tessadrive::RobotView",
            "The robot is pushing against the right wall: turn it or drive it back.");
    case motion::Wall::Bottom:
        return QCoreApplication::translate(
            "tessadrive::RobotView",
            "The robot is pushing against the bottom wall: turn it or drive it back.");
    case motion::Wall::Top:
        break;
    }
    return QCoreApplication::translate(
        "tessadrive::RobotView",
        "The robot is pushing against the top wall: turn it or drive it back.");
}

QString poseDescription(const motion::Pose& pose, DriveCommand command,
                        std::optional<motion::Wall> wall) {
    const QLocale locale;
    QString where = QCoreApplication::translate(
                        "tessadrive::RobotView",
                        "%1 m from the left wall, %2 m from the bottom, heading %3, holding %4")
                        .arg(locale.toString(pose.x, 'f', 1), locale.toString(pose.y, 'f', 1),
                             compassPoint(pose.heading), commandName(command));
    if (!wall)
        return where;
    return QCoreApplication::translate("tessadrive::RobotView", "%1; %2")
        .arg(where, wallSign(*wall));
}

RobotView::RobotView(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("floor"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Reachable with Tab, so that a screen reader can read where the robot is.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(QCoreApplication::translate("tessadrive::RobotView", "Floor"));
    frames_.setInterval(frameMilliseconds);
    connect(&frames_, &QTimer::timeout, this, &RobotView::moveOn);
    markTrail(0);
    describe();
}

// The time since the last frame belongs to the old command, so it is driven first: when a command
// comes 10 ms after a frame, those 10 ms still follow the old one. At rest there is no such time
// to drive, and settle() starts the clock anew.
void RobotView::drive(DriveCommand command) {
    if (frames_.isActive())
        moveOn();
    command_ = command;
    // A corner of the trail where the command changed, so that its turns stay sharp.
    markTrail(0);
    settle();
}

void RobotView::putBack() {
    pose_ = motion::Pose{};
    trail_.clear();
    markTrail(0);
    // Without this, the next frame would add the time from before the robot was put back to its
    // new position.
    sinceLastMove_.start();
    settle();
}

void RobotView::settle() {
    if (motion::standsStill(pose_, command_)) {
        frames_.stop();
    } else if (!frames_.isActive()) {
        // The clock has run on while the robot stood still. Left alone, it would make a robot that
        // rested for a minute leap a minute's drive at its first frame.
        sinceLastMove_.start();
        frames_.start();
    }
    const std::optional<motion::Wall> wall = motion::wallPushedAgainst(pose_, command_);
    if (wall != wall_) {
        // Stored before the signal goes out, so a slot that calls back into the view does not set
        // off the same signal again.
        wall_ = wall;
        emit wallChanged(wall_);
    }
    describe();
    update();
}

void RobotView::moveOn() {
    // Nanoseconds, since whole milliseconds would lose up to 1 ms of every 16 ms frame.
    const double seconds = static_cast<double>(sinceLastMove_.nsecsElapsed()) / 1e9;
    sinceLastMove_.start();
    pose_ = motion::advance(pose_, command_, seconds);
    markTrail(trailSpacing);
    settle();
}

void RobotView::describe() {
    // Set only when the words change, a few times a second while it drives: every setting is an
    // event a screen reader handles, and describe() runs at every frame.
    const QString description = poseDescription(pose_, command_, wall_);
    if (description != accessibleDescription())
        setAccessibleDescription(description);
}

// Measures from the last point kept, not from the last frame, so slow movement adds up: at 4 mm a
// frame with 10 mm spacing, the third frame, 12 mm on, adds a point. A spacing of 0 drops only an
// exact repeat, and an empty trail takes its first point whatever the spacing.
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
    // The smaller of the two scales lets the whole floor fit without distortion. In a widget less
    // than 24 pixels wide or high the margins leave a negative room, and the floor then shrinks to
    // nothing rather than turning inside out.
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

    painter.fillRect(floor, floorColour());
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
    painter.setPen(floorCaptionColour());
    painter.drawText(floor.adjusted(6, 4, -6, -4), Qt::AlignRight | Qt::AlignBottom,
                     QCoreApplication::translate("tessadrive::RobotView", "squares of %1 m")
                         .arg(QLocale().toString(gridSpacing)));

    if (wall_) {
        // The wall in the way, thick and red, with the sign's words beside it.
        QLineF side;
        switch (*wall_) {
        case motion::Wall::Left:
            side = QLineF(floor.topLeft(), floor.bottomLeft());
            break;
        case motion::Wall::Right:
            side = QLineF(floor.topRight(), floor.bottomRight());
            break;
        case motion::Wall::Bottom:
            side = QLineF(floor.bottomLeft(), floor.bottomRight());
            break;
        case motion::Wall::Top:
            side = QLineF(floor.topLeft(), floor.topRight());
            break;
        }
        painter.setPen(QPen(wallSignColour(), wallSignWidth, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(side);
        QFont bold = painter.font();
        bold.setBold(true);
        painter.setFont(bold);
        // Wrapped, since the sentence is wider than the floor, and away from the top wall, where
        // the robot pushing against it would cover the words.
        const bool atTop = *wall_ == motion::Wall::Top;
        const Qt::Alignment alignment = Qt::AlignHCenter | (atTop ? Qt::AlignBottom : Qt::AlignTop);
        painter.drawText(floor.adjusted(10, 8, -10, atTop ? -24 : -8),
                         static_cast<int>(alignment.toInt()) | Qt::TextWordWrap, wallSign(*wall_));
        painter.setFont(font());
    }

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
    // An arrow through the body, twice as long as it is wide, so that its heading shows at a
    // glance in any direction; a triangle alone looked the same turned by a third.
    painter.setBrush(QColor(0xf2, 0xc1, 0x4e));
    painter.drawPolygon(QPolygonF{QPointF(0.14, 0), QPointF(0.03, -0.065), QPointF(0.03, -0.022),
                                  QPointF(-0.08, -0.022), QPointF(-0.08, 0.022),
                                  QPointF(0.03, 0.022), QPointF(0.03, 0.065)});
    painter.setBrush(QColor(0xd0, 0xd6, 0xe0));
    painter.drawEllipse(QPointF(-0.115, 0), 0.018, 0.018);
}

} // namespace tessadrive
