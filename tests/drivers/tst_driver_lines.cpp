// Inside the test guest (see harness/): the serial component and the window on Linux's own
// drivers, an FTDI FT232 (/dev/ttyUSB0, ftdi_sio) and a 16550A (/dev/ttyS1, the 8250 driver),
// checked against what the chips were told and what came out of them on the host.
#include "bench.h"
#include "link/device_access.h"
#include "link/failure.h"
#include "link/serial_port.h"
#include "posix/file_descriptor.h"
#include "support/failure_of.h"
#include "support/foreign_runtime.h"
#include "support/port_lookup.h"
#include "support/private_runtime.h"
#include "support/shown_form1.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <fcntl.h>
#include <grp.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>

using namespace tessadrive;
using testing::failureOf;

namespace {

const QString ftdiDevice = QStringLiteral("/dev/ttyUSB0");
const QString uartDevice = QStringLiteral("/dev/ttyS1");
const QString panelFrame = QStringLiteral("9600,N,8,1");

QString deviceOf(const QString& chip) {
    return chip == QLatin1String("ftdi") ? ftdiDevice : uartDevice;
}

// Leaves the line as another program may have: `speed` and the frame and flow control of `flags`.
bool leaveLineAt(const QString& device, speed_t speed, tcflag_t flags) {
    const FileDescriptor line(
        ::open(QFile::encodeName(device).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    termios settings{};
    if (!line.isValid() || ::tcgetattr(line.get(), &settings) != 0)
        return false;
    ::cfmakeraw(&settings);
    settings.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    settings.c_cflag |= flags | CLOCAL | CREAD;
    ::cfsetispeed(&settings, speed);
    ::cfsetospeed(&settings, speed);
    return ::tcsetattr(line.get(), TCSANOW, &settings) == 0;
}

void openSystemPort(SerialPort& port, const QString& device) {
    const int number = testing::systemPortNumberOf(device);
    QVERIFY2(number > 0, qPrintable(device + QStringLiteral(" is not counted")));
    const QString failure = failureOf([&] {
        port.setSettings(panelFrame);
        port.setCommPort(static_cast<qint16>(number));
        port.setPortOpen(true);
    });
    QVERIFY2(port.portOpen(), qPrintable(failure));
    QCOMPARE(port.shownName(), device);
}

} // namespace

class DriverLinesTest : public QObject {
    Q_OBJECT

private:
    testing::Bench bench_;
    std::unique_ptr<testing::PrivateRuntime> runtime_;

    // The panel's Open of the system port `device`, which must succeed.
    static void clickOpen(testing::ShownForm1& panel, const QString& device) {
        const int number = testing::systemPortNumberOf(device);
        QVERIFY(number > 0);
        panel.control<QLineEdit>(QStringLiteral("Text1"))->setText(QString::number(number));
        QTest::mouseClick(panel.button(1), Qt::LeftButton);
        QVERIFY2(panel.catcher.texts.isEmpty(), qPrintable(panel.catcher.texts.join(u'\n')));
        QVERIFY(panel.showsOpen());
    }

private slots:
    void initTestCase() { QVERIFY2(bench_.failure().isEmpty(), qPrintable(bench_.failure())); }
    void init() { runtime_ = std::make_unique<testing::PrivateRuntime>(); }
    void cleanup() { runtime_.reset(); }

    // A driver sends the chip only what changed, so each case starts from a line left at another
    // frame (the drivers turn flow control off as the last program closes, so only the frame
    // stays); a pseudo-terminal would show neither data bits nor parity.
    void shouldProgramTheChipAtOpenAndSendNothing_data() {
        QTest::addColumn<QString>("chip");
        QTest::addColumn<uint>("speed");
        QTest::addColumn<uint>("flags");
        QTest::addColumn<QString>("leftAt");
        QTest::newRow("FT232 from 19200 7O2 RTS/CTS")
            << "ftdi" << uint{B19200} << uint{CS7 | PARENB | PARODD | CSTOPB | CRTSCTS}
            << "frame=19200,O,7,2";
        QTest::newRow("FT232 from 4800 8E1")
            << "ftdi" << uint{B4800} << uint{CS8 | PARENB} << "frame=4800,E,8,1";
        QTest::newRow("16550 from 19200 7O2 RTS/CTS")
            << "uart" << uint{B19200} << uint{CS7 | PARENB | PARODD | CSTOPB | CRTSCTS}
            << "frame=19200,O,7,2";
        QTest::newRow("16550 from 4800 8E1")
            << "uart" << uint{B4800} << uint{CS8 | PARENB} << "frame=4800,E,8,1";
    }
    void shouldProgramTheChipAtOpenAndSendNothing() {
        QFETCH(QString, chip);
        QFETCH(uint, speed);
        QFETCH(uint, flags);
        QFETCH(QString, leftAt);
        const QString device = deviceOf(chip);
        QVERIFY(leaveLineAt(device, speed, flags));
        QVERIFY2(bench_.chip(chip).startsWith(leftAt), qPrintable(bench_.chip(chip)));

        bench_.mark();
        SerialPort port;
        openSystemPort(port, device);
        QCOMPARE(bench_.chip(chip), QStringLiteral("frame=9600,N,8,1 flow=none dtr=1 rts=1"));
        port.setPortOpen(false);
        QCOMPARE(bench_.received(chip), QStringList());
        // Measured for the troubleshooting guide: Open raises DTR (an Arduino resets), Close
        // drops it (hang-up on close).
        const QString modem = bench_.modemLines(chip);
        qInfo("%s: DTR and RTS at Open and Close: %s", qPrintable(chip), qPrintable(modem));
        QCOMPARE(modem, QStringLiteral("dtr=1,rts=1 dtr=0,rts=0"));
    }

    void shouldSendEachButtonsLetterAsOneByte_data() {
        QTest::addColumn<QString>("chip");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("byte");
        const QList<std::pair<int, const char*>> buttons{
            {3, "46"}, {4, "42"}, {5, "4c"}, {6, "52"}, {7, "53"}};
        for (const char* chip : {"ftdi", "uart"}) {
            for (const auto& [button, byte] : buttons)
                QTest::addRow("%s, Command%d", chip, button) << chip << button << byte;
        }
    }
    void shouldSendEachButtonsLetterAsOneByte() {
        QFETCH(QString, chip);
        QFETCH(int, button);
        QFETCH(QString, byte);
        testing::ShownForm1 panel;
        bench_.mark();
        clickOpen(panel, deviceOf(chip));
        QTest::mouseClick(panel.button(button), Qt::LeftButton);
        QTest::mouseClick(panel.button(button), Qt::LeftButton);
        const QString sent = byte + QLatin1Char('@') + panelFrame;
        QCOMPARE(bench_.received(chip), QStringList({sent, sent}));
        QTest::mouseClick(panel.button(2), Qt::LeftButton);
        QVERIFY(panel.showsClosed());
        QCOMPARE(bench_.received(chip), QStringList());
        QVERIFY(panel.catcher.texts.isEmpty());
    }

    // Qt puts back the line's frame from before the opening as it closes; the 16550 sends what
    // it holds at its own pace, so a frame put back too early garbles the last commands. The
    // same goes for quitting, where the window takes the component with it.
    void shouldLetTheLastCommandsLeaveBeforeTheLineIsPutBack_data() {
        QTest::addColumn<bool>("quit");
        QTest::newRow("Close") << false;
        QTest::newRow("quitting") << true;
    }
    void shouldLetTheLastCommandsLeaveBeforeTheLineIsPutBack() {
        QFETCH(bool, quit);
        QVERIFY(leaveLineAt(uartDevice, B1200, CS8));
        auto panel = std::make_unique<testing::ShownForm1>();
        clickOpen(*panel, uartDevice);
        bench_.mark();
        for (const int button : {3, 5, 7})
            QTest::mouseClick(panel->button(button), Qt::LeftButton);
        if (quit)
            panel.reset();
        else
            QTest::mouseClick(panel->button(2), Qt::LeftButton);
        QCOMPARE(bench_.received(QStringLiteral("uart")),
                 QStringList({"46@" + panelFrame, "4c@" + panelFrame, "53@" + panelFrame}));
        QVERIFY(bench_.chip(QStringLiteral("uart")).startsWith("frame=1200,N,8,1"));
    }

    // As much as the 16550 holds at once, its FIFO and the character being shifted out, for
    // which the driver's queue reads empty as soon as the chip has taken them all; and a text
    // longer than that, whose rest waits in the driver's queue, closed or quit at once. QEMU's
    // chip empties its FIFO at once, so for the queue the far end takes four times a 9600 line's
    // pace: faster than the line, so that the waits made for it suffice, and slow enough that the
    // queue is far from empty when Close comes.
    void shouldLetWhatIsWrittenLeaveBeforeTheLineIsPutBack_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("quit");
        QTest::addColumn<int>("pace"); // bytes a second the far end takes, or 0 for all at once
        QTest::newRow("what the chip holds, then Close") << 17 << false << 0;
        QTest::newRow("200 characters, then Close") << 200 << false << 3840;
        QTest::newRow("200 characters, then quitting") << 200 << true << 3840;
    }
    void shouldLetWhatIsWrittenLeaveBeforeTheLineIsPutBack() {
        QFETCH(int, length);
        QFETCH(bool, quit);
        QFETCH(int, pace);
        QVERIFY(leaveLineAt(uartDevice, B1200, CS8));
        auto port = std::make_unique<SerialPort>();
        openSystemPort(*port, uartDevice);
        QVERIFY(!QTest::currentTestFailed());
        bench_.mark();
        QCOMPARE(bench_.pace(pace), QString());
        const auto unpaced = qScopeGuard([this] { bench_.pace(0); });
        const QString text = QStringLiteral("FLRBS").repeated(length / 5 + 1).left(length);
        port->setOutput(text);
        if (quit)
            port.reset();
        else
            port->setPortOpen(false);
        QStringList expected;
        for (const QChar letter : text)
            expected << QString::number(letter.unicode(), 16) + QLatin1Char('@') + panelFrame;
        QCOMPARE(bench_.received(QStringLiteral("uart")), expected);
        QVERIFY(bench_.chip(QStringLiteral("uart")).startsWith("frame=1200,N,8,1"));
    }

    // The device node, its lock file and its minor number go with the plug only once the panel
    // lets go; the sentence waits for the next click.
    void shouldLetGoOfAPulledAdapterAndOpenItAgain() {
        testing::ShownForm1 panel;
        clickOpen(panel, ftdiDevice);
        const QString number = panel.control<QLineEdit>(QStringLiteral("Text1"))->text();
        const QString lockFile = lockFilePath(ftdiDevice);
        QVERIFY(QFile::exists(lockFile));

        QCOMPARE(bench_.unplug(), QString());
        // Back in even when a step below fails, for the tests after this one.
        bool pluggedBack = false;
        const auto plugBack = qScopeGuard([&] {
            if (!pluggedBack)
                bench_.plug();
        });
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(lockFile), 2000);
        QVERIFY(panel.catcher.texts.isEmpty());
        QTest::mouseClick(panel.button(3), Qt::LeftButton);
        QCOMPARE(panel.catcher.texts,
                 QStringList(QStringLiteral("Port %1 (%2) went away while it was open: the cable "
                                            "was unplugged or the program behind it ended. "
                                            "Connect it again, then click Close and Open.")
                                 .arg(number, ftdiDevice)));
        QVERIFY(panel.showsOpen());
        QTest::mouseClick(panel.button(2), Qt::LeftButton);
        QVERIFY(panel.showsClosed());

        pluggedBack = true;
        QCOMPARE(bench_.plug(), QString());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(ftdiDevice), 10000);
        bench_.mark();
        panel.catcher.texts.clear();
        QTest::mouseClick(panel.button(1), Qt::LeftButton);
        QVERIFY2(panel.catcher.texts.isEmpty(), qPrintable(panel.catcher.texts.join(u'\n')));
        QCOMPARE(QString::number(testing::systemPortNumberOf(ftdiDevice)), number);
        QTest::mouseClick(panel.button(7), Qt::LeftButton);
        QCOMPARE(bench_.received(QStringLiteral("ftdi")), QStringList("53@" + panelFrame));
        QTest::mouseClick(panel.button(2), Qt::LeftButton);
    }

    // The UUCP lock of a real device is named after it, holds this process, and goes at Close.
    void shouldLockTheDeviceWhileOpen_data() {
        QTest::addColumn<QString>("device");
        QTest::newRow("FT232") << ftdiDevice;
        QTest::newRow("16550") << uartDevice;
    }
    void shouldLockTheDeviceWhileOpen() {
        QFETCH(QString, device);
        const QString lockFile = lockFilePath(device);
        QCOMPARE(QFileInfo(lockFile).fileName(), QStringLiteral("LCK..") + device.mid(5));
        SerialPort port;
        openSystemPort(port, device);
        QVERIFY(QFile::exists(lockFile));
        const std::optional<LockHolder> holder = lockHolder(lockFile);
        QVERIFY(holder);
        QCOMPARE(holder->pid, QCoreApplication::applicationPid());
        QVERIFY(holder->running);
        port.setPortOpen(false);
        QVERIFY(!QFile::exists(lockFile));
    }

    // A second copy of the program is refused with the first one's name, and opens once the
    // first has closed.
    void shouldRefuseASecondProgram_data() {
        QTest::addColumn<QString>("device");
        QTest::newRow("FT232") << ftdiDevice;
        QTest::newRow("16550") << uartDevice;
    }
    void shouldRefuseASecondProgram() {
        QFETCH(QString, device);
        SerialPort first;
        openSystemPort(first, device);
        const int number = first.commPort();
        QProcess second;
        second.start(QStringLiteral(PORT_PROBE), {QStringLiteral("try"), device});
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(QString::fromLocal8Bit(second.readAllStandardOutput()).trimmed(),
                 QStringLiteral("Port %1 (%2) is in use by another program (%3, process %4): "
                                "close it, then click Open again.")
                     .arg(number)
                     .arg(device, QCoreApplication::applicationName())
                     .arg(QCoreApplication::applicationPid()));
        first.setPortOpen(false);
        second.start(QStringLiteral(PORT_PROBE), {QStringLiteral("try"), device});
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(QString::fromLocal8Bit(second.readAllStandardOutput()).trimmed(),
                 QStringLiteral("opened"));
    }

    // What another user is told about a real port that does not open for them.
    void shouldTellAnotherUserWhyTheRealPortDoesNotOpen_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("leftBehind");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("group device, not a member")
            << 0660 << ""
            << "You may not open port %1 (%2): it belongs to the group \"dialout\". Join it with "
               "\"sudo usermod -aG dialout $USER\", then log out and in again.";
        QTest::newRow("lock left by a killed program of root")
            << 0666 << "killed holder"
            << "Port %1 (%2) is locked by a program that has ended and left its lock file %3 "
               "behind: remove that file (\"sudo rm %3\"), then click Open again.";
        // A real port's exclusive flag goes with its last close (the killed holder above shows
        // it), so a busy port nobody visible holds is another user's.
        QTest::newRow("held by a program of root")
            << 0666 << "exclusive flag"
            << "Port %1 (%2) is in use by a program you cannot see, most likely another user's: "
               "ask that user or the computer's administrator to close it, then click Open again.";
        QTest::newRow("device open to all") << 0666 << ""
                                            << "opened";
    }
    void shouldTellAnotherUserWhyTheRealPortDoesNotOpen() {
        QFETCH(int, mode);
        QFETCH(QString, leftBehind);
        QFETCH(QString, sentence);
        QVERIFY2(testing::ForeignRuntime::whyImpossible().isEmpty(),
                 qPrintable(testing::ForeignRuntime::whyImpossible()));
        const group* dialout = ::getgrnam("dialout");
        QVERIFY(dialout);
        const QByteArray device = QFile::encodeName(uartDevice);
        const int number = testing::systemPortNumberOf(uartDevice);
        QCOMPARE(::chown(device.constData(), 0, dialout->gr_gid), 0);
        QCOMPARE(::chmod(device.constData(), static_cast<mode_t>(mode)), 0);
        const auto restore = qScopeGuard([&] {
            ::chown(device.constData(), 0, 0);
            ::chmod(device.constData(), 0600);
        });
        const QString lockFile = lockFilePath(uartDevice);
        QProcess holder;
        FileDescriptor exclusive;
        if (leftBehind == "killed holder") {
            holder.start(QStringLiteral(PORT_PROBE), {QStringLiteral("hold"), uartDevice});
            QVERIFY(holder.waitForReadyRead(10000));
            QCOMPARE(holder.readAllStandardOutput().trimmed(), QByteArray("opened"));
            holder.kill();
            QVERIFY(holder.waitForFinished(5000));
            QVERIFY(QFile::exists(lockFile));
        }
        const auto removeLock = qScopeGuard([&] {
            if (leftBehind == "killed holder")
                QFile::remove(lockFile);
        });
        if (leftBehind == "exclusive flag") {
            // Held, exclusively, by a process the other user may not look into.
            exclusive =
                FileDescriptor(::open(device.constData(), O_WRONLY | O_NOCTTY | O_NONBLOCK));
            QCOMPARE(::ioctl(exclusive.get(), TIOCEXCL), 0);
        }
        const testing::ForeignRuntime runtime(QStringLiteral(PORT_PROBE));
        QCOMPARE(runtime.tryToOpen(uartDevice), sentence.replace("%1", QString::number(number))
                                                    .replace("%2", uartDevice)
                                                    .replace("%3", lockFile));
    }
};

QTEST_MAIN(DriverLinesTest)
#include "tst_driver_lines.moc"
