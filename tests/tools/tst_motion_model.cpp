#include "virtual-robot/motion_model.h"

#include <QtTest>
#include <cmath>

using namespace tessadrive;
using motion::Pose;

Q_DECLARE_METATYPE(tessadrive::DriveCommand)
Q_DECLARE_METATYPE(tessadrive::motion::Pose)
Q_DECLARE_METATYPE(std::optional<tessadrive::motion::Wall>)

namespace {

// The centre of the robot stays at least one radius from the walls, so r, farX and farY are the
// outermost values a coordinate can take.
constexpr double r = motion::robotRadius;
constexpr double farX = motion::floorWidth - r;
constexpr double farY = motion::floorDepth - r;

Pose pose(double x, double y, double headingDegrees) {
    return {x, y, qDegreesToRadians(headingDegrees)};
}

// The difference of two headings in degrees, whichever way round is shorter.
double headingGap(const Pose& a, const Pose& b) {
    // remainder() brings the gap into the range from -180 to 180 degrees: 359 against 1 is 358,
    // which becomes -2 and is returned as 2.
    const double gap = std::remainder(a.heading - b.heading, 2 * std::numbers::pi);
    return std::abs(qRadiansToDegrees(gap));
}

QString shown(const Pose& p) {
    return QStringLiteral("(%1, %2, %3°)")
        .arg(p.x, 0, 'f', 4)
        .arg(p.y, 0, 'f', 4)
        .arg(qRadiansToDegrees(p.heading), 0, 'f', 2);
}

// Inclusive and without tolerance: touching a wall counts as on the floor, but a rounding error
// beyond it does not.
bool onTheFloor(const Pose& p) {
    return p.x >= r && p.x <= farX && p.y >= r && p.y <= farY;
}

// Empty when the poses agree: places within a nanometre, headings within `degrees`.
QString poseMismatch(const Pose& got, const Pose& wanted, double degrees) {
    // The comparisons are strict "less than", so a NaN in either pose fails them and is reported
    // as a mismatch.
    if (std::abs(got.x - wanted.x) < 1e-9 && std::abs(got.y - wanted.y) < 1e-9 &&
        headingGap(got, wanted) < degrees)
        return {};
    return shown(got) + QStringLiteral(" instead of ") + shown(wanted);
}

} // namespace

class MotionModelTest : public QObject {
    Q_OBJECT

private slots:
    void shouldMoveAsTheCommandHolds_data() {
        QTest::addColumn<Pose>("start");
        QTest::addColumn<DriveCommand>("command");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<Pose>("expected");
        const Pose centre = pose(2, 1.5, 90);
        // One second covers 0.5 m; at 45 degrees this is split evenly, 0.5 × √0.5 ≈ 0.354 m on
        // each axis.
        const double diagonal = 0.5 * std::sqrt(0.5);

        QTest::newRow("forward a second")
            << centre << DriveCommand::Forward << 1.0 << pose(2, 2, 90);
        QTest::newRow("backward two seconds")
            << centre << DriveCommand::Backward << 2.0 << pose(2, 0.5, 90);
        QTest::newRow("forward on a diagonal") << pose(2, 1.5, 45) << DriveCommand::Forward << 1.0
                                               << pose(2 + diagonal, 1.5 + diagonal, 45);
        QTest::newRow("left a second is a quarter turn on the spot")
            << centre << DriveCommand::Left << 1.0 << pose(2, 1.5, 180);
        QTest::newRow("right half a second")
            << centre << DriveCommand::Right << 0.5 << pose(2, 1.5, 45);
        // 30 - 90 gives -60 degrees, the same heading as 300; headingGap() takes them as equal
        // whichever of the two the model returns.
        QTest::newRow("right past east")
            << pose(2, 1.5, 30) << DriveCommand::Right << 1.0 << pose(2, 1.5, 300);
        QTest::newRow("left four seconds is a whole turn")
            << centre << DriveCommand::Left << 4.0 << centre;
        QTest::newRow("stop holds still") << centre << DriveCommand::Stop << 10.0 << centre;
        QTest::newRow("no time, no motion") << centre << DriveCommand::Forward << 0.0 << centre;
        QTest::newRow("forward stops at the far wall")
            << centre << DriveCommand::Forward << 100.0 << pose(2, farY, 90);
        QTest::newRow("backward stops at the near wall")
            << centre << DriveCommand::Backward << 100.0 << pose(2, r, 90);
        QTest::newRow("across to the right wall")
            << pose(r, 1.5, 0) << DriveCommand::Forward << 100.0 << pose(farX, 1.5, 0);
        // At 45 degrees x and y grow alike, so the farY - 1.5 left to the top wall is also the way
        // made in x. The robot stops there and does not slide on along the wall.
        QTest::newRow("a diagonal stops at the first wall it touches")
            << pose(2, 1.5, 45) << DriveCommand::Forward << 100.0
            << pose(2 + (farY - 1.5), farY, 45);
        QTest::newRow("pushing against a wall")
            << pose(2, farY, 90) << DriveCommand::Forward << 1.0 << pose(2, farY, 90);
        QTest::newRow("pushing against a wall at a slant")
            << pose(2, farY, 60) << DriveCommand::Forward << 1.0 << pose(2, farY, 60);
        QTest::newRow("backing away from a wall")
            << pose(2, farY, 90) << DriveCommand::Backward << 1.0 << pose(2, farY - 0.5, 90);
        // The robot touches the left wall but its heading is parallel to it, so the contact must
        // not hold it back.
        QTest::newRow("along a wall")
            << pose(r, 1.5, 90) << DriveCommand::Forward << 1.0 << pose(r, 2, 90);
        QTest::newRow("turning in a corner")
            << pose(r, r, 225) << DriveCommand::Right << 2.0 << pose(r, r, 45);
    }
    void shouldMoveAsTheCommandHolds() {
        QFETCH(Pose, start);
        QFETCH(DriveCommand, command);
        QFETCH(double, seconds);
        QFETCH(Pose, expected);
        const Pose end = motion::advance(start, command, seconds);
        const QString mismatch = poseMismatch(end, expected, 1e-9);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        // poseMismatch() would let an end a hair beyond the wall pass; this exact check does not.
        QVERIFY2(onTheFloor(end), qPrintable(shown(end)));
    }

