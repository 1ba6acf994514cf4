#include "support/child_process.h"
#include "support/foreign_runtime.h"
#include "support/pseudo_terminal.h"
#include "support/shown_form1.h"

#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <csignal>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <termios.h>
#include <unistd.h>

using namespace tessadrive;

namespace {

bool sameSettings(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && ::cfgetispeed(&a) == ::cfgetispeed(&b) &&
           ::cfgetospeed(&a) == ::cfgetospeed(&b);
}

// Starts `program` as the leader of a new session whose controlling terminal is `terminal`, as
// a terminal window starts its shell.
void startInSession(QProcess& process, const QString& terminal, const QString& program,
                    const QStringList& arguments) {
    const QByteArray device = QFile::encodeName(terminal);
    process.setChildProcessModifier([device] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::setsid();
        const int fd = ::open(device.constData(), O_RDWR);
        ::ioctl(fd, TIOCSCTTY, 0);
        ::dup2(fd, STDIN_FILENO);
    });
    process.start(program, arguments);
}

} // namespace

// A virtual port is the far side of a pseudo-terminal that a program offers, never a terminal
// that a person uses: one opened by mistake would be put into raw mode and written into. Each
// such link is refused at Open, nothing is written, and the terminal's settings stay as they were.
class TerminalPortsTest : public QObject {
    Q_OBJECT

private slots:
    // A robot killed with SIGKILL leaves its link; the next terminal window gets its device.
    void shouldRefuseATerminalThatASessionUses() {
        testing::PseudoTerminal terminal;
        QProcess shell;
        startInSession(shell, terminal.device(), QStringLiteral("sleep"), {"60"});
        QVERIFY(shell.waitForStarted(5000));
        const auto endShell = qScopeGuard([&shell] { testing::endChild(shell); });
        const termios before = terminal.lineSettings();

        testing::ShownForm1 panel;
        const int number = panel.typePortOf(terminal.device());
        QTest::mouseClick(panel.button(1), Qt::LeftButton);

        QCOMPARE(panel.catcher.texts,
                 QStringList{QStringLiteral(
                                 "Port %1 (%2) is not a robot's port: it is the terminal of a "
                                 "session in use (sleep, process %3), and the panel never writes "
                                 "into a terminal that someone uses. If the program that offered "
                                 "the port has ended, remove its link %4.")
                                 .arg(number)
                                 .arg(terminal.device())
                                 .arg(shell.processId())
                                 .arg(panel.runtime.portPath("robot"))});
        QVERIFY(panel.showsClosed());
        QVERIFY(sameSettings(terminal.lineSettings(), before));
        QCOMPARE(terminal.read(), QByteArray());
    }

