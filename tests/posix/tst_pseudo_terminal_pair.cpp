#include "posix/pseudo_terminal_pair.h"
#include "support/child_process.h"

#include <QProcess>
#include <QTest>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tessadrive;

namespace {

// Whether `fd` reports a hang-up within `limit`.
bool hangsUp(int fd, int limit) {
    pollfd watched{fd, POLLIN, 0};
    return ::poll(&watched, 1, limit) == 1 && (watched.revents & POLLHUP) != 0;
}

} // namespace

// The robot, the emulated board, the benchmark and the tests all make their pseudo-terminals
// with one helper; what each of them relies on is checked here.
class PseudoTerminalPairTest : public QObject {
    Q_OBJECT

private slots:
    // A session leader without a terminal, as a program started from a desktop launcher is,
    // keeps none after making a pair: the panel would refuse its port as a session's terminal.
    void shouldNotBecomeTheMakersTerminal() {
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            if (::setsid() < 0)
                ::_exit(2);
            const PseudoTerminalPair pair = pseudoTerminalPairOfAFreeNumber();
            if (!pair.slave.isValid())
                ::_exit(3);
            const int terminal = ::open("/dev/tty", O_RDWR | O_NOCTTY);
            ::_exit(terminal < 0 ? 0 : 1);
        }
        int status = 0;
        for (QDeadlineTimer deadline(5000);
             ::waitpid(child, &status, WNOHANG) == 0 && !deadline.hasExpired();)
            QTest::qSleep(5);
        if (::waitpid(child, &status, WNOHANG) == 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            QFAIL("the child that made the pair did not end");
        }
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
    }

    // A program started while the pair is open (the panel, the robot, a probe) holds neither
    // side, so that letting go of one side hangs the other up.
    void shouldKeepBothSidesFromChildren_data() {
        QTest::addColumn<bool>("letGoOfMaster");
        QTest::newRow("the master") << true;
        QTest::newRow("the slave") << false;
    }
    void shouldKeepBothSidesFromChildren() {
        QFETCH(bool, letGoOfMaster);
        PseudoTerminalPair pair = pseudoTerminalPairOfAFreeNumber();
        QVERIFY2(pair.master.isValid(), strerror(pair.error));
        QVERIFY(pair.slave.isValid());
        QVERIFY(pair.device.starts_with("/dev/pts/"));
        QVERIFY(!hangsUp(letGoOfMaster ? pair.slave.get() : pair.master.get(), 0));

        QProcess child;
        testing::startChild(child, QStringLiteral("/bin/sleep"), {QStringLiteral("30")});
        QVERIFY(child.waitForStarted(5000));
        if (letGoOfMaster) {
            pair.master = FileDescriptor();
            QVERIFY(hangsUp(pair.slave.get(), 5000));
        } else {
            pair.slave = FileDescriptor();
            QVERIFY(hangsUp(pair.master.get(), 5000));
        }
        testing::endChild(child);
    }
};

QTEST_GUILESS_MAIN(PseudoTerminalPairTest)
#include "tst_pseudo_terminal_pair.moc"
