#include "support/child_process.h"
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
// that a person uses: one opened by mistake would be put into raw mode and written into. A link
// whose offering program has ended (its lock free) is refused before the device is opened, and
// a link to /dev/tty or /dev/ptmx even while it is offered; nothing is written, and the
// terminal's settings stay as they were.
class TerminalPortsTest : public QObject {
    Q_OBJECT

private slots:
    // A robot killed with SIGKILL leaves its link; the next terminal window gets its device.
    void shouldRefuseAStaleLinkToATerminalThatASessionUses() {
        testing::PseudoTerminal terminal;
        QProcess shell;
        startInSession(shell, terminal.device(), QStringLiteral("sleep"), {"60"});
        QVERIFY(shell.waitForStarted(5000));
        const auto endShell = qScopeGuard([&shell] { testing::endChild(shell); });
        const termios before = terminal.lineSettings();

        testing::ShownForm1 panel;
        const int number = panel.typePortOf(terminal.device());
        panel.runtime.endOffer("robot");
        QTest::mouseClick(panel.button(1), Qt::LeftButton);

        QCOMPARE(panel.catcher.texts,
                 QStringList{QStringLiteral("Port %1 (%2) is not offered any more: the program "
                                            "that offered it has ended and left its link "
                                            "behind. Remove the link %2, or start that program "
                                            "again.")
                                 .arg(number)
                                 .arg(panel.runtime.portPath("robot"))});
        QVERIFY(panel.showsClosed());
        QVERIFY(sameSettings(terminal.lineSettings(), before));
        QCOMPARE(terminal.readAllWritten(), QByteArray());
    }

    // The panel itself, started from a terminal, is the program that has one here: as the
    // session's leader, as a program its shell started, or in a pid namespace of its own.
    void shouldRefuseALinkToAnyonesOwnTerminal_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<QStringList>("launcher");
        QTest::addColumn<QString>("sentence");
        const QString ended = "is not offered any more: the program that offered it has ended";
        QTest::newRow("/dev/tty") << "/dev/tty" << true << QStringList()
                                  << "is not a serial port: its link points to /dev/tty, the "
                                     "terminal of whichever program opens it.";
        QTest::newRow("/dev/ptmx") << "/dev/ptmx" << true << QStringList()
                                   << "is not a serial port: its link points to /dev/ptmx, which "
                                      "makes a new pseudo-terminal that nothing reads.";
        QTest::newRow("/dev/tty, not offered") << "/dev/tty" << false << QStringList() << ended;
        QTest::newRow("/proc/self/fd/0") << "/proc/self/fd/0" << false << QStringList() << ended;
        QTest::newRow("the session's terminal itself")
            << "terminal" << false << QStringList() << ended;
        QTest::newRow("the terminal of the shell that started it")
            << "terminal" << false << QStringList{"sh", "-c", "\"$0\" \"$@\"; exit $?"} << ended;
        QTest::newRow("from a pid namespace of its own")
            << "terminal" << false << QStringList{"unshare", "--pid", "--fork", "--mount-proc"}
            << ended;
    }
    void shouldRefuseALinkToAnyonesOwnTerminal() {
        QFETCH(QString, target);
        QFETCH(bool, offered);
        QFETCH(QStringList, launcher);
        QFETCH(QString, sentence);
        if (launcher.value(0) == "unshare" &&
            QProcess::execute("unshare", {"--pid", "--fork", "--mount-proc", "true"}) != 0)
            QSKIP("Making a pid namespace needs root, and a system that lets it.");
        testing::PseudoTerminal terminal;
        testing::PrivateRuntime runtime;
        const QString link =
            runtime.linkPort("robot", target == "terminal" ? terminal.device() : target);
        if (!offered)
            runtime.endOffer("robot");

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
        QCOMPARE(terminal.readAllWritten(), QByteArray());
    }

    // The far side of a pseudo-terminal that no session has taken is what a virtual port is.
    void shouldOpenAnOfferedTerminalFromASession() {
        testing::PseudoTerminal offered;
        testing::PseudoTerminal terminal;
        testing::PrivateRuntime runtime;
        const QString link = runtime.linkPort("robot", offered.device());
        QProcess probe;
        startInSession(probe, terminal.device(), QStringLiteral(PORT_PROBE), {"try", link});
        QVERIFY(probe.waitForFinished(20000));
        QCOMPARE(QString::fromUtf8(probe.readAllStandardOutput()).trimmed(), QString("opened"));
    }
};

QTEST_MAIN(TerminalPortsTest)
#include "tst_terminal_ports.moc"
