#include "link/device_holders.h"
#include "posix/file_descriptor.h"
#include "support/pseudo_terminal.h"

#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tessadrive;

namespace {

// Another process that holds what `holds` says of the test's pseudo-terminal: nothing, its
// device (as a program using the port does), its master, or both (as the program that offers it
// may). Ended with the object.
class OtherProcess {
public:
    OtherProcess(const testing::PseudoTerminal& line, const QString& holds) {
        const QByteArray device = QFile::encodeName(line.device());
        int ready[2] = {-1, -1};
        QVERIFY(::pipe(ready) == 0);
        const FileDescriptor readEnd(ready[0]);
        const FileDescriptor writeEnd(ready[1]);
        pid_ = ::fork();
        QVERIFY(pid_ >= 0);
        if (pid_ == 0) {
            // Only what is safe between fork and exec: the test's threads are not here.
            if (!holds.contains(QLatin1String("master")))
                ::close(line.masterDescriptor());
            if (holds.contains(QLatin1String("device")) &&
                ::open(device.constData(), O_RDWR | O_NOCTTY) < 0)
                ::_exit(1);
            const char byte = 1;
            if (::write(writeEnd.get(), &byte, 1) != 1)
                ::_exit(1);
            for (;;)
                ::pause();
        }
        pollfd state{readEnd.get(), POLLIN, 0};
        char byte = 0;
        QVERIFY(::poll(&state, 1, 5000) == 1 && ::read(readEnd.get(), &byte, 1) == 1);
    }
    ~OtherProcess() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    OtherProcess(const OtherProcess&) = delete;
    OtherProcess& operator=(const OtherProcess&) = delete;

private:
    pid_t pid_ = -1;
};

} // namespace

// Who else holds a device tells "in use by another program" from a port that only a flag left
// behind keeps busy; the program that offers a pseudo-terminal holds its master, and is no user.
class DeviceHoldersTest : public QObject {
    Q_OBJECT

private slots:
    void shouldCountOnlyWhoHoldsTheDeviceItself_data() {
        QTest::addColumn<QString>("holds");
        QTest::addColumn<bool>("held");
        QTest::newRow("nothing") << "nothing" << false;
        QTest::newRow("the device") << "device" << true;
        QTest::newRow("its master, offering it") << "master" << false;
        QTest::newRow("its master and the device, offering it") << "master and device" << false;
    }
    void shouldCountOnlyWhoHoldsTheDeviceItself() {
        QFETCH(QString, holds);
        testing::PseudoTerminal line;
        const OtherProcess other(line, holds);
        if (QTest::currentTestFailed())
            return;
        // This process's own descriptor never counts.
        const FileDescriptor own(
            ::open(QFile::encodeName(line.device()).constData(), O_RDWR | O_NOCTTY));
        QVERIFY(own.isValid());
        QTEST(heldByAnotherProcess(line.device()), "held");
    }

    // Not a pseudo-terminal, so that no master stands in for this process here.
    void shouldNotCountThisProcess() {
        const QTemporaryDir folder;
        const QString path = folder.filePath("device");
        const FileDescriptor own(
            ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
        QVERIFY(own.isValid());
        QVERIFY(!heldByAnotherProcess(path));
    }
};

QTEST_GUILESS_MAIN(DeviceHoldersTest)
#include "tst_device_holders.moc"
