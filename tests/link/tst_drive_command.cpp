/*
 * Checks that drive commands and bytes on the line map onto each other in both directions: five
 * letters are known and the other 251 byte values are refused.
 */
#include "link/drive_command.h"

#include <QTest>

using namespace tessadrive;

class DriveCommandTest : public QObject {
    Q_OBJECT

private slots:
    void shouldSendOneUpperCaseLetterPerCommand_data() {
        QTest::addColumn<DriveCommand>("command");
        QTest::addColumn<QString>("text");
        // The letter is repeated as a number, 0x46 for F, so the test fixes the value that is sent
        // as well as the text.
        QTest::addColumn<char>("byte");
        QTest::newRow("Forward") << DriveCommand::Forward << "F" << '\x46';
        QTest::newRow("Backward") << DriveCommand::Backward << "B" << '\x42';
        QTest::newRow("Left") << DriveCommand::Left << "L" << '\x4C';
        QTest::newRow("Right") << DriveCommand::Right << "R" << '\x52';
        QTest::newRow("Stop") << DriveCommand::Stop << "S" << '\x53';
    }
    void shouldSendOneUpperCaseLetterPerCommand() {
        QFETCH(DriveCommand, command);
        QFETCH(char, byte);
        QTEST(driveCommandText(command), "text");
        QCOMPARE(driveCommandText(command).toLatin1(), QByteArray(1, byte));
        QCOMPARE(driveCommandFromByte(byte), std::optional(command));
    }

    void shouldKnowNoOtherByte() {
        int known = 0;
        // The range includes values above 127, which become negative where char is signed. A count
        // of 5 leaves no room for a second spelling of a command.
        for (int byte = 0; byte < 256; ++byte)
            known += driveCommandFromByte(static_cast<char>(byte)).has_value() ? 1 : 0;
        QCOMPARE(known, 5);
        QVERIFY(!driveCommandFromByte('f').has_value());
    }
};

QTEST_GUILESS_MAIN(DriveCommandTest)
#include "tst_drive_command.moc"
