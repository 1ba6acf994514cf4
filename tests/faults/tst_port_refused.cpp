#include "link/device_access.h"
#include "link/port_numbering.h"
#include "support/port_lookup.h"
#include "support/private_runtime.h"
#include "support/pseudo_terminal.h"
#include "support/shown_form1.h"

#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <grp.h>
#include <pwd.h>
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

// A runtime folder with a ports folder that belong to another user, and a copy of the probe that
// this user may run (the build folder may be closed to others).
class ForeignRuntime {
public:
    ForeignRuntime(uid_t uid, gid_t gid)
        : folder_(QStringLiteral("/tmp/tessadrive-foreign-XXXXXX")) {
        if (!folder_.isValid())
            qFatal("cannot create a folder in /tmp");
        ::chmod(QFile::encodeName(folder_.path()).constData(), 0711);
        for (const QString& path : {runtime(), runtime() + "/tessadrive", portsFolder()}) {
            QDir().mkdir(path);
            ::chmod(QFile::encodeName(path).constData(), 0700);
            ::chown(QFile::encodeName(path).constData(), uid, gid);
        }
        if (!QFile::copy(QStringLiteral(PORT_PROBE), probe()))
            qFatal("cannot copy the probe");
        ::chmod(QFile::encodeName(probe()).constData(), 0755);
    }

    QString runtime() const { return folder_.path() + "/runtime"; }
    QString portsFolder() const { return runtime() + "/tessadrive/ports"; }
    QString probe() const { return folder_.path() + "/port_probe"; }

private:
    QTemporaryDir folder_;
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
        QVERIFY(panel.button(1)->isEnabled());

        // Once the other program has ended, the same click opens.
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(5000));
        QTest::mouseClick(panel.button(1), Qt::LeftButton);
        QCOMPARE(texts.size(), 1);
        QVERIFY(!panel.button(1)->isEnabled());
        QTest::mouseClick(panel.button(3), Qt::LeftButton);
        QCOMPARE(line.readExactly(1), QByteArray("F"));
    }

    void shouldTellAnotherUserWhyTheDeviceDoesNotOpen_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("leftLock");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("group device, not a member")
            << 0660 << false
            << "You may not open port %1 (%2): it belongs to the group \"%3\". Join it with "
               "\"sudo usermod -aG %3 $USER\", then log out and in again.";
        QTest::newRow("lock left by root")
            << 0666 << true
            << "Port %1 (%2) is locked by a program that has ended and left its lock file %4 "
               "behind: remove that file (\"sudo rm %4\"), then click Open again.";
        QTest::newRow("device open to all") << 0666 << false << "opened";
    }
    void shouldTellAnotherUserWhyTheDeviceDoesNotOpen() {
        QFETCH(int, mode);
        QFETCH(bool, leftLock);
        QFETCH(QString, sentence);
        if (::geteuid() != 0)
            QSKIP("running a program as another user needs root");
        const QString setpriv = QStandardPaths::findExecutable("setpriv");
        if (setpriv.isEmpty())
            QSKIP("setpriv (util-linux) is not installed");
        const passwd* nobody = ::getpwnam("nobody");
        QVERIFY(nobody);
        const group* deviceGroup = ::getgrnam("dialout");
        if (!deviceGroup)
            deviceGroup = ::getgrnam("uucp");
        if (!deviceGroup)
            QSKIP("this system has no dialout or uucp group");
        const QString groupName = QString::fromLocal8Bit(deviceGroup->gr_name);
        const gid_t groupId = deviceGroup->gr_gid;

        // The other user's only virtual port comes after the system's own.
        const int number = [] {
            const testing::PrivateRuntime empty;
            return static_cast<int>(PortNumbering::scan().ports().size()) + 1;
        }();
        testing::PseudoTerminal line;
        const QByteArray device = QFile::encodeName(line.device());
        QCOMPARE(::chown(device.constData(), 0, groupId), 0);
        QCOMPARE(::chmod(device.constData(), static_cast<mode_t>(mode)), 0);
        const ForeignRuntime runtime(nobody->pw_uid, nobody->pw_gid);
        const QString link = runtime.portsFolder() + "/robot";
        QVERIFY(QFile::link(line.device(), link));
        ::lchown(QFile::encodeName(link).constData(), nobody->pw_uid, nobody->pw_gid);
        std::optional<LeftLockFile> lock;
        if (leftLock)
            lock.emplace(line.device());

        QProcess probe;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", runtime.runtime());
        environment.insert("HOME", runtime.runtime());
        probe.setProcessEnvironment(environment);
        probe.start(setpriv, {QStringLiteral("--reuid=%1").arg(nobody->pw_uid),
                              QStringLiteral("--regid=%1").arg(nobody->pw_gid), "--clear-groups",
                              "--", runtime.probe(), "try", link});
        QVERIFY(probe.waitForFinished(20000));
        const QString told = QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
        const QString expected = sentence.replace("%1", QString::number(number))
                                     .replace("%2", line.device())
                                     .replace("%3", groupName)
                                     .replace("%4", lock ? lock->path() : QString());
        QVERIFY2(told == expected, qPrintable(told + "\n" + probe.readAllStandardError()));
        QCOMPARE(probe.exitCode(), expected == "opened" ? 0 : 1);
    }
};

QTEST_MAIN(PortRefusedTest)
#include "tst_port_refused.moc"
