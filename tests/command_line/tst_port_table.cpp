#include "command_line/port_table.h"
#include "link/port_numbering.h"
#include "support/pseudo_terminal.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tessadrive;

Q_DECLARE_METATYPE(QList<tessadrive::PortTableRow>)

class PortTableTest : public QObject {
    Q_OBJECT

private slots:
    void shouldFindTheStableNameThatLeadsToTheDevice() {
        testing::PseudoTerminal line;
        QTemporaryDir names;
        const QString other = names.filePath("usb-Other_Maker_Adapter_A1-if00-port0");
        const QString own = names.filePath("usb-Molvane_Robot_42-if00");
        QVERIFY(QFile::link("/dev/null", other));
        QVERIFY(QFile::link(names.filePath("gone"), names.filePath("usb-Dangling-if00")));
        QVERIFY(QFile::link(line.device(), own));

        QCOMPARE(stableNameOf(line.device(), names.path()), own);
        QCOMPARE(stableNameOf("/dev/zero", names.path()), QString());
        QCOMPARE(stableNameOf(line.device(), names.filePath("missing")), QString());
    }

    // System ports get the details the system has; a virtual port is known by its link alone.
    void shouldGiveSystemPortsTheirStableName() {
        testing::PseudoTerminal systemLine;
        testing::PseudoTerminal virtualLine;
        QTemporaryDir names;
        const QString stable = names.filePath("usb-Molvane_Robot_42-if00");
        QVERIFY(QFile::link(systemLine.device(), stable));
        QVERIFY(QFile::link(virtualLine.device(), names.filePath("usb-Virtual-if00")));
        const NumberedPort robot{.number = 0,
                                 .device = virtualLine.device(),
                                 .shownName = "/run/x/robot",
                                 .description = "virtual port robot",
                                 .link = "/run/x/robot",
                                 .isVirtual = true};
        const PortNumbering numbering =
            PortNumbering::fromParts({{systemLine.device(), "Robot"}}, {robot});

        const QList<PortTableRow> rows = portTableRows(numbering, names.path());
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].number, 1);
        QCOMPARE(rows[0].device, systemLine.device());
        QCOMPARE(rows[0].description, "Robot");
        QCOMPARE(rows[0].stableName, stable);
        QCOMPARE(rows[1].number, 2);
        QCOMPARE(rows[1].device, "/run/x/robot");
        QCOMPARE(rows[1].description, "virtual port robot");
        QCOMPARE(rows[1].stableName, QString());
    }

    void shouldAlignTheColumnsThatHaveSomething_data() {
        QTest::addColumn<QList<PortTableRow>>("rows");
        QTest::addColumn<QString>("text");
        QTest::newRow("USB and virtual")
            << QList<PortTableRow>{{1, "/dev/ttyACM0", "Arduino Uno", "2341:0043", "7523031",
                                    "/dev/serial/by-id/usb-Arduino_Uno_7523031-if00"},
                                   {2, "/dev/ttyS0", "", "", "", ""},
                                   {10, "/run/user/1000/tessadrive/ports/robot",
                                    "virtual port robot", "", "", ""}}
            << "No.  Device                                 Description         USB id     Serial "
               "number  Stable name\n"
               "1    /dev/ttyACM0                           Arduino Uno         2341:0043  7523031"
               "        /dev/serial/by-id/usb-Arduino_Uno_7523031-if00\n"
               "2    /dev/ttyS0\n"
               "10   /run/user/1000/tessadrive/ports/robot  virtual port robot\n";
        QTest::newRow("nothing but devices")
            << QList<PortTableRow>{{1, "/dev/ttyS0", "", "", "", ""},
                                   {2, "/dev/rfcomm0", "", "", "", ""}}
            << "No.  Device\n"
               "1    /dev/ttyS0\n"
               "2    /dev/rfcomm0\n";
        // Names reach a terminal: escapes written out, columns aligned on what is shown.
        QTest::newRow("escape sequences and a newline in a name")
            << QList<PortTableRow>{{1, "/run/x/a\x1b[31m", "virtual port a\x1b[31m", "", "", ""},
                                   {2, "/run/x/b\n3  /dev/ttyUSB0", "virtual port b", "", "", ""}}
            << "No.  Device                     Description\n"
               "1    /run/x/a\\u001b[31m         virtual port a\\u001b[31m\n"
               "2    /run/x/b\\n3  /dev/ttyUSB0  virtual port b\n";
        QTest::newRow("a serial number without USB id")
            << QList<PortTableRow>{{1, "/dev/ttyUSB0", "", "", "A10K", ""}}
            << "No.  Device        Serial number\n"
               "1    /dev/ttyUSB0  A10K\n";
    }
    void shouldAlignTheColumnsThatHaveSomething() {
        QFETCH(QList<PortTableRow>, rows);
        QTEST(portTableText(rows), "text");
    }
};

QTEST_GUILESS_MAIN(PortTableTest)
#include "tst_port_table.moc"
