#include "link/serial_port.h"
#include "motion_model.h"
#include "port_link.h"
#include "pty_endpoint.h"
#include "robot_view.h"
#include "robot_window.h"
#include "support/port_lookup.h"
#include "support/private_runtime.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QtTest>

using namespace tessadrive;

class RobotWindowTest : public QObject {
    Q_OBJECT

private:
    template <typename Widget> Widget* find(const char* name) const {
        auto* widget = robot_->window.findChild<Widget*>(QLatin1String(name));
        if (!widget)
            qFatal("the window has no %s", name);
        return widget;
    }
    QString label(const char* name) const { return find<QLabel>(name)->text(); }
    RobotView* view() const { return find<RobotView>("floor"); }
    QString log() const { return find<QPlainTextEdit>("log")->toPlainText(); }

    void openPort(const QString& settings = QStringLiteral("9600,N,8,1")) {
        robot_->port.setSettings(settings);
        robot_->port.setCommPort(static_cast<qint16>(testing::portNumberOf(robot_->link.path())));
        robot_->port.setPortOpen(true);
    }

    // The robot in a runtime folder of its own, and the panel's serial component beside it; they
    // go in reverse order.
    struct Robot {
        testing::PrivateRuntime runtime;
        PtyEndpoint line;
        PortLink link{line.device()};
        RobotWindow window{line, link};
        SerialPort port;
    };
    std::unique_ptr<Robot> robot_;

private slots:
    void init() {
        robot_ = std::make_unique<Robot>();
        robot_->window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&robot_->window));
    }
    void cleanup() { robot_.reset(); }

    void shouldShowWhatArrivesAndDriveUntilStopped() {
        const int number = testing::portNumberOf(robot_->link.path());
        QCOMPARE(label("portNumber"), QStringLiteral("Port %1").arg(number));
        QVERIFY(label("portHint").startsWith(QStringLiteral("Type %1 into").arg(number)));
        QVERIFY(!view()->isAnimating());

        openPort();
        robot_->port.setOutput("F");
        QTRY_VERIFY_WITH_TIMEOUT(log().endsWith("F Forward"), 5000);
        QCOMPARE(label("byteCount"), "Bytes received: 1");
        QCOMPARE(label("command"), "Holding: Forward");
        QCOMPARE(label("lineSettings"), "Line: 9600 bit/s, 8 data bits, no parity, 1 stop bit");
        QVERIFY(find<QLabel>("lineWarning")->isHidden());
        QVERIFY(view()->isAnimating());
        const double startY = view()->pose().y;
        // The command holds: the robot goes on without another byte.
        QTRY_VERIFY_WITH_TIMEOUT(view()->pose().y > startY + 0.05, 5000);

        robot_->port.setOutput("A");
        robot_->port.setOutput("S");
        QTRY_VERIFY_WITH_TIMEOUT(log().endsWith("S Stop"), 5000);
        QVERIFY(log().contains("0x41 ignored"));
        QCOMPARE(label("byteCount"), "Bytes received: 3");
        QCOMPARE(label("command"), "Holding: Stop");
        QVERIFY(!view()->isAnimating());
        const motion::Pose stopped = view()->pose();
        QTest::qWait(100);
        QVERIFY(view()->pose() == stopped);
    }

    void shouldWarnWhileTheLineIsNotTheRobots() {
        openPort("4800,N,8,2");
        robot_->port.setOutput("L");
        QTRY_VERIFY_WITH_TIMEOUT(log().endsWith("L Left"), 5000);
        QVERIFY(find<QLabel>("lineWarning")->isVisible());
        QCOMPARE(label("lineWarning"),
                 "Warning: the line is set to 4800 bit/s, 8 data bits, no parity, 2 stop bits; a "
                 "real robot reads 9600 8N1 and would see garbage.");
        QVERIFY(view()->isAnimating());

        robot_->port.setPortOpen(false);
        openPort();
        robot_->port.setOutput("S");
        QTRY_VERIFY_WITH_TIMEOUT(log().endsWith("S Stop"), 5000);
        QVERIFY(find<QLabel>("lineWarning")->isHidden());
        QCOMPARE(label("lineSettings"), "Line: 9600 bit/s, 8 data bits, no parity, 1 stop bit");
    }

    void shouldRestAgainstTheWallItDrivesInto() {
        openPort();
        robot_->port.setOutput("F");
        QTRY_VERIFY_WITH_TIMEOUT(view()->isAnimating(), 5000);
        const double seconds =
            (motion::floorDepth - motion::robotRadius - view()->pose().y) / motion::driveSpeed;
        QTRY_VERIFY_WITH_TIMEOUT(!view()->isAnimating(), static_cast<int>(seconds * 1000) + 5000);
        QCOMPARE(view()->command(), DriveCommand::Forward);
        QCOMPARE(view()->pose().y, motion::floorDepth - motion::robotRadius);
        QCOMPARE(view()->pose().x, motion::floorWidth / 2);
    }
};

QTEST_MAIN(RobotWindowTest)
#include "tst_robot_window.moc"
