#include "link/device_access.h"
#include "link/failure.h"
#include "link/serial_port.h"
#include "posix/file_descriptor.h"
#include "posix/line_termios.h"
#include "support/child_process.h"
#include "support/foreign_runtime.h"
#include "support/port_lookup.h"
#include "support/private_runtime.h"
#include "support/pseudo_terminal.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

using namespace tessadrive;
using namespace std::chrono_literals;

namespace {

constexpr auto startTimeout = 10s;
constexpr auto lineTimeout = 5s;

// For Qt's waits, which count in milliseconds.
int milliseconds(std::chrono::milliseconds duration) {
    return static_cast<int>(duration.count());
}

// The real virtual robot, run as a separate program; it goes when this object goes, or with the
// test process if that dies first.
class RobotProcess {
public:
    enum class Session { Inherited, OwnWithoutTerminal };

    explicit RobotProcess(
        const QStringList& arguments = {QStringLiteral("--headless")},
        const QProcessEnvironment& environment = testing::environmentWithoutDisplay(),
        Session session = Session::Inherited) {
        process.setProcessEnvironment(environment);
        if (session == Session::OwnWithoutTerminal)
            testing::startChildInOwnSession(process, QStringLiteral(TESSADRIVE_VIRTUAL_ROBOT),
                                            arguments);
        else
            testing::startChild(process, QStringLiteral(TESSADRIVE_VIRTUAL_ROBOT), arguments);
        process.waitForStarted(milliseconds(startTimeout));
    }
    ~RobotProcess() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    RobotProcess(const RobotProcess&) = delete;
    RobotProcess& operator=(const RobotProcess&) = delete;

    // Reads the first line, which must say where the robot is; true when it did in time.
    bool waitUntilReady() {
        const QStringList first = takeLines(1, startTimeout);
        static const QRegularExpression ready(
            QStringLiteral(R"(^Virtual robot ready on port (\d+) \((/dev/pts/\d+)\)$)"));
        const QRegularExpressionMatch match = ready.match(first.value(0));
        if (!match.hasMatch()) {
            qWarning("the robot said %s and %s", qPrintable(first.join(u'|')),
                     process.readAllStandardError().constData());
            return false;
        }
        number = match.captured(1).toInt();
        device = match.captured(2);
        return true;
    }

