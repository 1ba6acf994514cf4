#include "support/child_process.h"
#include "support/port_lookup.h"
#include "support/private_runtime.h"
#include "support/pseudo_terminal.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace tessadrive;

namespace {

// In milliseconds. A panel that opened its window would not end by itself, so this limit turns the
// hang into a failing test.
constexpr int finishTimeout = 20'000;

struct Outcome {
    // The value left when the panel did not end in time; no test expects it as an exit code.
    int exitCode = -1;
    bool crashed = false;
    QString standardOutput;
    QString standardError;
};

enum class Screen { Offscreen, Absent };

// Offscreen lets Qt open a window that nobody sees, so a panel that wrongly goes on to its window
// is caught by the time limit. Absent shows that the answers need no display at all.
QProcessEnvironment environmentWith(Screen screen) {
    QProcessEnvironment environment = testing::environmentWithoutDisplay();
    if (screen == Screen::Offscreen)
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

// The real panel, run as a user runs it from a terminal; it must end on its own.
Outcome run(const QStringList& arguments, const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    testing::startChild(process, QStringLiteral(TESSADRIVE_PROGRAM), arguments);
    Outcome outcome;
    if (!process.waitForFinished(finishTimeout)) {
        testing::endChild(process);
        qWarning("the panel did not end: a window must have opened");
        return outcome;
    }
    // After a crash QProcess gives no meaningful exit code, so the crash is recorded separately.
    outcome.crashed = process.exitStatus() == QProcess::CrashExit;
    outcome.exitCode = process.exitCode();
    outcome.standardOutput = QString::fromLocal8Bit(process.readAllStandardOutput());
    outcome.standardError = QString::fromLocal8Bit(process.readAllStandardError());
    return outcome;
}

const QString refusal =
    QStringLiteral("tessadrive: \"%1\" is not an option of this program; \"tessadrive --help\" "
                   "lists them.\n");

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void shouldAnswerWithoutAWindow_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("display");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("standardOutput"); // a pattern
        QTest::addColumn<QString>("standardError");  // exactly

        const QString help = QStringLiteral(
            R"(^Usage: tessadrive \[--list-ports \| --help \| --version\]\n\n(.+\n)+\n)"
            R"(Options:\n  --list-ports .+\n  -h, --help .+\n  -v, --version .+\n\n(.+\n)+\n)"
            R"(Keys in the window:\n  Alt\+O .+\n  Alt\+C .+\n  Alt\+P .+\n(.+\n)+$)");
        const QString version =
            QStringLiteral("^tessadrive %1\n$").arg(QRegularExpression::escape(TESSADRIVE_VERSION));
        for (const Screen screen : {Screen::Offscreen, Screen::Absent}) {
            const char* const where = screen == Screen::Offscreen ? "offscreen" : "no display";
            const auto row = [where](const char* what) -> QTestData& {
                return QTest::addRow("%s, %s", what, where);
            };
            const int shown = static_cast<int>(screen);
            row("--help") << QStringList{"--help"} << shown << 0 << help << QString();
            row("-h") << QStringList{"-h"} << shown << 0 << help << QString();
            row("--version") << QStringList{"--version"} << shown << 0 << version << QString();
            row("-v") << QStringList{"-v"} << shown << 0 << version << QString();
            row("help with the port list")
                << QStringList{"--list-ports", "--help"} << shown << 0 << help << QString();
            row("help before the port list")
                << QStringList{"--help", "--list-ports"} << shown << 0 << help << QString();
            row("help with the version")
                << QStringList{"--version", "-h"} << shown << 0 << help << QString();
            row("the version with the port list")
                << QStringList{"--list-ports", "-v"} << shown << 0 << version << QString();
            row("help before an option of Qt")
                << QStringList{"-style", "Fusion", "--help"} << shown << 0 << help << QString();
            row("the version after an option of Qt and its value")
                << QStringList{"-platform", "offscreen", "--version"} << shown << 0 << version
                << QString();
            // The answer needs no display, so nothing else is judged: only Qt knows its options.
            row("help with an unknown option")
                << QStringList{"--help", "-x"} << shown << 0 << help << QString();
            row("the version after an unknown option")
                << QStringList{"--bogus", "-v"} << shown << 0 << version << QString();
        }
        // Refused once QApplication has taken Qt's options, so where it can start.
        const auto refused = [](const char* what) -> QTestData& {
            return QTest::addRow("%s", what);
        };
        const int offscreen = static_cast<int>(Screen::Offscreen);
        const int absent = static_cast<int>(Screen::Absent);
        refused("an unknown option")
            << QStringList{"--port=4"} << offscreen << 2 << "^$" << refusal.arg("--port=4");
        refused("an argument that is no option")
            << QStringList{"4"} << offscreen << 2 << "^$" << refusal.arg("4");
        refused("an empty argument")
            << QStringList{""} << offscreen << 2 << "^$" << refusal.arg("");
        // What goes to the terminal sets no title and no colour there.
        refused("an unknown option with escape sequences")
            << QStringList{"--\x1b]0;owned\a\x1b[31m\n"} << offscreen << 2 << "^$"
            << refusal.arg("--\\u001b]0;owned\\u0007\\u001b[31m\\n");
        refused("an unknown option after Qt's")
            << QStringList{"-platform", "offscreen", "-reverse", "--bogus"} << absent << 2 << "^$"
            << refusal.arg("--bogus");
        refused("a word after an option of Qt and its value")
            << QStringList{"-style", "Fusion", "4", "-reverse"} << offscreen << 2 << "^$"
            << refusal.arg("4");
    }
    void shouldAnswerWithoutAWindow() {
        QFETCH(QStringList, arguments);
        QFETCH(int, display);
        const Outcome outcome = run(arguments, environmentWith(static_cast<Screen>(display)));
        QVERIFY(!outcome.crashed);
        QTEST(outcome.exitCode, "exitCode");
        QFETCH(QString, standardOutput);
        QVERIFY2(QRegularExpression(standardOutput).match(outcome.standardOutput).hasMatch(),
                 qPrintable(outcome.standardOutput));
        QTEST(outcome.standardError, "standardError");
    }

