#include "support/form1_fixture.h"
#include "support/port_lookup.h"
#include "support/process_usage.h"
#include "support/pseudo_terminal.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTest>

using namespace tessadrive;
using namespace std::chrono_literals;

// The device goes away while the port is open, as when the USB cable is pulled or the program
// behind a virtual port ends. The panel must say so once, stay usable, and not spin on the dead
// device: Qt reports such a device again and again for as long as it is held.
class VanishedDeviceTest : public testing::Form1Fixture {
    Q_OBJECT

private:
    // What one second of the event loop costs: error signals seen and rounds it went. A flood
    // keeps the loop going round for the whole second.
    struct Cost {
        qsizetype errors = 0;
        int rounds = 0;
    };
    Cost costOfOneSecond() {
        QSignalSpy errors(panel_->form.findChild<QSerialPort*>(), &QSerialPort::errorOccurred);
        const int rounds = testing::eventLoopRounds(1s);
        return {errors.size(), rounds};
    }

private slots:
    void shouldFailTheNextClickWithOneSentenceAndStayUsable_data() {
        QTest::addColumn<bool>("sentBefore");
        QTest::newRow("vanished before any click") << false;
        QTest::newRow("vanished after a click") << true;
    }
    void shouldFailTheNextClickWithOneSentenceAndStayUsable() {
        QFETCH(bool, sentBefore);
        auto line = std::make_unique<testing::PseudoTerminal>();
        const QString device = line->device();
        panel_->openPortOf(*line, "robot");
        const int number = panel_->form.findChild<QLineEdit*>("Text1")->text().toInt();
        if (sentBefore) {
            QTest::mouseClick(panel_->button(3), Qt::LeftButton);
            QCOMPARE(line->readExactly(1), QByteArray("F"));
        }
        line.reset();

        QTest::mouseClick(panel_->button(7), Qt::LeftButton);
        const QString expected =
            QStringLiteral("Port %1 (%2) went away while it was open: the cable was unplugged or "
                           "the program behind it ended. Connect it again, then click Close and "
                           "Open.")
                .arg(number)
                .arg(device);
        QCOMPARE(panel_->catcher.texts, QStringList{expected});
        QCOMPARE(panel_->catcher.titles, QStringList{"Tessadrive"});
        QVERIFY(panel_->showsOpen());

        // Every further click says the same, and none of them brings the flood back.
        const Cost cost = costOfOneSecond();
        QVERIFY2(cost.errors == 0, qPrintable(QString::number(cost.errors)));
        QVERIFY2(cost.rounds < testing::idleRoundsPerSecond,
                 qPrintable(QString::number(cost.rounds)));
        QTest::mouseClick(panel_->button(3), Qt::LeftButton);
        QCOMPARE(panel_->catcher.texts, (QStringList{expected, expected}));

        QTest::mouseClick(panel_->button(2), Qt::LeftButton);
        QCOMPARE(panel_->catcher.texts.size(), 2);
        QVERIFY(panel_->showsClosed());

        testing::PseudoTerminal replacement;
        panel_->openPortOf(replacement, "robot-2");
        QTest::mouseClick(panel_->button(5), Qt::LeftButton);
        QCOMPARE(replacement.readExactly(1), QByteArray("L"));
        QCOMPARE(panel_->catcher.texts.size(), 2);
    }

    // The first error signal lets go of the device: no click is needed for that.
    void shouldLetGoOfTheDeviceWhileNobodyClicks() {
        auto line = std::make_unique<testing::PseudoTerminal>();
        const QString device = line->device();
        panel_->openPortOf(*line);
        QTest::mouseClick(panel_->button(4), Qt::LeftButton);
        QCOMPARE(line->readExactly(1), QByteArray("B"));
        QVERIFY(testing::holdsDevice(device));
        line.reset();

        QTRY_VERIFY_WITH_TIMEOUT(!testing::holdsDevice(device), 5000);
        const Cost cost = costOfOneSecond();
        QVERIFY2(cost.errors == 0, qPrintable(QString::number(cost.errors)));
        QVERIFY2(cost.rounds < testing::idleRoundsPerSecond,
                 qPrintable(QString::number(cost.rounds)));
        QVERIFY(panel_->catcher.texts.isEmpty());
        QVERIFY(panel_->showsOpen());

        QTest::mouseClick(panel_->button(3), Qt::LeftButton);
        QCOMPARE(panel_->catcher.texts.size(), 1);
        QVERIFY2(panel_->catcher.texts[0].contains("went away while it was open"),
                 qPrintable(panel_->catcher.texts[0]));
        QTest::mouseClick(panel_->button(2), Qt::LeftButton);
        QCOMPARE(panel_->catcher.texts.size(), 1);
        QVERIFY(panel_->showsClosed());
    }

    void shouldSayTheDeviceIsMissingWhenOpenedAgainAfterItWent() {
        auto line = std::make_unique<testing::PseudoTerminal>();
        const QString link = panel_->runtime.portPath("robot");
        panel_->openPortOf(*line, "robot");
        line.reset();
        QTest::mouseClick(panel_->button(3), Qt::LeftButton);
        QTest::mouseClick(panel_->button(2), Qt::LeftButton);
        QVERIFY(panel_->showsClosed());

        // The device behind the link is gone for good: the link dangles now. Tests running beside
        // this one may get the freed number at once, so the link goes to a number past the
        // system's limit, which no pseudo-terminal can have.
        QFile limit(QStringLiteral("/proc/sys/kernel/pty/max"));
        QVERIFY(limit.open(QIODevice::ReadOnly));
        const QString neverThere = "/dev/pts/" + QString::fromLatin1(limit.readAll().trimmed());
        QVERIFY(!QFile::exists(neverThere));
        QVERIFY(QFileInfo(link).isSymLink());
        panel_->runtime.linkPort("robot", neverThere);
        QTest::mouseClick(panel_->button(1), Qt::LeftButton);
        QCOMPARE(panel_->catcher.texts.size(), 2);
        QVERIFY2(panel_->catcher.texts[1].contains(link + ") is still offered, but its link leads "
                                                          "to a device that is not there"),
                 qPrintable(panel_->catcher.texts[1]));
        QVERIFY(panel_->showsClosed());
    }
};

QTEST_MAIN(VanishedDeviceTest)
#include "tst_vanished_device.moc"
