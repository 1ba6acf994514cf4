#include "link/failure.h"
#include "link/line_settings.h"
#include "link/serial_port.h"
#include "posix/file_descriptor.h"
#include "support/failure_of.h"
#include "support/port_lookup.h"
#include "support/private_runtime.h"
#include "support/process_usage.h"
#include "support/pseudo_terminal.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <fcntl.h>
#include <future>
#include <optional>
#include <poll.h>
#include <thread>

using namespace tessadrive;
using testing::failureOf;
using namespace std::chrono_literals;

namespace {

// A byte as a UART receives it: complete once its ten bits are in, at the speed the line has then.
struct ReceivedByte {
    char byte = 0;
    speed_t speed = 0;
};

// Receives the next byte on the master of a line that runs at `bitsPerSecond`, or nothing within
// five seconds. A line whose speed changes while a byte is on it garbles that byte.
std::optional<ReceivedByte> receiveLikeAUart(int master, int bitsPerSecond) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 5000) {
        pollfd wanted{master, POLLIN, 0};
        // A hang-up also makes poll return at once with a count above zero, so POLLIN is tested by
        // itself, and the short sleep keeps the loop from spinning.
        if (::poll(&wanted, 1, 100) <= 0 || !(wanted.revents & POLLIN)) {
            // Until the code under test opens the device, the master reports a hang-up.
            std::this_thread::sleep_for(1ms);
            continue;
        }
        char byte = 0;
        // A read that brings nothing is tried again until the five seconds are over.
        if (::read(master, &byte, 1) != 1)
            continue;
        // Start bit, eight data bits and stop bit make ten: at 300 bit/s this waits 10,000,000 /
        // 300 = 33,333 microseconds.
        std::this_thread::sleep_for(std::chrono::microseconds(10'000'000 / bitsPerSecond));
        // Read only after the wait, so that a speed changed while the byte was still on the line
        // is the one reported.
        termios settings{};
        ::tcgetattr(master, &settings);
        return ReceivedByte{byte, cfgetospeed(&settings)};
    }
    return std::nullopt;
}

} // namespace

class SerialPortTest : public QObject {
    Q_OBJECT

private:
    // Opens `port` on the pseudo-terminal linked as `name`, as the panel does.
    void openOn(SerialPort& port, const QString& name, testing::PseudoTerminal& line,
                const QString& settings = QStringLiteral("9600,N,8,1")) {
        const QString link = runtime_->linkPort(name, line.device());
        const int number = testing::portNumberOf(link);
        QVERIFY(number > 0);
        // Settings and number come before the opening, because an open port refuses to change
        // either.
        port.setSettings(settings);
        port.setCommPort(static_cast<qint16>(number));
        port.setPortOpen(true);
        QVERIFY(port.portOpen());
        // The port goes by the terminal's own path, not by the link it was found through.
        QCOMPARE(port.shownName(), line.device());
    }