    // Only QApplication knows which arguments are Qt's, and without a display it cannot start:
    // Qt says so and ends the panel, which neither opens a window nor reports success.
    void shouldLeaveAnArgumentToQtWithoutADisplay_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("an unknown option") << QStringList{"--port=4"};
        QTest::newRow("an option of Qt") << QStringList{"-reverse"};
    }
    void shouldLeaveAnArgumentToQtWithoutADisplay() {
        QFETCH(QStringList, arguments);
        const Outcome outcome = run(arguments, environmentWith(Screen::Absent));
        QVERIFY(outcome.crashed || outcome.exitCode != 0);
        QCOMPARE(outcome.standardOutput, QString());
        QVERIFY2(outcome.standardError.contains("no Qt platform plugin could be initialized"),
                 qPrintable(outcome.standardError));
    }

    // The panel's numbering, ports and all, printed where no display is.
    void shouldListThePortsAsThePanelNumbersThem_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shownName");
        QTest::newRow("a plain name") << "robot"
                                      << "robot";
        // A link's name forges no row and sends nothing to the terminal but text.
        QTest::newRow("escape sequences and a newline")
            << "x\x1b]0;owned\a\x1b[31m\n7    ttyUSB0"
            << "x\\u001b]0;owned\\u0007\\u001b[31m\\n7    ttyUSB0";
    }
    void shouldListThePortsAsThePanelNumbersThem() {
        QFETCH(QString, name);
        QFETCH(QString, shownName);
        testing::PrivateRuntime runtime;
        const testing::PseudoTerminal line;
        const int number = testing::portNumberOf(runtime.linkPort(name, line.device()));
        QVERIFY(number > 0);

        const Outcome outcome = run({"--list-ports"}, environmentWith(Screen::Absent));
        QCOMPARE(outcome.exitCode, 0);
        QCOMPARE(outcome.standardError, QString());
        const QStringList lines = outcome.standardOutput.split('\n', Qt::SkipEmptyParts);
        QVERIFY2(lines.value(0).startsWith("No.  Device"), qPrintable(outcome.standardOutput));
        QCOMPARE(lines.size(), number + 1);
        static const QRegularExpression blanks(QStringLiteral(" {2,}"));
        QCOMPARE(lines[number].split(blanks).mid(0, 2),
                 (QStringList{QString::number(number), line.device()}));
        QVERIFY2(lines[number].endsWith(QStringLiteral("  virtual port %1").arg(shownName)),
                 qPrintable(lines[number]));
    }

    // The name it was started under goes to the terminal as well.
    void shouldGiveItsOwnNameWithoutEscapeSequences() {
        QTemporaryDir folder;
        const QString program = folder.filePath("td\x1b[31m\nx");
        QVERIFY(QFile::link(QStringLiteral(TESSADRIVE_PROGRAM), program));
        QProcess process;
        process.setProcessEnvironment(environmentWith(Screen::Absent));
        testing::startChild(process, program, {"--help"});
        QVERIFY(process.waitForFinished(finishTimeout));
        const QString help = QString::fromLocal8Bit(process.readAllStandardOutput());
        QVERIFY2(help.startsWith("Usage: td\\u001b[31m\\nx [--list-ports"), qPrintable(help));
        QVERIFY2(!help.contains(QChar(0x1b)), qPrintable(help));
    }

    // A folder the panel does not trust is named with the reason, as at Open.
    void shouldSayWhyTheVirtualPortsAreLeftOut() {
        testing::PrivateRuntime runtime;
        const testing::PseudoTerminal line;
        runtime.linkPort("robot", line.device());
        QVERIFY(
            QFile::setPermissions(runtime.portsFolder(), QFile::permissions(runtime.portsFolder()) |
                                                             QFile::WriteOther | QFile::ExeOther));

        const Outcome outcome = run({"--list-ports"}, environmentWith(Screen::Absent));
        QCOMPARE(outcome.exitCode, 0);
        QVERIFY2(!outcome.standardOutput.contains(line.device()),
                 qPrintable(outcome.standardOutput));
        QVERIFY2(outcome.standardOutput.endsWith(
                     QStringLiteral("The virtual ports folder %1 is not used: other users may "
                                    "write to it; make it private with \"chmod 700 %1\".\n")
                         .arg(runtime.portsFolder())),
                 qPrintable(outcome.standardOutput));
    }

    // Qt's own options pass to Qt: a platform that does not exist makes Qt itself give up.
    void shouldLeaveQtItsOwnOptions_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("-platform") << QStringList{"-platform", "nosuchplatform"};
        QTest::newRow("--platform") << QStringList{"--platform", "nosuchplatform"};
        // Covers a value as the next argument, a value after an equals sign and an option without
        // a value.
        QTest::newRow("-style, -reverse and -platform") << QStringList{
            "-style", "Fusion", "-reverse", "-style=Fusion", "-platform", "nosuchplatform"};
    }
    void shouldLeaveQtItsOwnOptions() {
        QFETCH(QStringList, arguments);
        const Outcome outcome = run(arguments, environmentWith(Screen::Absent));
        // Exit code 2 is the panel's own refusal, which must not happen here. Qt may end the
        // process by a crash, and then the code says nothing.
        QVERIFY(outcome.exitCode != 2 || outcome.crashed);
        QVERIFY2(outcome.standardError.contains(R"(Qt platform plugin "nosuchplatform")"),
                 qPrintable(outcome.standardError));
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_command_line.moc"