    // The window moves the robot one frame at a time, by the time each frame really took.
    void shouldEndTheSameInOneStepOrInFrames_data() {
        QTest::addColumn<Pose>("start");
        QTest::addColumn<DriveCommand>("command");
        QTest::addColumn<double>("seconds");
        QTest::newRow("into a wall at a slant") << pose(1, 1, 33) << DriveCommand::Forward << 8.0;
        QTest::newRow("backward into a corner") << pose(1, 1, 45) << DriveCommand::Backward << 8.0;
        QTest::newRow("turning") << pose(1, 1, 10) << DriveCommand::Left << 3.3;
    }
    void shouldEndTheSameInOneStepOrInFrames() {
        QFETCH(Pose, start);
        QFETCH(DriveCommand, command);
        QFETCH(double, seconds);
        // The 500 frames of an eight-second row last 16 ms apiece. Rounding adds up over them, so
        // the two ends may differ by 1e-6 here, where a single step is held to 1e-9.
        constexpr int frames = 500;
        Pose stepped = start;
        for (int frame = 0; frame < frames; ++frame) {
            stepped = motion::advance(stepped, command, seconds / frames);
            QVERIFY2(onTheFloor(stepped), qPrintable(shown(stepped)));
        }
        const Pose once = motion::advance(start, command, seconds);
        const QString mismatch = poseMismatch(stepped, once, 1e-6);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    // The window stops its frames when a frame no longer changes the pose; a robot creeping on
    // by rounding errors would keep them, and a core, busy for ever.
    void shouldStandExactlyStillWhereItMeetsAWall_data() {
        QTest::addColumn<Pose>("start");
        QTest::addColumn<DriveCommand>("command");
        QTest::newRow("forward at a slant") << pose(1.3, 0.7, 61.7) << DriveCommand::Forward;
        QTest::newRow("backward at a slant") << pose(2.9, 2.2, 12.3) << DriveCommand::Backward;
        QTest::newRow("straight at a wall") << pose(2, 1.5, 180) << DriveCommand::Forward;
    }
    void shouldStandExactlyStillWhereItMeetsAWall() {
        QFETCH(Pose, start);
        QFETCH(DriveCommand, command);
        Pose now = start;
        // A thousand frames of 16 ms are 16 s, or 8 m of travel, more than the 5 m diagonal of the
        // floor, so a wall is met before the loop ends.
        for (int frame = 0; frame < 1000; ++frame)
            now = motion::advance(now, command, 0.016);
        // Guards against a model that does not move at all, which would pass the two checks below.
        QVERIFY(now != start);
        QVERIFY(motion::advance(now, command, 0.016) == now);
        // A shorter frame must not find room the longer one missed; both compare exactly, without
        // tolerance.
        QVERIFY(motion::advance(now, command, 1e-3) == now);
    }

    void shouldTellTheWallItPushesAgainst_data() {
        using motion::Wall;
        QTest::addColumn<Pose>("where");
        QTest::addColumn<DriveCommand>("command");
        QTest::addColumn<std::optional<Wall>>("wall");
        const std::optional<Wall> none;
        QTest::newRow("forward into the top")
            << pose(2, farY, 90) << DriveCommand::Forward << std::optional(Wall::Top);
        QTest::newRow("backward into the bottom")
            << pose(2, r, 90) << DriveCommand::Backward << std::optional(Wall::Bottom);
        QTest::newRow("forward into the left at a slant")
            << pose(r, 1.5, 170) << DriveCommand::Forward << std::optional(Wall::Left);
        // Heading 180 points left, so driving backward presses to the right.
        QTest::newRow("backward into the right")
            << pose(farX, 1.5, 180) << DriveCommand::Backward << std::optional(Wall::Right);
        // Forward at 30 degrees goes 0.87 to the right for 0.5 up, so the right wall is named
        // though both are touched.
        QTest::newRow("into a corner, the wall more across the way")
            << pose(farX, farY, 30) << DriveCommand::Forward << std::optional(Wall::Right);
        QTest::newRow("backing away from it")
            << pose(2, farY, 90) << DriveCommand::Backward << none;
        QTest::newRow("along it") << pose(r, 1.5, 90) << DriveCommand::Forward << none;
        QTest::newRow("turning at it") << pose(2, farY, 90) << DriveCommand::Left << none;
        QTest::newRow("stopped at it") << pose(2, farY, 90) << DriveCommand::Stop << none;
        QTest::newRow("in the open") << pose(2, 1.5, 90) << DriveCommand::Forward << none;
    }
    void shouldTellTheWallItPushesAgainst() {
        QFETCH(Pose, where);
        QFETCH(DriveCommand, command);
        QFETCH(std::optional<motion::Wall>, wall);
        QCOMPARE(motion::wallPushedAgainst(where, command), wall);
    }
};

QTEST_APPLESS_MAIN(MotionModelTest)
#include "tst_motion_model.moc"
