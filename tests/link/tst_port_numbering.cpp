#include "link/failure.h"
#include "link/natural_order.h"
#include "link/port_numbering.h"
#include "link/virtual_ports.h"
#include "support/private_runtime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

using namespace tessadrive;

class PortNumberingTest : public QObject {
    Q_OBJECT

private slots:
    void shouldOrderNamesAsPeopleCount_data() {
        QTest::addColumn<QStringList>("ordered");
        QTest::newRow("device paths") << QStringList{"/dev/ttyACM0", "/dev/ttyACM1", "/dev/ttyS0",
                                                     "/dev/ttyUSB2", "/dev/ttyUSB10"};
        // Twenty nines do not fit into 64 bits, so runs of digits must be compared without
        // converting them to a built-in integer.
        QTest::newRow("numbers of any length")
            << QStringList{"robot", "robot-2", "robot-9", "robot-10", "robot-99999999999999999999"};
        // a1 and a01 have the same value, and the one without the extra zero goes first. Without
        // such a rule two different names would count as equal and their order would be left to
        // chance.
        QTest::newRow("leading zeros") << QStringList{"a1", "a01", "a2"};
        QTest::newRow("prefix first") << QStringList{"tty", "tty0", "ttyA"};
    }
    void shouldOrderNamesAsPeopleCount() {
        QFETCH(QStringList, ordered);
        QStringList shuffled = ordered;
        // Starting from the reverse order makes sure that the sort has to move the names.
        std::ranges::reverse(shuffled);
        std::ranges::sort(shuffled,
                          [](const QString& a, const QString& b) { return naturalLess(a, b); });
        QCOMPARE(shuffled, ordered);
        // Sorting needs a strict order, in which no name comes before itself.
        for (const QString& name : ordered)
            QVERIFY(!naturalLess(name, name));
    }

    void shouldNameWindowsPortsSoThatComTenAndAboveOpen_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("device");
        QTest::newRow("COM1") << 1 << R"(\\.\COM1)";
        QTest::newRow("COM4") << 4 << R"(\\.\COM4)";
        QTest::newRow("COM10") << 10 << R"(\\.\COM10)";
        QTest::newRow("COM256") << 256 << R"(\\.\COM256)";
    }
    void shouldNameWindowsPortsSoThatComTenAndAboveOpen() {
        QFETCH(int, number);
        QTEST(windowsDeviceName(number), "device");
    }

