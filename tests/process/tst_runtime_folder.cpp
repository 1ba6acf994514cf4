/*
 * Starts the virtual robot and then the panel's port listing as separate processes with the same
 * environment, and checks that the listing shows the port the robot announced. The robot must
 * still be running while the panel lists and while the link is read; it is ended before those
 * results are compared, so that a failed comparison does not leave it running.
 */
#include "support/child_process.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <pwd.h>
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
};

QTEST_GUILESS_MAIN(RuntimeFolderTest)
#include "tst_runtime_folder.moc"