    // The next `count` lines, or fewer if they do not come within `timeout`.
    QStringList takeLines(qsizetype count, std::chrono::milliseconds timeout = lineTimeout) {
        QDeadlineTimer deadline(timeout);
        while (pending_.count('\n') < count && !deadline.hasExpired() &&
               process.state() == QProcess::Running) {
            process.waitForReadyRead(
                static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
            pending_ += process.readAllStandardOutput();
        }
        pending_ += process.readAllStandardOutput();
        QStringList lines;
        while (lines.size() < count && pending_.contains('\n')) {
            const qsizetype end = pending_.indexOf('\n');
            lines.append(QString::fromUtf8(pending_.left(end)));
            pending_.remove(0, end + 1);
        }
        return lines;
    }

    // Whatever lines come until nothing more comes for a while.
    QStringList takeRemainingLines(std::chrono::milliseconds quiet = 300ms) {
        QStringList lines;
        for (QStringList more; !(more = takeLines(1, quiet)).isEmpty();)
            lines += more;
        return lines;
    }

    bool endsCleanlyOn(int signal) {
        ::kill(static_cast<pid_t>(process.processId()), signal);
        return process.waitForFinished(5000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    }

    QProcess process;
    int number = 0;
    QString device;

private:
    QByteArray pending_;
};

// A process that holds many descriptors, as a browser or an editor on a desktop does: whoever
// looks at every process's descriptors to see who holds a device reads all of them.
class DescriptorHolder {
public:
    explicit DescriptorHolder(int count) {
        int ready[2];
        if (::pipe(ready) != 0)
            qFatal("no pipe");
        pid_ = ::fork();
        if (pid_ == 0) {
            // Only calls that are safe after fork() in a program with threads.
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            rlimit limit{};
            ::getrlimit(RLIMIT_NOFILE, &limit);
            limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, static_cast<rlim_t>(count) + 64);
            ::setrlimit(RLIMIT_NOFILE, &limit);
            const int null = ::open("/dev/null", O_RDONLY);
            for (int held = 0; held < count && ::dup(null) >= 0; ++held) {
            }
            const char done = 1;
            ::write(ready[1], &done, 1);
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        char done = 0;
        ::read(ready[0], &done, 1);
        ::close(ready[0]);
    }
    ~DescriptorHolder() {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    DescriptorHolder(const DescriptorHolder&) = delete;
    DescriptorHolder& operator=(const DescriptorHolder&) = delete;

private:
    pid_t pid_ = -1;
};

// Whether the device is marked for exclusive use: a user that is not root cannot open it then;
// root can, and asks.
bool isMarkedExclusive(const QString& device) {
    const FileDescriptor opened(
        ::open(QFile::encodeName(device).constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK));
    if (!opened.isValid())
        return errno == EBUSY;
    int exclusive = 0;
    return ::ioctl(opened.get(), TIOCGEXCL, &exclusive) == 0 && exclusive != 0;
}

// What a report line says after its time stamp. A line without one is marked "(no time)",
// so that it cannot equal an expected text.
QStringList withoutTimes(const QStringList& lines) {
    static const QRegularExpression stamped(QStringLiteral(R"(^\d\d:\d\d:\d\d\.\d\d\d (.+)$)"));
    QStringList texts;
    for (const QString& line : lines) {
        const QRegularExpressionMatch match = stamped.match(line);
        texts.append(match.hasMatch() ? match.captured(1) : QStringLiteral("(no time) ") + line);
    }
    return texts;
}

// The device number of the process's controlling terminal, 0 for none, as /proc tells it.
int controllingTerminalOf(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    // After the name in parentheses: state, parent, process group, session, terminal.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 4 ? fields.at(4).toInt() : -1;
}

const QString robotLine =
    QStringLiteral("Line set to 9600 bit/s, 8 data bits, no parity, 1 stop bit");
// The robot names the opener as its lock file does: this test, where it opens the port itself.
QString openedByThisTest() {
    return QStringLiteral("%1 (process %2) opened the port.")
        .arg(QFileInfo(QCoreApplication::applicationFilePath()).fileName())
        .arg(QCoreApplication::applicationPid());
}
const QString closed = QStringLiteral("The port was closed.");

QString closedWhileDriving(const char* command) {
    return QStringLiteral("The port was closed while the robot was driving %1; a real robot "
                          "would go on driving.")
        .arg(QLatin1String(command));
}

} // namespace

class VirtualRobotTest : public QObject {
    Q_OBJECT

private:
    // Opens the robot's port by its number, as the panel does.
    void openRobotPort(SerialPort& port, const RobotProcess& robot,
                       const QString& settings = QStringLiteral("9600,N,8,1")) {
        port.setSettings(settings);
        port.setCommPort(static_cast<qint16>(robot.number));
        port.setPortOpen(true);
        QCOMPARE(port.shownName(), robot.device);
    }

    std::unique_ptr<testing::PrivateRuntime> runtime_;

private slots:
    void init() { runtime_ = std::make_unique<testing::PrivateRuntime>(); }
    void cleanup() { runtime_.reset(); }

    void shouldReportEachByteAsTheFirmwareReadsIt() {
        RobotProcess robot;
        QVERIFY(robot.waitUntilReady());
        QCOMPARE(robot.number, testing::portNumberOf(runtime_->portPath("virtual-robot")));
        QCOMPARE(QFile::symLinkTarget(runtime_->portPath("virtual-robot")), robot.device);

        SerialPort port;
        openRobotPort(port, robot);
        // The opening and the line are news at once, before any byte.
        QCOMPARE(withoutTimes(robot.takeLines(2)), QStringList({openedByThisTest(), robotLine}));
        for (const char* text : {"F", "F", "B", "L", "R", "S", "S", "A", "f"})
            port.setOutput(text);
        port.setOutput(QString(QChar(0)));
        port.setOutput(QString(QChar(0xFF)));
        port.setPortOpen(false);

        const QStringList expected{"F Forward",    "F Forward",    "B Backward",   "L Left",
                                   "R Right",      "S Stop",       "S Stop",       "0x41 ignored",
                                   "0x66 ignored", "0x00 ignored", "0xFF ignored", closed};
        QCOMPARE(withoutTimes(robot.takeLines(expected.size())), expected);
        QCOMPARE(robot.takeRemainingLines(), QStringList());
    }

    void shouldKeepRunningWhileThePanelClosesAndReopens() {
        RobotProcess robot;
        QVERIFY(robot.waitUntilReady());
        // A robot that reads late finds a byte, the closing after it, the next opening and its
        // byte all at once, and no reader of a pseudo-terminal can tell then on which side of the
        // closing the first byte was sent: each byte is taken before the port closes, and the
        // closing and the opening still come at once.
        QStringList told;
        SerialPort port;
        for (const char* text : {"F", "L", "B", "R"}) {
            openRobotPort(port, robot);
            port.setOutput(text);
            told += robot.takeLines(3);
            port.setPortOpen(false);
        }
        {
            // A panel that ends and starts again brings a component of its own.
            SerialPort restarted;
            openRobotPort(restarted, robot);
            restarted.setOutput("S");
            told += robot.takeLines(3);
        }
        told += robot.takeLines(1);
        const QStringList expected{openedByThisTest(),
                                   robotLine,
                                   "F Forward",
                                   closedWhileDriving("Forward"),
                                   openedByThisTest(),
                                   "L Left",
                                   closedWhileDriving("Left"),
                                   openedByThisTest(),
                                   "B Backward",
                                   closedWhileDriving("Backward"),
                                   openedByThisTest(),
                                   "R Right",
                                   closedWhileDriving("Right"),
                                   openedByThisTest(),
                                   "S Stop",
                                   closed};
        QCOMPARE(withoutTimes(told), expected);
        QCOMPARE(robot.process.state(), QProcess::Running);
    }

    // Closed and opened again before the robot looked: the new opener already holds the device
    // when the robot takes the close, and it must still see two sessions, not one.
    void shouldTellAReopeningItTookLate() {
        RobotProcess robot;
        QVERIFY(robot.waitUntilReady());
        SerialPort port;
        openRobotPort(port, robot);
        port.setOutput("F");
        QCOMPARE(withoutTimes(robot.takeLines(3)),
                 QStringList({openedByThisTest(), robotLine, "F Forward"}));
        const auto pid = static_cast<pid_t>(robot.process.processId());
        QCOMPARE(::kill(pid, SIGSTOP), 0);
        port.setPortOpen(false);
        openRobotPort(port, robot);
        QCOMPARE(::kill(pid, SIGCONT), 0);
        port.setOutput("S");
        QCOMPARE(withoutTimes(robot.takeLines(3)),
                 QStringList({closedWhileDriving("Forward"), openedByThisTest(), "S Stop"}));
    }

    // Close and Open at once: the robot takes the closing when the panel holds the port again,
    // marked exclusive, while another process's many descriptors make looking slow. The mark
    // must stay, or a second program could open the port and write beside the panel.
    void shouldLeaveTheFlagOfAPortReopenedAtOnce() {
        const DescriptorHolder busy(19'000);
        RobotProcess robot;
        QVERIFY(robot.waitUntilReady());
        SerialPort port;
        openRobotPort(port, robot);
        QCOMPARE(robot.takeLines(2).size(), 2);
        QVERIFY(isMarkedExclusive(robot.device));

        port.setPortOpen(false);
        port.setPortOpen(true);
        QCOMPARE(withoutTimes(robot.takeLines(2)), QStringList({closed, openedByThisTest()}));
        // Whatever the robot does about the closing is done before it tells of it.
        QVERIFY(isMarkedExclusive(robot.device));
        port.setOutput("S");
        QCOMPARE(withoutTimes(robot.takeLines(1)), QStringList{"S Stop"});
        QVERIFY(isMarkedExclusive(robot.device));
        port.setPortOpen(false);
        QCOMPARE(withoutTimes(robot.takeLines(1)), QStringList{closed});
        QVERIFY(!isMarkedExclusive(robot.device));
    }

    // A shell loop that opens and closes the device as fast as it can, beside a process with
    // many descriptors: the robot keeps up, tells the next opening, and ends on SIGTERM at once.
    void shouldWeatherAStormOfOpeningsAndEndOnSigterm_data() {
        QTest::addColumn<bool>("windowed");
        QTest::newRow("headless") << false;
        QTest::newRow("windowed") << true;
    }
    void shouldWeatherAStormOfOpeningsAndEndOnSigterm() {
        QFETCH(bool, windowed);
        const DescriptorHolder busy(19'000);
        QProcessEnvironment environment = testing::environmentWithoutDisplay();
        if (windowed)
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        RobotProcess robot(windowed ? QStringList() : QStringList{QStringLiteral("--headless")},
                           environment);
        QVERIFY(robot.waitUntilReady());

        QProcess storm;
        testing::startChild(
            storm, QStringLiteral("/bin/sh"),
            {QStringLiteral("-c"),
             QStringLiteral("exec timeout 2 sh -c 'while :; do : > %1; done'").arg(robot.device)});
        QVERIFY(storm.waitForFinished(10'000));
        if (!windowed) {
            // The news of the storm, until it is told, within a bound.
            for (QDeadlineTimer told(lineTimeout);
                 !told.hasExpired() && !robot.takeLines(1, 300ms).isEmpty();) {
            }
            SerialPort port;
            openRobotPort(port, robot);
            port.setOutput("F");
            const QStringList told = withoutTimes(robot.takeLines(3));
            QVERIFY2(told.endsWith("F Forward"), qPrintable(told.join('|')));
        }

        QElapsedTimer clock;
        clock.start();
        QCOMPARE(::kill(static_cast<pid_t>(robot.process.processId()), SIGTERM), 0);
        QVERIFY(robot.process.waitForFinished(10'000));
        qInfo("ended %lld ms after SIGTERM", clock.elapsed());
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(robot.process.exitStatus(), QProcess::NormalExit);
    }

    // A panel killed while the port is open cannot clear the exclusive flag it set, and since the
    // robot holds its side open the flag would stay: only root could open the port again.
    void shouldFreeThePortOfAPanelThatWasKilled() {
        if (const QString why = testing::ForeignRuntime::whyImpossible(); !why.isEmpty())
            QSKIP(qPrintable(why)); // root opens an exclusive terminal anyway
        RobotProcess robot;
        QVERIFY(robot.waitUntilReady());
        QCOMPARE(::chmod(QFile::encodeName(robot.device).constData(), 0666), 0);
        testing::ForeignRuntime user(QStringLiteral(PORT_PROBE));
        const QString link = user.linkPort(QStringLiteral("robot"), robot.device);

        QProcess panel;
        user.startProbe(panel, QStringLiteral("hold"), link);
        QVERIFY(panel.waitForReadyRead(milliseconds(startTimeout)));
        QCOMPARE(panel.readLine().trimmed(), QByteArray("opened"));
        const QString whileHeld = user.tryToOpen(link);
        QVERIFY2(whileHeld.contains("is in use by another program"), qPrintable(whileHeld));
        panel.kill();
        QVERIFY(panel.waitForFinished(5000));

        // The robot learns of the death from the closing, a moment later.
        QString told;
        for (QDeadlineTimer deadline(lineTimeout); !deadline.hasExpired(); QThread::msleep(20)) {
            told = user.tryToOpen(link);
            if (told == "opened")
                break;
        }
        QCOMPARE(told, QStringLiteral("opened"));
        QCOMPARE(robot.process.state(), QProcess::Running);
    }

    // A program that has just closed a pseudo-terminal removes its lock a moment later, and the
    // system may give the number to the robot's pair meanwhile: the panel would find the robot's
    // port in use by that program. Here the lock stays until the robot has started.
    void shouldNotOfferANumberThatALockStillNames() {
        auto letGo = std::make_unique<testing::PseudoTerminal>();
        const QString lockedDevice = letGo->device();
        QLockFile lock(lockFilePath(lockedDevice));
        QVERIFY(lock.tryLock(0));
        letGo.reset();

        RobotProcess robot;
        QVERIFY(robot.waitUntilReady());
        QVERIFY2(robot.device != lockedDevice, qPrintable(lockedDevice));
        SerialPort port;
        try {
            openRobotPort(port, robot);
        } catch (const Failure& failure) {
            QFAIL(qPrintable(failure.sentence()));
        }
        QCOMPARE(withoutTimes(robot.takeLines(2)), QStringList({openedByThisTest(), robotLine}));
    }

    // Started from a desktop launcher, the robot may lead a session without a terminal; the
    // pseudo-terminal it offers must not become that session's.
    void shouldOfferItsPortFromASessionWithoutATerminal() {
        RobotProcess robot({QStringLiteral("--headless")}, testing::environmentWithoutDisplay(),
                           RobotProcess::Session::OwnWithoutTerminal);
        QVERIFY(robot.waitUntilReady());
        QCOMPARE(controllingTerminalOf(robot.process.processId()), 0);
        SerialPort port;
        openRobotPort(port, robot);
        port.setOutput("F");
        QCOMPARE(withoutTimes(robot.takeLines(3)),
                 QStringList({openedByThisTest(), robotLine, "F Forward"}));
    }

    // Who opened the port, as its lock file tells: the panel (a serial program of its name),
    // another serial program, or one that takes no lock (cat, stty).
    void shouldNameWhoOpensThePort_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("openedNews");
        QTest::addColumn<QString>("closedNews");
        QTest::newRow("the panel") << "tessadrive"
                                   << "The panel opened the port."
                                   << "The panel closed the port.";
        QTest::newRow("another serial program") << "port_probe"
                                                << "port_probe (process %1) opened the port."
                                                << "The port was closed.";
        QTest::newRow("a program that takes no lock")
            << ""
            << "A program other than the panel opened the port."
            << "The port was closed.";
    }
    void shouldNameWhoOpensThePort() {
        QFETCH(QString, program);
        QFETCH(QString, openedNews);
        QFETCH(QString, closedNews);
        RobotProcess robot;
        QVERIFY(robot.waitUntilReady());
        if (program.isEmpty()) {
            {
                const FileDescriptor plain(
                    ::open(QFile::encodeName(robot.device).constData(), O_WRONLY | O_NOCTTY));
                QVERIFY(plain.isValid());
                QCOMPARE(withoutTimes(robot.takeLines(1)), QStringList{openedNews});
            }
            QCOMPARE(withoutTimes(robot.takeLines(1)), QStringList{closedNews});
            return;
        }
        QTemporaryDir folder;
        const QString copy = folder.filePath(program);
        QVERIFY(QFile::copy(QStringLiteral(PORT_PROBE), copy));
        QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::ExeOwner));
        QProcess holder;
        testing::startChild(holder, copy,
                            {QStringLiteral("hold"), runtime_->portPath("virtual-robot")});
        QVERIFY(holder.waitForReadyRead(milliseconds(startTimeout)));
        QCOMPARE(holder.readLine().trimmed(), QByteArray("opened"));
        QCOMPARE(withoutTimes(robot.takeLines(2)),
                 QStringList({openedNews.arg(holder.processId()), robotLine}));
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(5000));
        QCOMPARE(withoutTimes(robot.takeLines(1)), QStringList{closedNews});
    }

    // A line may be set to any speed the system keeps, far beyond what Qt takes.
    void shouldShowAnySpeedTheLineIsSetTo() {
        RobotProcess robot;
        QVERIFY(robot.waitUntilReady());
        const FileDescriptor plain(
            ::open(QFile::encodeName(robot.device).constData(), O_RDWR | O_NOCTTY));
        QVERIFY(plain.isValid());
        QCOMPARE(robot.takeLines(1).size(), 1);
        QVERIFY(setLineSpeed(plain.get(), 4'000'000'000U));
        QCOMPARE(withoutTimes(robot.takeLines(1)),
                 QStringList{"Warning: the line is set to 4000000000 bit/s, 8 data bits, no "
                             "parity, 1 stop bit; a real robot reads 9600 8N1 and would see "
                             "garbage."});

        // Set up in steps a moment apart, as a serial library does, the line is news once.
        QVERIFY(setLineSpeed(plain.get(), 4800));
        QTest::qSleep(10);
        termios line{};
        QCOMPARE(::tcgetattr(plain.get(), &line), 0);
        line.c_cflag |= CSTOPB;
        QCOMPARE(::tcsetattr(plain.get(), TCSANOW, &line), 0);
        QCOMPARE(withoutTimes(robot.takeRemainingLines()),
                 QStringList{"Warning: the line is set to 4800 bit/s, 8 data bits, no parity, 2 "
                             "stop bits; a real robot reads 9600 8N1 and would see garbage."});
    }

    void shouldWarnWhenTheLineIsNotTheRobots_data() {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("news");
        const QString warning = QStringLiteral("Warning: the line is set to %1; a real robot "
                                               "reads 9600 8N1 and would see garbage.");
        QTest::newRow("slower") << "4800,N,8,1"
                                << warning.arg("4800 bit/s, 8 data bits, no parity, 1 stop bit");
        QTest::newRow("two stop bits")
            << "9600,N,8,2" << warning.arg("9600 bit/s, 8 data bits, no parity, 2 stop bits");
        QTest::newRow("a speed without a name of its own")
            << "250000,N,8,1" << warning.arg("250000 bit/s, 8 data bits, no parity, 1 stop bit");
        QTest::newRow("the robot's own") << "9600,N,8,1" << robotLine;
    }
    void shouldWarnWhenTheLineIsNotTheRobots() {
        QFETCH(QString, settings);
        QFETCH(QString, news);
        RobotProcess robot;
        QVERIFY(robot.waitUntilReady());
        SerialPort port;
        openRobotPort(port, robot, settings);
        // Only the settings the opening ends with are news, not the steps on the way.
        QCOMPARE(withoutTimes(robot.takeLines(2)), QStringList({openedByThisTest(), news}));
        port.setOutput("F");
        port.setPortOpen(false);
        QCOMPARE(withoutTimes(robot.takeLines(2)),
                 QStringList({"F Forward", closedWhileDriving("Forward")}));

        // Set right again, the line is news again; unchanged, it is not.
        openRobotPort(port, robot);
        port.setOutput("S");
        port.setOutput("S");
        const QStringList again =
            news == robotLine ? QStringList{openedByThisTest(), "S Stop", "S Stop"}
                              : QStringList{openedByThisTest(), robotLine, "S Stop", "S Stop"};
        QCOMPARE(withoutTimes(robot.takeLines(again.size())), again);
        QCOMPARE(robot.takeRemainingLines(), QStringList());
    }

    // Closing puts the line back as the opening found it. A robot that reads late finds the
    // line put back already, and the bytes before the closing were still sent at the panel's
    // settings.
    void shouldNotTakeTheLinePutBackForTheBytesSentBefore() {
        RobotProcess robot;
        QVERIFY(robot.waitUntilReady());
        SerialPort port;
        openRobotPort(port, robot, QStringLiteral("4800,N,8,1"));
        QCOMPARE(withoutTimes(robot.takeLines(2)).value(0), openedByThisTest());
        const auto pid = static_cast<pid_t>(robot.process.processId());
        QCOMPARE(::kill(pid, SIGSTOP), 0);
        port.setOutput("F");
        port.setPortOpen(false);
        QCOMPARE(::kill(pid, SIGCONT), 0);
        QCOMPARE(withoutTimes(robot.takeLines(2)),
                 QStringList({"F Forward", closedWhileDriving("Forward")}));
        QCOMPARE(robot.takeRemainingLines(), QStringList());
    }

    // Closing sends nothing, so whatever moving command the robot holds goes on.
    void shouldSayWhenThePortClosesUnderADrivingRobot_data() {
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QString>("news");
        QTest::newRow("Forward") << QByteArray("F") << closedWhileDriving("Forward");
        QTest::newRow("Left after Forward") << QByteArray("FL") << closedWhileDriving("Left");
        QTest::newRow("an ignored byte after Backward")
            << QByteArray("BA") << closedWhileDriving("Backward");
        QTest::newRow("Stop") << QByteArray("S") << closed;
        QTest::newRow("Stop after Forward") << QByteArray("FS") << closed;
        QTest::newRow("nothing sent") << QByteArray() << closed;
    }
    void shouldSayWhenThePortClosesUnderADrivingRobot() {
        QFETCH(QByteArray, sent);
        QFETCH(QString, news);
        RobotProcess robot;
        QVERIFY(robot.waitUntilReady());
        {
            SerialPort port;
            openRobotPort(port, robot);
            QCOMPARE(withoutTimes(robot.takeLines(2)),
                     QStringList({openedByThisTest(), robotLine}));
            for (const char byte : sent)
                port.setOutput(QString(QLatin1Char(byte)));
            // Closed right after the last byte: the news must still come after it.
        }
        const QStringList lines = withoutTimes(robot.takeLines(1 + sent.size()));
        QCOMPARE(lines.size(), 1 + sent.size());
        QCOMPARE(lines.last(), news);
        QCOMPARE(robot.takeRemainingLines(), QStringList());
    }

    // A panel that is killed closes nothing itself: the system lets go of its port.
    void shouldSayWhenTheProgramHoldingThePortEnds() {
        RobotProcess robot;
        QVERIFY(robot.waitUntilReady());
        QProcess holder;
        testing::startChild(
            holder, QStringLiteral("/bin/sh"),
            {QStringLiteral("-c"),
             QStringLiteral("exec 3>'%1' && printf F >&3 && exec sleep 60").arg(robot.device)});
        QCOMPARE(withoutTimes(robot.takeLines(3)),
                 QStringList(
                     {"A program other than the panel opened the port.", robotLine, "F Forward"}));
        holder.kill();
        QVERIFY(holder.waitForFinished(milliseconds(startTimeout)));
        QCOMPARE(withoutTimes(robot.takeLines(1)), QStringList({closedWhileDriving("Forward")}));
    }

    void shouldRemoveItsLinkWhenTold_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT, Ctrl+C") << SIGINT;
        QTest::newRow("SIGHUP, the terminal closed") << SIGHUP;
    }
    void shouldRemoveItsLinkWhenTold() {
        QFETCH(int, signal);
        RobotProcess robot;
        QVERIFY(robot.waitUntilReady());
        SerialPort port;
        openRobotPort(port, robot);
        QVERIFY(QFileInfo(runtime_->portPath("virtual-robot")).isSymLink());

        QVERIFY(robot.endsCleanlyOn(signal));
        QVERIFY(!QFileInfo(runtime_->portPath("virtual-robot")).isSymLink());
        QVERIFY(QFileInfo(runtime_->portsFolder()).isDir());
    }

    // A link whose lock nobody holds was left by a program that ended, whatever it points at; one
    // whose lock is held is another program's offer, and a file that is no link someone's own.
    void shouldTakeOverAStaleLinkAndPassAnOfferedOne() {
        testing::PseudoTerminal other;
        runtime_->leaveLink("virtual-robot", other.device());
        runtime_->linkPort("virtual-robot-2", other.device());
        QFile someones(runtime_->portPath("virtual-robot-3"));
        QVERIFY(someones.open(QIODevice::WriteOnly));
        someones.close();

        RobotProcess first;
        QVERIFY(first.waitUntilReady());
        QCOMPARE(QFile::symLinkTarget(runtime_->portPath("virtual-robot")), first.device);
        QCOMPARE(first.number, testing::portNumberOf(runtime_->portPath("virtual-robot")));
        RobotProcess second;
        QVERIFY(second.waitUntilReady());
        QCOMPARE(QFile::symLinkTarget(runtime_->portPath("virtual-robot-4")), second.device);
        QCOMPARE(second.number, testing::portNumberOf(runtime_->portPath("virtual-robot-4")));
        QCOMPARE(QFile::symLinkTarget(runtime_->portPath("virtual-robot-2")), other.device());

        SerialPort port;
        openRobotPort(port, second);
        port.setOutput("R");
        QCOMPARE(withoutTimes(second.takeLines(3)),
                 QStringList({openedByThisTest(), robotLine, "R Right"}));
        QCOMPARE(first.takeRemainingLines(), QStringList());
        port.setPortOpen(false);

        // A link pointed elsewhere meanwhile is no longer the robot's to remove.
        runtime_->leaveLink("virtual-robot", other.device());
        QVERIFY(first.endsCleanlyOn(SIGTERM));
        QCOMPARE(QFile::symLinkTarget(runtime_->portPath("virtual-robot")), other.device());
        QVERIFY(second.endsCleanlyOn(SIGTERM));
        QVERIFY(!QFileInfo(runtime_->portPath("virtual-robot-4")).isSymLink());
        QCOMPARE(QFile::symLinkTarget(runtime_->portPath("virtual-robot-2")), other.device());
        QVERIFY(QFileInfo(someones).isFile());
    }

    void shouldRefuseAFolderThePanelWouldNotUse() {
        QFile::setPermissions(runtime_->portsFolder(), QFile::ReadOwner | QFile::WriteOwner |
                                                           QFile::ExeOwner | QFile::WriteOther |
                                                           QFile::ExeOther);
        RobotProcess robot;
        QVERIFY(robot.process.waitForFinished(milliseconds(startTimeout)));
        QCOMPARE(robot.process.exitCode(), 1);
        const QString said = QString::fromUtf8(robot.process.readAllStandardError());
        QVERIFY2(said.contains(QStringLiteral("The virtual ports folder %1 is not used: other "
                                              "users may write to it")
                                   .arg(runtime_->portsFolder())),
                 qPrintable(said));
        QCOMPARE(QDir(runtime_->portsFolder()).entryList(QDir::System | QDir::NoDotAndDotDot),
                 QStringList());
    }

    void shouldDoTheSameWithItsWindowOpen() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        RobotProcess robot({}, environment);
        QVERIFY(robot.waitUntilReady());
        QCOMPARE(robot.number, testing::portNumberOf(runtime_->portPath("virtual-robot")));
        SerialPort port;
        openRobotPort(port, robot);
        port.setOutput("F");
        port.setPortOpen(false);
        // With the window, nothing but the ready line goes to standard output.
        QCOMPARE(robot.takeRemainingLines(), QStringList());
        QVERIFY(robot.endsCleanlyOn(SIGTERM));
        QVERIFY(!QFileInfo(runtime_->portPath("virtual-robot")).isSymLink());
    }

    // The help and the version are answered before the robot asks for a display; a refusal comes
    // before it makes its port, and is one sentence.
    void shouldAnswerItsCommandLineWithoutADisplay_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("offscreen"); // else no display at all
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("standardOutput"); // a pattern
        QTest::addColumn<QString>("standardError");  // exactly

        const QString help = QStringLiteral(
            R"(^Usage: tessadrive-virtual-robot \[--headless \| --help \| --version\]\n\n)"
            R"((.*\n)+  Virtual robot ready on port N \(DEVICE\)\n(.*\n)+Options:\n)"
            R"(  --headless .+\n(                 .+\n)*  -h, --help .+\n  -v, --version .+\n\n(.+\n)+$)");
        const QString version = QStringLiteral("^tessadrive-virtual-robot \\d+\\.\\d+\\.\\d+\n$");
        const auto refusal = [](const char* argument) {
            return QStringLiteral("tessadrive-virtual-robot: \"%1\" is not an option of this "
                                  "program; \"tessadrive-virtual-robot --help\" lists them.\n")
                .arg(QLatin1String(argument));
        };
        QTest::newRow("--help") << QStringList{"--help"} << false << 0 << help << QString();
        QTest::newRow("-h after --headless")
            << QStringList{"--headless", "-h"} << false << 0 << help << QString();
        QTest::newRow("help before an option of Qt")
            << QStringList{"-style", "Fusion", "--help"} << false << 0 << help << QString();
        QTest::newRow("help with the version")
            << QStringList{"-v", "--help"} << false << 0 << help << QString();
        QTest::newRow("--version")
            << QStringList{"--version"} << false << 0 << version << QString();
        QTest::newRow("-v") << QStringList{"-v"} << false << 0 << version << QString();
        QTest::newRow("the version before --headless")
            << QStringList{"-v", "--headless"} << false << 0 << version << QString();
        // The answer needs no display, so nothing else is judged: only Qt knows its options.
        QTest::newRow("help with an unknown option")
            << QStringList{"--help", "-x"} << false << 0 << help << QString();
        QTest::newRow("an unknown option")
            << QStringList{"--bogus"} << true << 2 << "^$" << refusal("--bogus");
        QTest::newRow("a word that is no option")
            << QStringList{"robot"} << true << 2 << "^$" << refusal("robot");
        // What goes to the terminal sets no title and no colour there.
        QTest::newRow("an unknown option with escape sequences")
            << QStringList{"--\x1b]0;owned\a\x1b[31m\n"} << true << 2 << "^$"
            << refusal("--\\u001b]0;owned\\u0007\\u001b[31m\\n");
        QTest::newRow("an unknown option after Qt's")
            << QStringList{"-platform", "offscreen", "-reverse", "--bogus"} << false << 2 << "^$"
            << refusal("--bogus");
        QTest::newRow("a word after --headless")
            << QStringList{"--headless", "4"} << false << 2 << "^$" << refusal("4");
        QTest::newRow("an unknown option before --headless")
            << QStringList{"--bogus", "--headless"} << false << 2 << "^$" << refusal("--bogus");
        // Without a window Qt takes none of its window options: they would mean nothing.
        QTest::newRow("an option of Qt with --headless")
            << QStringList{"--headless", "-platform", "offscreen"} << false << 2 << "^$"
            << refusal("-platform");
        QTest::newRow("an option of Qt before --headless")
            << QStringList{"-reverse", "--headless"} << false << 2 << "^$" << refusal("-reverse");
    }
    void shouldAnswerItsCommandLineWithoutADisplay() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, offscreen);
        QProcessEnvironment environment = testing::environmentWithoutDisplay();
        if (offscreen)
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        RobotProcess robot(arguments, environment);
        QVERIFY(robot.process.waitForFinished(milliseconds(startTimeout)));
        QCOMPARE(robot.process.exitStatus(), QProcess::NormalExit);
        QTEST(robot.process.exitCode(), "exitCode");
        const QString said = QString::fromUtf8(robot.process.readAllStandardOutput());
        QFETCH(QString, standardOutput);
        QVERIFY2(QRegularExpression(standardOutput).match(said).hasMatch(), qPrintable(said));
        QTEST(QString::fromUtf8(robot.process.readAllStandardError()), "standardError");
        QCOMPARE(QDir(runtime_->portsFolder()).entryList(QDir::System | QDir::NoDotAndDotDot),
                 QStringList());
    }
};

QTEST_GUILESS_MAIN(VirtualRobotTest)
#include "tst_virtual_robot.moc"