    // Holds the links that give the terminals their port numbers, so it has to outlive each
    // opening in a test.
    std::unique_ptr<testing::PrivateRuntime> runtime_;

private slots:
    // Qt Test calls init and cleanup around every test and every data row, so a link named "robot"
    // from one does not reach the next.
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
        // With OPOST on, the line could rewrite outgoing bytes, such as a newline into carriage
        // return and newline.
        QCOMPARE(settings.c_oflag & OPOST, tcflag_t(0));
        // With ECHO on, the line would send whatever the robot says straight back to it.
        QCOMPARE(settings.c_lflag & (ICANON | ECHO | ISIG), tcflag_t(0));
        // A pseudo-terminal forces 8 bits and no parity, so look at what the port was given.
        auto* device = port.findChild<QSerialPort*>();
        QCOMPARE(device->dataBits(), QSerialPort::Data8);
        QCOMPARE(device->parity(), QSerialPort::NoParity);
        QCOMPARE(device->stopBits(), QSerialPort::OneStop);
        // Opened for writing alone, so Qt does not watch the line for incoming bytes.
        QCOMPARE(device->openMode(), QIODevice::WriteOnly);
    }

    void shouldSendEachCharacterAsOneByteAndNothingElse() {
        testing::PseudoTerminal line;
        SerialPort port;
        openOn(port, "robot", line);

        // Whatever the opening sent would come before these.
        for (const char* text : {"F", "F", "S", "S", "BLR"})
            port.setOutput(text);
        port.setOutput("");
        QCOMPARE(line.readExactly(7), QByteArray("FFSSBLR"));
        port.setOutput(QString(QChar(0xE9)));
        QCOMPARE(line.readExactly(1), QByteArray("\xE9"));

        port.setPortOpen(false);
        QVERIFY(!port.portOpen());
        QCOMPARE(line.readAllWritten(), QByteArray());
    }

    // Qt puts the line's earlier settings back as it closes. At 300 bit/s the last byte takes
    // half a second to leave a UART's buffer, time enough for the receiver on any machine.
    // Closing the window or SIGTERM destroys the component with the port open: the same wait.
    void shouldLetTheLastByteLeaveBeforeClosing_data() {
        QTest::addColumn<bool>("destroy");
        QTest::newRow("close") << false;
        QTest::newRow("destroy") << true;
    }
    void shouldLetTheLastByteLeaveBeforeClosing() {
        QFETCH(bool, destroy);
        testing::PseudoTerminal line;
        auto port = std::make_unique<SerialPort>();
        openOn(*port, "robot", line, "300,N,8,1");
        const termios opened = line.lineSettings();
        QCOMPARE(cfgetospeed(&opened), speed_t(B300));
        auto receiver = std::async(
            std::launch::async, [&line] { return receiveLikeAUart(line.masterDescriptor(), 300); });

        port->setOutput("S");
        if (destroy)
            port.reset();
        else
            port->setPortOpen(false);
        const std::optional<ReceivedByte> received = receiver.get();
        QVERIFY(received);
        QCOMPARE(received->byte, 'S');
        QCOMPARE(received->speed, speed_t(B300));
        // What makes the wait matter: the line is back at its speed from before.
        const termios closed = line.lineSettings();
        QVERIFY(cfgetospeed(&closed) != speed_t(B300));
    }

    // What the robot sends is never read; it must not wake the component again and again either.
    void shouldStayIdleWhileTheRobotTalksBack() {
        testing::PseudoTerminal line;
        SerialPort port;
        openOn(port, "robot", line);
        QSignalSpy errors(port.findChild<QSerialPort*>(), &QSerialPort::errorOccurred);
        // Ten bursts of 100 ms each add up to about one second, which is why the sum is held
        // against a limit per second.
        int rounds = 0;
        for (int burst = 0; burst < 10; ++burst) {
            line.write(QByteArray(100, 'k'));
            rounds += testing::eventLoopRounds(100ms);
        }
        QVERIFY2(rounds < testing::idleRoundsPerSecond, qPrintable(QString::number(rounds)));
        QCOMPARE(errors.size(), 0);
        // The thousand unread bytes must not keep the port from sending.
        port.setOutput("F");
        QCOMPARE(line.readExactly(1), QByteArray("F"));
    }

    void shouldApplyTheSettingsAgainAtEveryOpen() {
        testing::PseudoTerminal line;
        SerialPort port;
        openOn(port, "robot", line);
        port.setPortOpen(false);

        // Speed, stop bits and line mode are all made to differ from what the port wants, as
        // another program might leave them, so the next opening has to set each of them again.
        termios changed = line.lineSettings();
        cfsetispeed(&changed, B4800);
        cfsetospeed(&changed, B4800);
        changed.c_cflag |= CSTOPB;
        changed.c_lflag |= ICANON | ECHO;
        {
            // O_NOCTTY keeps the terminal from becoming the controlling terminal of the test
            // process.
            const FileDescriptor other(::open(qPrintable(line.device()), O_RDWR | O_NOCTTY));
            QVERIFY(other.isValid());
            QCOMPARE(tcsetattr(other.get(), TCSANOW, &changed), 0);
        }

        // No settings are given here: the port still has "9600,N,8,1" from openOn and must apply
        // it by itself.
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
        // A new port stands at number 1 before any is set, as the sentence shows.
        QCOMPARE(failureOf([&] { port.setOutput("F"); }), "Port 1 is not open: click Open first.");
        openOn(port, "robot", line);
        const int number = port.commPort();
        QVERIFY(failureOf([&] {
                    port.setSettings("4800,N,8,1");
                }).startsWith("The line settings cannot change while port"));
        QVERIFY(failureOf([&] { port.setCommPort(1); }).contains("click Close first"));
        QVERIFY(failureOf([&] { port.setPortOpen(true); }).contains("is already open"));
        // The refused changes must leave number and settings as they were.
        QCOMPARE(port.commPort(), number);
        QCOMPARE(port.settings(), "9600,N,8,1");
        // The euro sign, U+20AC, does not fit into one byte. If any part of it had gone out, the
        // next byte read below would not be "F".
        QVERIFY(failureOf([&] { port.setOutput(QString(QChar(0x20AC))); }).contains("one byte"));
        port.setOutput("F");
        QCOMPARE(line.readExactly(1), QByteArray("F"));
    }

    // A character is one byte up to U+00FF, and anything past it is refused whole: nothing of
    // the text goes out.
    void shouldSendEachCharacterAsOneByteOrNothing_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("U+00FF") << QString(QChar(0xFF)) << QByteArray("\xff");
        QTest::newRow("U+0100") << QString(QChar(0x100)) << QByteArray();
        QTest::newRow("a letter, then U+20AC") << "F" + QString(QChar(0x20AC)) << QByteArray();
    }
    void shouldSendEachCharacterAsOneByteOrNothing() {
        QFETCH(QString, text);
        QFETCH(QByteArray, sent);
        testing::PseudoTerminal line;
        SerialPort port;
        openOn(port, "robot", line);
        const QString failure = failureOf([&] { port.setOutput(text); });
        QCOMPARE(failure.contains("cannot be sent as one byte"), sent.isEmpty());
        port.setOutput("S");
        QCOMPARE(line.readExactly(sent.size() + 1), sent + "S");
    }

    // A pseudo-terminal takes any data bits and parity without complaint and keeps 8N: what a
    // driver that cannot do a setting does. The port must not open on settings it does not keep.
    void shouldRefuseSettingsTheDeviceDoesNotKeep_data() {
        QTest::addColumn<QString>("settings");
        QTest::newRow("even parity") << "9600,E,8,1";
        QTest::newRow("7 data bits") << "9600,N,7,1";
        QTest::newRow("both, and 2 stop bits") << "4800,O,7,2";
    }
    void shouldRefuseSettingsTheDeviceDoesNotKeep() {
        QFETCH(QString, settings);
        testing::PseudoTerminal line;
        const termios before = line.lineSettings();
        const int number = testing::portNumberOf(runtime_->linkPort("robot", line.device()));
        SerialPort port;
        port.setSettings(settings);
        port.setCommPort(static_cast<qint16>(number));

        const QString kept =
            LineSettings::parse(settings).baudRate == 4800 ? "4800,N,8,2" : "9600,N,8,1";
        QCOMPARE(failureOf([&] { port.setPortOpen(true); }),
                 QStringLiteral("Port %1 (%2) did not take the line settings %3: it works at %4, "
                                "so the device cannot work at the settings asked for.")
                     .arg(number)
                     .arg(line.device(), settings, kept));
        QVERIFY(!port.portOpen());
        // Closed at once, which puts back what the opening changed.
        const termios after = line.lineSettings();
        QCOMPARE(cfgetospeed(&after), cfgetospeed(&before));
        QCOMPARE(after.c_lflag, before.c_lflag);
        QCOMPARE(line.readAllWritten(), QByteArray());

        port.setSettings("9600,N,8,1");
        port.setPortOpen(true);
        port.setOutput("S");
        QCOMPARE(line.readExactly(1), QByteArray("S"));
    }

    void shouldListThePortsWhenTheNumberIsNone_data() {
        QTest::addColumn<int>("number"); // positive: that many past the last port
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -1;
        // The lowest value a qint16 holds, so the cast below keeps it.
        QTest::newRow("smallest") << -32768;
        QTest::newRow("past the last") << 1;
    }
    void shouldListThePortsWhenTheNumberIsNone() {
        QFETCH(int, number);
        testing::PseudoTerminal line;
        const int last = testing::portNumberOf(runtime_->linkPort("robot", line.device()));
        // Only the row "past the last" is shifted: if the robot is port 3, its 1 becomes 4. Zero
        // and the negative numbers are used as they stand.
        if (number > 0)
            number += last;
        SerialPort port;
        // Any number can be set; it is the opening that refuses one no port has.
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
        // Both ports live in this process, so the holder named must be the test's own process id.
        QVERIFY2(sentence.contains(QString::number(QCoreApplication::applicationPid())),
                 qPrintable(sentence));
        QVERIFY(!second.portOpen());

        // The failed attempt must not disturb the holder. Once the first port closes, the second
        // opens with the number it already has.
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
        // A device that floods signals at each turn of the event loop: a hundred turns, counted
        // rather than timed, so that a loaded machine cannot cut them short.
        int turns = 0;
        QTimer everyTurn;
        connect(&everyTurn, &QTimer::timeout, [&turns] { ++turns; });
        everyTurn.start(0);
        QTRY_VERIFY(turns >= 100);
        everyTurn.stop();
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
        // Kept outside the block, because the port that knows the number is destroyed at its end
        // without having been closed.
        int number = 0;
        {
            SerialPort port;
            openOn(port, "robot", line);
            number = port.commPort();
        }
        SerialPort again;
        again.setCommPort(static_cast<qint16>(number));
        // Would fail as in use if the destroyed port still held the device.
        again.setPortOpen(true);
        again.setOutput("L");
        QCOMPARE(line.readExactly(1), QByteArray("L"));
    }
};

QTEST_GUILESS_MAIN(SerialPortTest)
#include "tst_serial_port.moc"