#ifndef Q_OS_WIN
    void shouldNumberSystemPortsFirstThenVirtualOnes() {
        const NumberedPort robot{.number = 0,
                                 .device = "/dev/pts/7",
                                 .shownName = "/dev/pts/7",
                                 .description = "virtual port robot",
                                 .link = "/run/x/robot",
                                 .isVirtual = true};
        const PortNumbering numbering = PortNumbering::fromParts(
            {{"/dev/ttyUSB10", "CH340"}, {"/dev/ttyACM0", "Arduino Uno"}, {"/dev/ttyUSB2", ""}},
            {robot});
        QStringList devices;
        for (const NumberedPort& port : numbering.ports())
            devices << QString::number(port.number) + ' ' + port.device;
        QCOMPARE(devices, (QStringList{"1 /dev/ttyACM0", "2 /dev/ttyUSB2", "3 /dev/ttyUSB10",
                                       "4 /dev/pts/7"}));
        QCOMPARE(numbering.port(4)->link, robot.link);
        QVERIFY(!numbering.port(0));
        QVERIFY(!numbering.port(5));
        QVERIFY(!numbering.port(-1));
        QCOMPARE(numbering.noSuchPortSentence(5),
                 "There is no port 5. The serial ports on this computer are: 1 /dev/ttyACM0 "
                 "(Arduino Uno), 2 /dev/ttyUSB2, 3 /dev/ttyUSB10 (CH340), 4 /dev/pts/7 (virtual "
                 "port robot).");
    }

    // A bound Bluetooth port sorts before every tty device, so it comes first and moves them up.
    void shouldCountABluetoothPortFirst() {
        const PortNumbering numbering = PortNumbering::fromParts(
            {{"/dev/ttyUSB0", "CH340"}, {"/dev/ttyS0", ""}, {"/dev/rfcomm0", ""}}, {});
        QCOMPARE(numbering.listText(), "1 /dev/rfcomm0, 2 /dev/ttyS0, 3 /dev/ttyUSB0 (CH340)");
    }

    void shouldSayWhenThereIsNoPortAtAll() {
        QCOMPARE(PortNumbering::fromParts({}, {}).noSuchPortSentence(4),
                 "There is no port 4: this computer has no serial port.");
    }

    // With hundreds of links the whole list made a box taller than the screen, its button out of
    // reach: a screenful is listed, and how many more there are.
    void shouldListAScreenfulOfManyPorts() {
        testing::PrivateRuntime runtime;
        const QString longName = QString(200, u'n');
        for (int index = 1; index <= 10'000; ++index)
            runtime.leaveLink(QStringLiteral("robot-%1-").arg(index) + longName, "/dev/null");
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const auto restoreLocale = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });

        const VirtualPortsScan scan = scanVirtualPorts(runtime.portsFolder());
        QCOMPARE(scan.ports.size(), 10'000);
        const QString sentence = PortNumbering::fromParts({}, scan.ports).noSuchPortSentence(0);
        QVERIFY2(sentence.startsWith("There is no port 0. The serial ports on this computer are: "
                                     "1 /dev/null (virtual port robot-1-nnnn"),
                 qPrintable(sentence));
        QVERIFY2(sentence.contains(", 20 /dev/null (virtual port robot-20-nnn"),
                 qPrintable(sentence));
        QVERIFY2(!sentence.contains("21 /dev/null"), qPrintable(sentence));
        QVERIFY2(sentence.endsWith("…), and 9,980 more."), qPrintable(sentence));
        QVERIFY2(sentence.size() < 2500, qPrintable(QString::number(sentence.size())));
    }

    void shouldShowOddNamesOnOneLine() {
        testing::PrivateRuntime runtime;
        // A file name may hold a line break, and U+202E reverses the direction of the text after
        // it, so either could garble the sentence. Both must come out as visible escapes.
        runtime.linkPort("robot\nby the door\u202E", "/dev/null");
        const QString sentence =
            PortNumbering::fromParts({}, scanVirtualPorts(runtime.portsFolder()).ports)
                .noSuchPortSentence(2);
        QCOMPARE(sentence, "There is no port 2. The serial ports on this computer are: 1 /dev/null "
                           "(virtual port robot\\nby the door\\u202e).");
    }

    void shouldReadVirtualPortsInNaturalOrderOfTheirNames() {
        testing::PrivateRuntime runtime;
        runtime.linkPort("robot-10", "/dev/null");
        runtime.linkPort("robot-2", "/dev/null");
        // A dangling link stays in the list and is shown by its own path, while the working links
        // are shown by their target. The plain file made below is no link and must be left out.
        runtime.linkPort("gone", "/nonexistent/pts/99");
        QFile plain(runtime.portPath("not-a-link"));
        QVERIFY(plain.open(QIODevice::WriteOnly));

        // The program's own folder lookup has to lead to the private folder, or the scan below
        // would read the real ports of whoever runs the tests.
        QCOMPARE(virtualPortsFolder(), runtime.portsFolder());
        const VirtualPortsScan scan = scanVirtualPorts(virtualPortsFolder());
        QVERIFY(scan.ignoredBecause.isEmpty());
        QStringList names;
        for (const NumberedPort& port : scan.ports)
            names << port.description + " -> " + port.shownName;
        QCOMPARE(names, (QStringList{"virtual port gone -> " + runtime.portPath("gone"),
                                     "virtual port robot-2 -> /dev/null",
                                     "virtual port robot-10 -> /dev/null"}));
    }

    // An Open leaves the links it does not open unresolved, and resolves its own once its offer
    // is checked: the numbers are those of the lists the user reads, and so is the port opened.
    void shouldNumberAtOpenAsTheListsDo() {
        testing::PrivateRuntime runtime;
        runtime.linkPort("robot-10", "/dev/zero");
        runtime.linkPort("robot-2", "/dev/null");
        runtime.leaveLink("gone", "/nonexistent/pts/99");
        // Relative to the link's folder, which is not where the test runs.
        const QString beside = QFileInfo(runtime.portsFolder()).path() + "/devices";
        QVERIFY(QDir().mkpath(beside));
        QVERIFY(QFile::link("/dev/null", beside + "/null"));
        runtime.linkPort("robot-relative", "../devices/null");
        const PortNumbering listed = PortNumbering::scan(PortNumbering::Facts::Described);
        const PortNumbering atOpen = PortNumbering::scan(PortNumbering::Facts::DevicesOnly);
        QCOMPARE(atOpen.ports().size(), listed.ports().size());
        int resolvedLinks = 0;
        for (const NumberedPort& port : listed.ports()) {
            const std::optional<NumberedPort> numbered = atOpen.port(port.number);
            QVERIFY(numbered);
            QCOMPARE(numbered->link, port.link);
            QCOMPARE(numbered->description, port.description);
            if (!port.isVirtual) {
                QCOMPARE(numbered->device, port.device);
                continue;
            }
            if (port.link.endsWith("/gone"))
                continue;
            const ResolvedPort resolved = atOpen.resolve(port.number);
            QCOMPARE(resolved.device, port.device);
            QCOMPARE(resolved.shownName, port.shownName);
            QCOMPARE(resolved.numbered.device, port.device);
            QCOMPARE(resolved.numbered.shownName, port.shownName);
            if (port.link.endsWith("/robot-relative"))
                QCOMPARE(resolved.device, "/dev/null");
            ++resolvedLinks;
        }
        QCOMPARE(resolvedLinks, 3);
    }

    // Its links decide where the panel writes, so nobody else may have placed them.
    // The folder above counts as much: whoever may write there may swap the ports folder.
    void shouldIgnoreAFolderOthersMayWriteTo_data() {
        QTest::addColumn<bool>("parent");
        QTest::addColumn<bool>("anotherUsers");
        QTest::addColumn<int>("added"); // permissions given besides the owner's
        QTest::addColumn<QString>("why");
        const int others = QFile::WriteOther | QFile::ExeOther;
        const int group = QFile::WriteGroup | QFile::ExeGroup;
        QTest::newRow("writable by others")
            << false << false << others << "other users may write to it";
        QTest::newRow("writable by its group")
            << false << false << group << "other users may write to it";
        QTest::newRow("another user's") << false << true << 0 << "it belongs to another user";
        QTest::newRow("its folder writable by its group")
            << true << false << group << "other users may write to it";
        QTest::newRow("its folder another user's")
            << true << true << 0 << "it belongs to another user";
    }
    void shouldIgnoreAFolderOthersMayWriteTo() {
        QFETCH(bool, parent);
        QFETCH(bool, anotherUsers);
        QFETCH(int, added);
        QFETCH(QString, why);
        if (anotherUsers && ::geteuid() != 0)
            QSKIP("only root can give a folder to another user");
        testing::PrivateRuntime runtime;
        runtime.linkPort("robot", "/dev/null");
        const QString folder =
            parent ? QFileInfo(runtime.portsFolder()).absolutePath() : runtime.portsFolder();
        if (anotherUsers) {
            constexpr uid_t nobody = 65534;
            QCOMPARE(::lchown(QFile::encodeName(folder).constData(), nobody, nobody), 0);
        }
        QFile::setPermissions(folder,
                              QFile::permissions(folder) | QFile::Permissions::fromInt(added));
        const VirtualPortsScan scan = scanVirtualPorts(runtime.portsFolder());
        QVERIFY(scan.ports.isEmpty());
        QVERIFY2(scan.ignoredBecause.contains(why) && scan.ignoredBecause.contains(folder + ' '),
                 qPrintable(scan.ignoredBecause));
        QVERIFY(PortNumbering::fromParts({}, scan.ports, scan.ignoredBecause)
                    .noSuchPortSentence(1)
                    .endsWith(scan.ignoredBecause));
    }

    void shouldIgnoreAFolderThatIsALink() {
        testing::PrivateRuntime runtime;
        QTemporaryDir elsewhere;
        const QString folder = elsewhere.path() + "/ports";
        // The link leads to a ports folder that would be accepted under its own path, so the scan
        // must examine the path it was given and not what lies behind it.
        QVERIFY(QFile::link(runtime.portsFolder(), folder));
        QVERIFY(scanVirtualPorts(folder).ignoredBecause.contains("not a folder"));
    }

    void shouldRefuseALinkToSomethingThatIsNoDevice_data() {
        QTest::addColumn<QString>("make");
        QTest::addColumn<QString>("reason");
        QTest::newRow("regular file") << "file"
                                      << "a regular file";
        QTest::newRow("folder") << "folder"
                                << "a folder";
        QTest::newRow("pipe") << "fifo"
                              << "a pipe";
        QTest::newRow("dangling") << "nothing"
                                  << "leads to a device that is not there";
    }
    void shouldRefuseALinkToSomethingThatIsNoDevice() {
        QFETCH(QString, make);
        QFETCH(QString, reason);
        testing::PrivateRuntime runtime;
        QTemporaryDir scratch;
        const QString target = scratch.path() + "/target";
        if (make == "file")
            QVERIFY(QFile(target).open(QIODevice::WriteOnly));
        else if (make == "folder")
            QVERIFY(QDir().mkdir(target));
        else if (make == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
        const QString link = runtime.linkPort("robot", target);
        const NumberedPort port = scanVirtualPorts(runtime.portsFolder()).ports.value(0);
        QCOMPARE(port.link, link);
        try {
            resolveVirtualPort(port);
            QFAIL("a link to no device was accepted");
        } catch (const Failure& failure) {
            QVERIFY2(failure.sentence().contains(reason), qPrintable(failure.sentence()));
        }
    }
#endif
};

QTEST_GUILESS_MAIN(PortNumberingTest)
#include "tst_port_numbering.moc"
