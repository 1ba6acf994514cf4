#include "support/child_process.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int timeout = 20'000;

// The name has to match the one in Qt's fallback folder, which belongs to the effective user; a
// user without a passwd entry is given by number.
QString userName() {
    const passwd* entry = ::getpwuid(::geteuid());
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString::number(::geteuid());
}

} // namespace

class RuntimeFolderTest : public QObject {
    Q_OBJECT

private slots:
    // Without XDG_RUNTIME_DIR both programs use the folder Qt falls back to, so that the panel
    // finds the robot there, and neither repeats Qt's warning about it.
    void shouldMeetInQtsFolderWithoutItsWarning() {
        QTemporaryDir temp;
        QProcessEnvironment environment = tessadrive::testing::environmentWithoutDisplay();
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        // Qt puts its fallback folder under the temporary folder, so this keeps the test away from
        // the real one and lets it start empty.
        environment.insert(QStringLiteral("TMPDIR"), temp.path());
        const QString folder = temp.filePath(QStringLiteral("runtime-") + userName());

        QProcess robot;
        robot.setProcessEnvironment(environment);
        tessadrive::testing::startChild(robot, QStringLiteral(TESSADRIVE_VIRTUAL_ROBOT),
                                        {QStringLiteral("--headless")});
        // Output may arrive in pieces, so this waits for a whole line. It also stops on a timeout
        // or when the robot ends, and the match below then fails, showing what came.
        while (!robot.canReadLine() && robot.waitForReadyRead(timeout)) {
        }
        const QString ready = QString::fromLocal8Bit(robot.readLine()).trimmed();
        static const QRegularExpression readyLine(
            QStringLiteral(R"(^Virtual robot ready on port (\d+) \((.+)\)$)"));
        const QRegularExpressionMatch match = readyLine.match(ready);
        QVERIFY2(match.hasMatch(), qPrintable(ready));

        QProcess panel;
        panel.setProcessEnvironment(environment);
        tessadrive::testing::startChild(panel, QStringLiteral(TESSADRIVE_PROGRAM),
                                        {QStringLiteral("--list-ports")});
        QVERIFY(panel.waitForFinished(timeout));
        const QString ports = QString::fromLocal8Bit(panel.readAllStandardOutput());
        // The link is read before the robot is ended, while it is sure to be in use.
        const QString link = QFileInfo(folder + "/tessadrive/ports/virtual-robot").symLinkTarget();
        const QString robotErrors = QString::fromLocal8Bit(robot.readAllStandardError());
        tessadrive::testing::endChild(robot);

        QCOMPARE(link, match.captured(2));
        // The newlines at both ends demand a whole line, so port 1 cannot match inside 11. The
        // path is escaped because it may hold characters special to a pattern.
        const QRegularExpression robotLine(
            QStringLiteral("\n%1 +%2 +virtual port virtual-robot\n")
                .arg(match.captured(1), QRegularExpression::escape(match.captured(2))));
        QVERIFY2(ports.contains(robotLine), qPrintable(ports));
        // Qt reports the current user's rights as well as the owner's. With the former masked out,
        // exactly the owner's three must remain, which is mode 0700.
        QCOMPARE(QFile::permissions(folder) &
                     ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(QString::fromLocal8Bit(panel.readAllStandardError()), QString());
        QCOMPARE(robotErrors, QString());
    }

    // Anybody may make <temp>/runtime-<user> before the user does. Such a folder is refused, and
    // both programs say which folder and why, in one sentence; no folder is made elsewhere.
    void shouldRefuseAFallbackThatIsNotTheUsersAlone_data() {
        QTest::addColumn<QString>("made");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("sentence");
        const QString otherOwner = QStringLiteral(
            "The runtime folder %1 is not used for virtual ports: it belongs to another user. Set "
            "XDG_RUNTIME_DIR to a folder of your own with mode 700.");
        const QString openToAll = QStringLiteral(
            "The runtime folder %1 is not used for virtual ports: other users may use it. Make it "
            "private with \"chmod 700 %1\".");
        const QString link = QStringLiteral(
            "The runtime folder %1 is not used for virtual ports: it is a symbolic link, which "
            "anyone who made it can point elsewhere. Set XDG_RUNTIME_DIR to a folder of your own "
            "with mode 700.");
        const QString root = QStringLiteral(
            "The runtime folder %1 is not used for virtual ports: it is the root of the file "
            "system. Set XDG_RUNTIME_DIR to a folder of your own with mode 700.");
        for (const char* program : {"panel", "robot"}) {
            QTest::addRow("the root as XDG_RUNTIME_DIR, %s", program) << "root" << program << root;
            QTest::addRow("another user's, %s", program)
                << "another owner" << program << otherOwner;
            QTest::addRow("open to all, %s", program) << "mode 777" << program << openToAll;
            QTest::addRow("a symbolic link, %s", program) << "symbolic link" << program << link;
        }
    }
    void shouldRefuseAFallbackThatIsNotTheUsersAlone() {
        QFETCH(QString, made);
        QFETCH(QString, program);
        QFETCH(QString, sentence);
        if (made == "another owner" && ::geteuid() != 0)
            QSKIP("only root can make a folder of another user");
        QTemporaryDir temp;
        QString folder = temp.filePath(QStringLiteral("runtime-") + userName());
        if (made == "root") {
            folder = QStringLiteral("/");
        } else if (made == "symbolic link") {
            QVERIFY(QDir().mkdir(temp.filePath("elsewhere")));
            QVERIFY(QFile::setPermissions(temp.filePath("elsewhere"),
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            QVERIFY(QFile::link(temp.filePath("elsewhere"), folder));
        } else {
            QVERIFY(QDir().mkdir(folder));
            QCOMPARE(
                ::chmod(QFile::encodeName(folder).constData(), made == "mode 777" ? 0777 : 0700),
                0);
            if (made == "another owner")
                QCOMPARE(::chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);
        }
        QProcessEnvironment environment = tessadrive::testing::environmentWithoutDisplay();
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        environment.insert(QStringLiteral("TMPDIR"), temp.path());
        if (made == "root")
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);

        QProcess process;
        process.setProcessEnvironment(environment);
        const bool panel = program == "panel";
        tessadrive::testing::startChild(
            process, QString::fromUtf8(panel ? TESSADRIVE_PROGRAM : TESSADRIVE_VIRTUAL_ROBOT),
            {panel ? QStringLiteral("--list-ports") : QStringLiteral("--headless")});
        if (!process.waitForFinished(timeout))
            tessadrive::testing::endChild(process);
        const QString output = QString::fromLocal8Bit(process.readAllStandardOutput());
        const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
        const QString expected = sentence.arg(folder) + QLatin1Char('\n');
        if (panel) {
            QCOMPARE(process.exitCode(), 0);
            QVERIFY2(output.endsWith(expected), qPrintable(output));
            QCOMPARE(errors, QString());
        } else {
            QCOMPARE(process.exitCode(), 1);
            QCOMPARE(errors, expected);
            QCOMPARE(output, QString());
        }
        // Nothing was made inside the refused folder, nor at the root.
        QVERIFY(!QFileInfo::exists(QStringLiteral("/tessadrive")));
        if (made == "root")
            return;
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                        QDir::System),
                 QStringList());
    }
};

QTEST_GUILESS_MAIN(RuntimeFolderTest)
#include "tst_runtime_folder.moc"
