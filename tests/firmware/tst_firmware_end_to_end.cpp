#include "../end_to_end/panel_window.h"
#include "../end_to_end/virtual_display.h"
#include "../end_to_end/xdotool.h"
#include "emulated_board_process.h"
#include "support/port_lookup.h"
#include "support/private_runtime.h"

#include <QtTest>

using namespace tessadrive;

// The real tessadrive program in a real X server, clicked as a user clicks it, driving the
// robot's firmware on an emulated board.
class FirmwareEndToEndTest : public QObject {
    Q_OBJECT

private slots:
    void shouldDriveTheEmulatedRobotFromTheWindow() {
        QVERIFY2(!QStandardPaths::findExecutable("xdotool").isEmpty(),
                 "xdotool is missing: install it with \"scripts/install-dependencies test\"");
        testing::VirtualDisplay display;
        QVERIFY2(!display.name().isEmpty(), qPrintable(display.failure()));
        const testing::Xdotool xdotool(display.name());
        testing::PrivateRuntime runtime;
        const QString link = runtime.portPath(QStringLiteral("board"));
        testing::EmulatedBoardProcess board(QStringLiteral(TESSADRIVE_ROBOT_FIRMWARE), link);
        QVERIFY2(board.ready(), qPrintable(board.log()));
        const int number = testing::portNumberOf(link);
        QVERIFY(number > 0);

        testing::PanelWindow panel(xdotool);
        const QString failure = panel.start(display.name(), std::chrono::seconds(30));
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        QVERIFY(panel.typeIntoBox(QString::number(number)));
        for (const char* button :
             {"Command1", "Command3", "Command5", "Command6", "Command4", "Command7", "Command2"})
            QVERIFY(panel.click(button));

        for (const QChar command : QStringLiteral("FLRBS")) {
            const std::optional<testing::BoardReport> report = board.next();
            QVERIFY2(report, qPrintable(board.log()));
            QCOMPARE(report->kind, QStringLiteral("taken"));
            QCOMPARE(report->byte.back(), QLatin1Char('\''));
            QCOMPARE(report->byte.at(report->byte.size() - 2), command);
            const QString difference = testing::differenceFromMotion(command, report->pins);
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
        }
        QList<testing::BoardReport> later;
        QVERIFY(board.askPins(&later));
        QCOMPARE(later.size(), 0);
    }
};

QTEST_GUILESS_MAIN(FirmwareEndToEndTest)
#include "tst_firmware_end_to_end.moc"
