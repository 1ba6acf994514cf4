#include "link/failure.h"
#include "link/serial_port.h"
#include "posix/file_descriptor.h"
#include "support/port_lookup.h"
#include "support/private_runtime.h"
#include "support/pseudo_terminal.h"

#include <QSignalSpy>
#include <QTest>
#include <fcntl.h>

using namespace tessadrive;
using namespace std::chrono_literals;

namespace {

// Runs `step`, which must fail, and returns its sentence.
template <typename Step> QString failureOf(Step&& step) {
    try {
        step();
    } catch (const Failure& failure) {
        return failure.sentence();
    }
    return QStringLiteral("(no failure)");
}

} // namespace

class SerialPortTest : public QObject {
    Q_OBJECT

private:
    // Opens `port` on the pseudo-terminal linked as `name`, as the panel does.
    void openOn(SerialPort& port, const QString& name, testing::PseudoTerminal& line) {
        const QString link = runtime_->linkPort(name, line.device());
        const int number = testing::portNumberOf(link);
        QVERIFY(number > 0);
        port.setSettings("9600,N,8,1");
        port.setCommPort(static_cast<qint16>(number));
        port.setPortOpen(true);
        QVERIFY(port.portOpen());
        QCOMPARE(port.device(), line.device());
    }

    std::unique_ptr<testing::PrivateRuntime> runtime_;

private slots:
    void init() { runtime_ = std::make_unique<testing::PrivateRuntime>(); }
    void cleanup() { runtime_.reset(); }

    void shouldOpenRawAt9600WithoutFlowControl() {
        testing::PseudoTerminal line;
        SerialPort port;
        openOn(port, "robot", line);

        const termios settings = line.lineSettings();
        QCOMPARE(cfgetispeed(&settings), speed_t(B9600));
        QCOMPARE(cfgetospeed(&settings), speed_t(B9600));
        QCOMPARE(settings.c_cflag & CSTOPB, tcflag_t(0));
        QCOMPARE(settings.c_cflag & CRTSCTS, tcflag_t(0));
        QCOMPARE(settings.c_iflag & (IXON | IXOFF | ICRNL | INLCR), tcflag_t(0));
        QCOMPARE(settings.c_oflag & OPOST, tcflag_t(0));
        QCOMPARE(settings.c_lflag & (ICANON | ECHO | ISIG), tcflag_t(0));
        // A pseudo-terminal forces 8 bits and no parity, so look at what the port was given.
        auto* device = port.findChild<QSerialPort*>();
        QCOMPARE(device->dataBits(), QSerialPort::Data8);
        QCOMPARE(device->parity(), QSerialPort::NoParity);
        QCOMPARE(device->stopBits(), QSerialPort::OneStop);
        QCOMPARE(device->openMode(), QIODevice::WriteOnly);
    }

    void shouldSendEachCharacterAsOneByteAndNothingElse() {
        testing::PseudoTerminal line;
        SerialPort port;
        openOn(port, "robot", line);
        QCOMPARE(line.read(), QByteArray());

        for (const char* text : {"F", "F", "S", "S", "BLR"})
            port.setOutput(text);
        port.setOutput("");
        QCOMPARE(line.readExactly(7), QByteArray("FFSSBLR"));
        port.setOutput(QString(QChar(0xE9)));
        QCOMPARE(line.readExactly(1), QByteArray("\xE9"));

        port.setPortOpen(false);
        QVERIFY(!port.portOpen());
        QCOMPARE(line.read(), QByteArray());
    }

    void shouldApplyTheSettingsAgainAtEveryOpen() {
        testing::PseudoTerminal line;
        SerialPort port;
        openOn(port, "robot", line);
        port.setPortOpen(false);

        termios changed = line.lineSettings();
        cfsetispeed(&changed, B4800);
        cfsetospeed(&changed, B4800);
        changed.c_cflag |= CSTOPB;
        changed.c_lflag |= ICANON | ECHO;
        {
            const FileDescriptor other(::open(qPrintable(line.device()), O_RDWR | O_NOCTTY));
            QVERIFY(other.isValid());
            QCOMPARE(tcsetattr(other.get(), TCSANOW, &changed), 0);
        }

        port.setPortOpen(true);
        const termios settings = line.lineSettings();
        QCOMPARE(cfgetospeed(&settings), speed_t(B9600));
        QCOMPARE(settings.c_cflag & CSTOPB, tcflag_t(0));
        QCOMPARE(settings.c_lflag & (ICANON | ECHO), tcflag_t(0));
        port.setOutput("S");
        QCOMPARE(line.readExactly(1), QByteArray("S"));
    }

