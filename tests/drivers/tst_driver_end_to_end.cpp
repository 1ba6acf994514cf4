// Inside the test guest (see harness/): the real tessadrive in a real X server, clicked as a user
// clicks it, driving the robot's firmware on the emulated board at the far end of an FTDI
// adapter: the panel, ftdi_sio, the emulated FT232, the board's serial port, its motor pins.
#include "../end_to_end/panel_window.h"
#include "../end_to_end/virtual_display.h"
#include "../end_to_end/xdotool.h"
#include "bench.h"
#include "support/port_lookup.h"
#include "support/private_runtime.h"

#include <QFile>
#include <QtTest>

using namespace tessadrive;

class DriverEndToEndTest : public QObject {
    Q_OBJECT

private slots:
    void shouldDriveTheRobotThroughTheAdapter() {
        testing::Bench bench;
        QVERIFY2(bench.failure().isEmpty(), qPrintable(bench.failure()));
        QCOMPARE(bench.plugBoard(), QString());
        const QString device = QStringLiteral("/dev/ttyUSB0");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(device), 10000);
        const testing::PrivateRuntime runtime;
        const int number = testing::systemPortNumberOf(device);
        QVERIFY(number > 0);

        testing::VirtualDisplay display;
        QVERIFY2(!display.name().isEmpty(), qPrintable(display.failure()));
        const testing::Xdotool xdotool(display.name());
        testing::PanelWindow panel(xdotool);
        const QString failure = panel.start(display.name(), std::chrono::seconds(30));
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        QVERIFY(panel.typeIntoBox(QString::number(number)));
        QVERIFY(panel.click("Command1"));
        for (const auto& [button, letter] : {std::pair{"Command3", 'F'},
                                             {"Command5", 'L'},
                                             {"Command6", 'R'},
                                             {"Command4", 'B'},
                                             {"Command7", 'S'}}) {
            QVERIFY(panel.click(button));
            QCOMPARE(bench.boardTook(QLatin1Char(letter)), QString());
        }
        QVERIFY(panel.click("Command2"));
        // Still there, and no message box (it would carry the same title).
        QCOMPARE(xdotool.windowsTitled(testing::PanelWindow::title).size(), 1);
        QCOMPARE(panel.process.state(), QProcess::Running);
    }
};

QTEST_GUILESS_MAIN(DriverEndToEndTest)
#include "tst_driver_end_to_end.moc"
