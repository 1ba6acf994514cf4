#include "link/device_access.h"
#include "link/port_numbering.h"
#include "posix/file_descriptor.h"
#include "support/foreign_runtime.h"
#include "support/port_lookup.h"
#include "support/private_runtime.h"
#include "support/pseudo_terminal.h"
#include "support/shown_form1.h"

#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <fcntl.h>
#include <grp.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tessadrive;

namespace {

// A process id that belonged to a process that has ended.
pid_t endedProcess() {
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// Pseudo-terminals' numbers come back: a program killed earlier on one of the same number may
// have left its lock file.
void removeIfStale(const QString& lockFile) {
    if (const auto holder = lockHolder(lockFile); holder && !holder->running)
        QFile::remove(lockFile);
}

// A lock file as a program of root leaves it in the shared, sticky lock folder when it is killed.
class LeftLockFile {
public:
    explicit LeftLockFile(const QString& device)
        : path_(lockFilePath(device)) {
        removeIfStale(path_);
        QFile file(path_);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            qFatal("cannot write the lock file %s", qPrintable(path_));
        file.write(QByteArray::number(endedProcess()) + "\nghost\n");
    }
    ~LeftLockFile() { QFile::remove(path_); }
    LeftLockFile(const LeftLockFile&) = delete;
    LeftLockFile& operator=(const LeftLockFile&) = delete;

    QString path() const { return path_; }

private:
    QString path_;
};

} // namespace

// Two reasons a port that exists does not open, told apart: another program holds it (or left
// its lock behind), or this user may not use the device at all.
class PortRefusedTest : public QObject {
    Q_OBJECT

private slots:
    void shouldNameTheProgramThatHoldsThePort() {
        // The line outlives the panel, which closes its port on the way out.
        testing::PseudoTerminal line;
        testing::ShownForm1 panel;
        const QString link = panel.runtime.linkPort("robot", line.device());
        const int number = testing::portNumberOf(link);

        QProcess holder;
        holder.start(QStringLiteral(PORT_PROBE), {"hold", link});
        QVERIFY(holder.waitForStarted(5000));
        const auto endHolder = qScopeGuard([&holder] {
            holder.closeWriteChannel();
            if (!holder.waitForFinished(5000))
                holder.kill();
            holder.waitForFinished(5000);
        });
        QVERIFY(holder.waitForReadyRead(10000));
        QCOMPARE(holder.readLine().trimmed(), QByteArray("opened"));

        Form1& form = panel.form;
        const QStringList& texts = panel.catcher.texts;
        form.findChild<QLineEdit*>("Text1")->setText(QString::number(number));
        QTest::mouseClick(panel.button(1), Qt::LeftButton);
        QCOMPARE(texts, QStringList{
                            QStringLiteral("Port %1 (%2) is in use by another program (port_probe, "
                                           "process %3): close it, then click Open again.")
                                .arg(number)
                                .arg(line.device())
                                .arg(holder.processId())});
        QVERIFY(panel.showsClosed());

        // Once the other program has ended, the same click opens.
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(5000));
        QTest::mouseClick(panel.button(1), Qt::LeftButton);
        QCOMPARE(texts.size(), 1);
        QVERIFY(panel.showsOpen());
        QTest::mouseClick(panel.button(3), Qt::LeftButton);
        QCOMPARE(line.readExactly(1), QByteArray("F"));
    }

    void shouldTellAnotherUserWhyTheDeviceDoesNotOpen_data() {
        QTest::addColumn<QString>("groupKind");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("leftBehind");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("sentence");
        // "serial" stands for the system's group of serial devices, dialout or uucp.
        QTest::newRow("group device, not a member")
            << "serial" << 0660 << ""
            << ""
            << "You may not open port %1 (%2): it belongs to the group \"%3\". Join it with "
               "\"sudo usermod -aG %3 $USER\", then log out and in again.";
        // Membership of tty would open every user's terminal to this one.
        QTest::newRow("another user's terminal")
            << "tty" << 0620 << ""
            << ""
            << "You may not open port %1 (%2): it is another user's terminal, not a serial port. "
               "Type the number of your robot's port instead.";
        QTest::newRow("lock left by root")
            << "serial" << 0666 << "lock file"
            << ""
            << "Port %1 (%2) is locked by a program that has ended and left its lock file %4 "
               "behind: remove that file (\"sudo rm %4\"), then click Open again.";
        // Qt's own words for a lock are German here; the sentence must still be about the lock.
        QTest::newRow("lock left by root, in German") << "serial" << 0666 << "lock file"
                                                      << "de_DE"
                                                      << "sudo rm %4";
        QTest::newRow("exclusive flag left by a program that ended")
            << "serial" << 0666 << "exclusive flag"
            << ""
            << "Port %1 (%2) is still marked for exclusive use by a program that has ended, and "
               "no program has it open: restart the program that offers the port, then click "
               "Open again.";
        QTest::newRow("device open to all") << "serial" << 0666 << ""
                                            << ""
                                            << "opened";
    }
    void shouldTellAnotherUserWhyTheDeviceDoesNotOpen() {
        QFETCH(QString, groupKind);
        QFETCH(int, mode);
        QFETCH(QString, leftBehind);
        QFETCH(QString, language);
        QFETCH(QString, sentence);
        if (const QString why = testing::ForeignRuntime::whyImpossible(); !why.isEmpty())
            QSKIP(qPrintable(why));
        const group* deviceGroup =
            ::getgrnam(groupKind == "serial" ? "dialout" : qPrintable(groupKind));
        if (!deviceGroup && groupKind == "serial")
            deviceGroup = ::getgrnam("uucp");
        if (!deviceGroup)
            QSKIP("this system has no group for the device");
        const QString groupName = QString::fromLocal8Bit(deviceGroup->gr_name);
        const gid_t groupId = deviceGroup->gr_gid;

        const int number = testing::ForeignRuntime::firstPortNumber();
        testing::PseudoTerminal line;
        const QByteArray device = QFile::encodeName(line.device());
        QCOMPARE(::chown(device.constData(), 0, groupId), 0);
        QCOMPARE(::chmod(device.constData(), static_cast<mode_t>(mode)), 0);
        testing::ForeignRuntime runtime(QStringLiteral(PORT_PROBE));
        const QString link = runtime.linkPort("robot", line.device());
        std::optional<LeftLockFile> lock;
        if (leftBehind == "lock file")
            lock.emplace(line.device());
        if (leftBehind == "exclusive flag") {
            // As a serial program killed while the port was open leaves it.
            const FileDescriptor killed(::open(device.constData(), O_WRONLY | O_NOCTTY));
            QCOMPARE(::ioctl(killed.get(), TIOCEXCL), 0);
        }

        const QString told = runtime.tryToOpen(link, language);
        const QString expected = sentence.replace("%1", QString::number(number))
                                     .replace("%2", line.device())
                                     .replace("%3", groupName)
                                     .replace("%4", lock ? lock->path() : QString());
        if (language.isEmpty()) {
            QCOMPARE(told, expected);
            return;
        }
        // Translated, and with the command that removes the lock file.
        QVERIFY2(told.contains(expected), qPrintable(told));
        QVERIFY2(!told.contains(QStringLiteral("is locked by a program")), qPrintable(told));
    }
};

QTEST_MAIN(PortRefusedTest)
#include "tst_port_refused.moc"