    // The panel itself, started from a terminal, is the program that has one here: as the
    // session's leader, as a program its shell started, or in a pid namespace of its own, where
    // the leader is out of sight.
    void shouldRefuseALinkToAnyonesOwnTerminal_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("launcher");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("/dev/tty") << "/dev/tty" << QStringList()
                                  << "is not a serial port: its link points to /dev/tty, the "
                                     "terminal of whichever program opens it.";
        QTest::newRow("/proc/self/fd/0") << "/proc/self/fd/0" << QStringList()
                                         << "is not a robot's port: it is the terminal of a "
                                            "session in use (port_probe, process ";
        QTest::newRow("the session's terminal itself")
            << "terminal" << QStringList()
            << "is not a robot's port: it is the terminal of a session in use (port_probe, "
               "process ";
        QTest::newRow("the terminal of the shell that started it")
            << "terminal" << QStringList{"sh", "-c", "\"$0\" \"$@\"; exit $?"}
            << "is not a robot's port: it is the terminal of a session in use (sh, process ";
        QTest::newRow("from a pid namespace of its own")
            << "terminal" << QStringList{"unshare", "--pid", "--fork", "--mount-proc"}
            << "is not a robot's port: it is the terminal of a session in use (port_probe, "
               "process ";
        QTest::newRow("/dev/ptmx") << "/dev/ptmx" << QStringList()
                                   << "is not a serial port: its link points to /dev/ptmx, which "
                                      "makes a new pseudo-terminal that nothing reads.";
    }
    void shouldRefuseALinkToAnyonesOwnTerminal() {
        QFETCH(QString, target);
        QFETCH(QStringList, launcher);
        QFETCH(QString, sentence);
        if (launcher.value(0) == "unshare" &&
            QProcess::execute("unshare", {"--pid", "--fork", "--mount-proc", "true"}) != 0)
            QSKIP("Making a pid namespace needs root, and a system that lets it.");
        testing::PseudoTerminal terminal;
        const testing::PrivateRuntime runtime;
        const QString link =
            runtime.linkPort("robot", target == "terminal" ? terminal.device() : target);

        const termios before = terminal.lineSettings();
        QProcess probe;
        QStringList command = launcher << QStringLiteral(PORT_PROBE) << "try" << link;
        const QString program = command.takeFirst();
        startInSession(probe, terminal.device(), program, command);
        QVERIFY(probe.waitForFinished(20000));
        const QString told = QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
        QVERIFY2(told.startsWith("Port ") && told.contains(sentence),
                 qPrintable(told + "\n" + probe.readAllStandardError()));
        QVERIFY(sameSettings(terminal.lineSettings(), before));
        QCOMPARE(terminal.read(), QByteArray());
    }

    // A session's leader that this user may not see (another user's, with /proc mounted
    // hidepid=2) still leaves its members to be looked at: here the panel itself.
    void shouldRefuseTheTerminalOfASessionWhoseLeaderIsHidden() {
        if (const QString why = testing::ForeignRuntime::whyImpossible(); !why.isEmpty())
            QSKIP(qPrintable(why));
        if (QProcess::execute("unshare", {"--mount", "mount", "-t", "proc", "-o", "hidepid=2",
                                          "proc", "/proc"}) != 0)
            QSKIP("Mounting /proc in a mount namespace of its own needs root, and a system that "
                  "lets it.");
        const testing::ForeignRuntime foreign(QStringLiteral(PORT_PROBE));
        testing::PseudoTerminal terminal;
        QCOMPARE(::chown(QFile::encodeName(terminal.device()).constData(), foreign.uid(), -1), 0);
        const QString link = foreign.linkPort("robot", terminal.device());

        QProcess probe;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), foreign.runtime());
        probe.setProcessEnvironment(environment);
        // The leader, root, mounts a /proc that hides it from nobody, then starts the probe as
        // nobody: a member of root's session.
        startInSession(probe, terminal.device(), "unshare",
                       {"--mount", "sh", "-c",
                        QStringLiteral("mount -t proc -o hidepid=2 proc /proc && setpriv "
                                       "--reuid=%1 --regid=%2 --clear-groups -- \"$0\" try "
                                       "\"$1\"; exit $?")
                            .arg(foreign.uid())
                            .arg(foreign.gid()),
                        foreign.probe(), link});
        QVERIFY(probe.waitForFinished(20000));
        const QString told = QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
        QVERIFY2(told.contains("it is the terminal of a session in use (port_probe, process "),
                 qPrintable(told + "\n" + probe.readAllStandardError()));
    }

    // The far side of a pseudo-terminal that no session has taken is what a virtual port is.
    void shouldOpenAnOfferedTerminalFromASession() {
        testing::PseudoTerminal offered;
        testing::PseudoTerminal terminal;
        const testing::PrivateRuntime runtime;
        const QString link = runtime.linkPort("robot", offered.device());
        QProcess probe;
        startInSession(probe, terminal.device(), QStringLiteral(PORT_PROBE), {"try", link});
        QVERIFY(probe.waitForFinished(20000));
        QCOMPARE(QString::fromUtf8(probe.readAllStandardOutput()).trimmed(), QString("opened"));
    }
};

QTEST_MAIN(TerminalPortsTest)
#include "tst_terminal_ports.moc"