    void shouldRefuseWhatDoesNotFitTheState() {
        testing::PseudoTerminal line;
        SerialPort port;
        QCOMPARE(failureOf([&] { port.setOutput("F"); }), "Port 1 is not open: click Open first.");
        openOn(port, "robot", line);
        const int number = port.commPort();
        QVERIFY(failureOf([&] {
                    port.setSettings("4800,N,8,1");
                }).startsWith("The line settings cannot change while port"));
        QVERIFY(failureOf([&] { port.setCommPort(1); }).contains("click Close first"));
        QVERIFY(failureOf([&] { port.setPortOpen(true); }).contains("is already open"));
        QCOMPARE(port.commPort(), number);
        QCOMPARE(port.settings(), "9600,N,8,1");
        QVERIFY(failureOf([&] { port.setOutput(QString(QChar(0x20AC))); }).contains("one byte"));
        port.setOutput("F");
        QCOMPARE(line.readExactly(1), QByteArray("F"));
    }

    void shouldListThePortsWhenTheNumberIsNone_data() {
        QTest::addColumn<int>("number"); // positive: that many past the last port
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -1;
        QTest::newRow("smallest") << -32768;
        QTest::newRow("past the last") << 1;
    }
    void shouldListThePortsWhenTheNumberIsNone() {
        QFETCH(int, number);
        testing::PseudoTerminal line;
        const int last = testing::portNumberOf(runtime_->linkPort("robot", line.device()));
        if (number > 0)
            number += last;
        SerialPort port;
        port.setCommPort(static_cast<qint16>(number));
        const QString sentence = failureOf([&] { port.setPortOpen(true); });
        QVERIFY2(sentence.startsWith(QStringLiteral("There is no port %1. The serial ports on this "
                                                    "computer are: ")
                                         .arg(number)),
                 qPrintable(sentence));
        QVERIFY2(sentence.contains(
                     QStringLiteral("%1 %2 (virtual port robot)").arg(last).arg(line.device())),
                 qPrintable(sentence));
        QVERIFY(!port.portOpen());
    }

    void shouldSayWhoHoldsAPortInUse() {
        testing::PseudoTerminal line;
        SerialPort first;
        openOn(first, "robot", line);
        SerialPort second;
        second.setCommPort(first.commPort());
        const QString sentence = failureOf([&] { second.setPortOpen(true); });
        QVERIFY2(sentence.startsWith(QStringLiteral("Port %1 (%2) is in use by another program")
                                         .arg(first.commPort())
                                         .arg(line.device())),
                 qPrintable(sentence));
        QVERIFY2(sentence.contains(QString::number(QCoreApplication::applicationPid())),
                 qPrintable(sentence));
        QVERIFY(!second.portOpen());

        first.setOutput("F");
        QCOMPARE(line.readExactly(1), QByteArray("F"));
        first.setPortOpen(false);
        second.setPortOpen(true);
        second.setOutput("S");
        QCOMPARE(line.readExactly(1), QByteArray("S"));
    }

    void shouldLetGoOfAVanishedDevice() {
        auto line = std::make_unique<testing::PseudoTerminal>();
        SerialPort port;
        openOn(port, "robot", *line);
        QSignalSpy errors(port.findChild<QSerialPort*>(), &QSerialPort::errorOccurred);
        line.reset();

        const QString sentence = failureOf([&] { port.setOutput("F"); });
        QVERIFY2(sentence.contains("went away while it was open"), qPrintable(sentence));
        QTest::qWait(300);
        QVERIFY2(errors.size() <= 3, qPrintable(QString::number(errors.size())));
        QVERIFY(port.portOpen());
        QCOMPARE(failureOf([&] { port.setOutput("S"); }), sentence);

        port.setPortOpen(false);
        QVERIFY(!port.portOpen());
        testing::PseudoTerminal replacement;
        openOn(port, "robot", replacement);
        port.setOutput("B");
        QCOMPARE(replacement.readExactly(1), QByteArray("B"));
    }

    void shouldReleaseThePortWhenDestroyed() {
        testing::PseudoTerminal line;
        int number = 0;
        {
            SerialPort port;
            openOn(port, "robot", line);
            number = port.commPort();
        }
        SerialPort again;
        again.setCommPort(static_cast<qint16>(number));
        again.setPortOpen(true);
        again.setOutput("L");
        QCOMPARE(line.readExactly(1), QByteArray("L"));
    }
};

QTEST_GUILESS_MAIN(SerialPortTest)
#include "tst_serial_port.moc"
