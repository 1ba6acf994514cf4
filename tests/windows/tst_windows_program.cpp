#include "end_to_end/virtual_display.h"
#include "end_to_end/x_connection.h"
#include "end_to_end/xdotool.h"
#include "support/form1_layout.h"
#include "support/icon_figure.h"
#include "support/pseudo_terminal.h"
#include "wine_prefix.h"

#include <QDirIterator>
#include <QtTest>
#include <termios.h>

using namespace tessadrive;
using namespace std::chrono_literals;

namespace {

// Every file under `folder`, relative to it.
QStringList filesUnder(const QString& folder) {
    QStringList files;
    QDirIterator found(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (found.hasNext())
        files << QDir(folder).relativeFilePath(found.next());
    files.sort();
    return files;
}

} // namespace

// The real Windows program, tessadrive.exe as the zip and the installer hold it, under Wine in a
// Windows of each test's own and an X server of its own, clicked at the controls' places. Its COM
// ports are pseudo-terminals of this machine, mapped through Wine's registry.
class WindowsProgramTest : public QObject {
    Q_OBJECT

private:
    const QString zip = QStringLiteral(TESSADRIVE_WINDOWS_ZIP);
    const QString installer = QStringLiteral(TESSADRIVE_WINDOWS_INSTALLER);
    const QString title = QStringLiteral("Tessadrive");

    // A missing part fails in CI and is skipped elsewhere, saying what to install or build.
    static bool inCi() { return qgetenv("CI") == "true"; }
#define REQUIRE_PART(condition, text)                                                              \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            if (inCi())                                                                            \
                QFAIL(qPrintable(text));                                                           \
            QSKIP(qPrintable(text));                                                               \
        }                                                                                          \
    } while (false)

    // The panel's window, told from a message box of the same title by its size.
    testing::XWindow panelWindow() const {
        for (const testing::XWindow window : xdotool_->windowsTitled(title)) {
            const auto geometry = xdotool_->geometry(window);
            if (geometry && geometry->size() == testing::clientArea && !known_.contains(window))
                return window;
        }
        return 0;
    }
    testing::XWindow startPanel(QProcess& panel, const QString& exe) {
        prefix_->start(panel, exe);
        if (!panel.waitForStarted(5000))
            return 0;
        testing::XWindow window = 0;
        if (!QTest::qWaitFor([&] { return (window = panelWindow()) != 0; }, 60000)) {
            qWarning("Wine said: %s", panel.readAllStandardError().constData());
            return 0;
        }
        known_ << window;
        return window;
    }

    bool click(testing::XWindow window, const char* control) const {
        return xdotool_->click(window, testing::placeOf(control).center());
    }
    bool openPort(testing::XWindow window, int number) const {
        return click(window, "Text1") && xdotool_->key(QStringLiteral("ctrl+a")) &&
               xdotool_->type(QString::number(number)) && click(window, "Command1");
    }

    // The text of the message box the panel shows, as Ctrl+C copies it from a Windows message
    // box; the box is closed with Enter. Empty when no box came within `wait`.
    QString messageBoxText(std::chrono::milliseconds wait = 20s) {
        testing::XWindow box = 0;
        const bool shown = QTest::qWaitFor(
            [&] {
                for (const testing::XWindow window : xdotool_->windowsTitled(title)) {
                    if (!known_.contains(window))
                        box = window;
                }
                return box != 0;
            },
            static_cast<int>(wait.count()));
        if (!shown)
            return {};
        QString text;
        const bool copied = QTest::qWaitFor(
            [&] {
                xdotool_->click(box, {20, 20});
                xdotool_->key(QStringLiteral("ctrl+c"));
                text = x_->clipboardText();
                return text.contains(title);
            },
            10000);
        xdotool_->key(QStringLiteral("Return"));
        const bool closed =
            QTest::qWaitFor([&] { return !xdotool_->windowsTitled(title).contains(box); }, 10000);
        return copied && closed ? text : QString();
    }

    // Where the installer puts the program for the prefix's one user, and what it puts there.
    QString installedFolder() const {
        const QString users = prefix_->driveC() + QStringLiteral("/users");
        const QStringList homes = QDir(users)
                                      .entryList({}, QDir::Dirs | QDir::NoDotAndDotDot)
                                      .filter(QRegularExpression(QStringLiteral("^(?!Public$)")));
        if (homes.size() != 1)
            return {};
        return users + u'/' + homes.first() + QStringLiteral("/AppData/Local/Programs/Tessadrive");
    }
    QStringList installedFiles() const {
        QStringList files = filesUnder(QFileInfo(program_).absolutePath());
        files << QStringLiteral("uninstall.exe");
        files.sort();
        return files;
    }
#define REQUIRE_INSTALLER()                                                                        \
    REQUIRE_PART(!QStandardPaths::findExecutable(QStringLiteral("makensis")).isEmpty(),            \
                 QStringLiteral("NSIS is missing: install it with "                                \
                                "\"scripts/install-dependencies test\""));                         \
    REQUIRE_PART(QFileInfo::exists(installer),                                                     \
                 QStringLiteral("The installer %1 is missing: \"scripts/package\" makes it, as "   \
                                "\"scripts/test\" does")                                           \
                     .arg(installer))

    QTemporaryDir templateDir_;
    QString template_;
    QString program_;
    QString locales_;
    std::unique_ptr<testing::VirtualDisplay> display_;
    std::unique_ptr<testing::Xdotool> xdotool_;
    std::unique_ptr<testing::XConnection> x_;
    std::unique_ptr<testing::WinePrefix> prefix_;
    QList<testing::XWindow> known_;

private slots:
    void initTestCase() {
        for (const char* tool : {"wine", "wineserver", "wineboot"})
            REQUIRE_PART(!QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty(),
                         QStringLiteral("Wine (%1) is missing: install it with "
                                        "\"scripts/install-dependencies test\"")
                             .arg(QLatin1String(tool)));
        REQUIRE_PART(QFileInfo::exists(zip),
                     QStringLiteral("The Windows program %1 is missing: \"scripts/package\" "
                                    "builds it (and the Windows Qt it needs, with "
                                    "\"scripts/windows-qt\"), as \"scripts/test\" does")
                         .arg(zip));
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(),
                 "xdotool is missing: install it with \"scripts/install-dependencies test\"");
        // Unzipped as a user does, into a folder of the zip's name.
        QProcess unzip;
        unzip.setWorkingDirectory(templateDir_.path());
        unzip.start(QStringLiteral(CMAKE_COMMAND),
                    {QStringLiteral("-E"), QStringLiteral("tar"), QStringLiteral("xf"), zip});
        QVERIFY(unzip.waitForFinished(60000) && unzip.exitCode() == 0);
        program_ = templateDir_.filePath(QFileInfo(zip).completeBaseName() +
                                         QStringLiteral("/tessadrive.exe"));
        QVERIFY2(QFileInfo::exists(program_), qPrintable(program_));
        QString failure;
        locales_ = templateDir_.filePath(QStringLiteral("locales"));
        QVERIFY2(testing::WinePrefix::compileLocale(QStringLiteral("de_DE"), locales_, &failure),
                 qPrintable(failure));
        template_ = testing::WinePrefix::prepareTemplate(
            templateDir_.filePath(QStringLiteral("template")), &failure);
        QVERIFY2(!template_.isEmpty(), qPrintable(failure));
    }
    void init() {
        // Two X servers that start at once may both take the first free display number, and
        // the one that loses ends at once: it is the one this connection does not reach.
        for (int attempt = 0; attempt < 5 && !(x_ && x_->isOpen()); ++attempt) {
            x_.reset();
            display_ = std::make_unique<testing::VirtualDisplay>();
            QVERIFY2(!display_->name().isEmpty(), qPrintable(display_->failure()));
            // Time for a losing server to end, a bound rather than a condition: one still up
            // makes the checks below fail when it goes, never pass.
            QTest::qWait(200);
            x_ = std::make_unique<testing::XConnection>(display_->name());
        }
        QVERIFY(x_->isOpen());
        xdotool_ = std::make_unique<testing::Xdotool>(display_->name());
        prefix_ = std::make_unique<testing::WinePrefix>(template_, display_->name());
        QVERIFY2(!prefix_->folder().isEmpty(), qPrintable(prefix_->failure()));
        known_.clear();
    }
    void cleanup() {
        // Its wineserver ends every program the test started in it, then the display goes.
        prefix_.reset();
        x_.reset();
        xdotool_.reset();
        display_.reset();
    }

    void shouldOpenAFixedWindowWithItsIconAndCaption() {
        QProcess panel;
        const testing::XWindow window = startPanel(panel, program_);
        QVERIFY2(window != 0, "the panel's window did not appear");
        QCOMPARE(xdotool_->windowsTitled(title), QList<testing::XWindow>{window});
        QCOMPARE(xdotool_->geometry(window)->size(), testing::clientArea);
        const testing::XConnection::SizeLimits limits = x_->sizeLimits(window);
        QCOMPARE(limits.minimum, std::optional<QSize>(testing::clientArea));
        QCOMPARE(limits.maximum, std::optional<QSize>(testing::clientArea));
        const testing::XConnection::FrameOffer offer = x_->frameOffer(window);
        QVERIFY(offer.minimize);
        QVERIFY(offer.close);
        QVERIFY(!offer.maximize);
        for (const int size : {16, 32}) {
            const QString difference = testing::differenceFromIconFigure(x_->icon(window, size));
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
        }
    }

    void shouldDriveTheRobotOverAMappedComPort() {
        testing::PseudoTerminal line;
        QVERIFY(prefix_->mapComPort(5, line.device()));
        QProcess panel;
        const testing::XWindow window = startPanel(panel, program_);
        QVERIFY2(window != 0, "the panel's window did not appear");
        QVERIFY(openPort(window, 5));
        const QString refusal = messageBoxText(3s);
        QVERIFY2(refusal.isEmpty(), qPrintable(refusal));
        // What Windows' SetCommState asked of the line, as the system set it.
        termios settings{};
        QTRY_COMPARE_WITH_TIMEOUT((settings = line.lineSettings(), cfgetospeed(&settings)),
                                  speed_t(B9600), 10000);
        QCOMPARE(cfgetispeed(&settings), speed_t(B9600));
        QCOMPARE(settings.c_cflag & CSTOPB, tcflag_t(0));
        QCOMPARE(settings.c_cflag & CRTSCTS, tcflag_t(0));
        QCOMPARE(settings.c_iflag & (IXON | IXOFF), tcflag_t(0));

        for (const char* button :
             {"Command3", "Command4", "Command5", "Command6", "Command7", "Command7", "Command3"})
            QVERIFY(click(window, button));
        QCOMPARE(line.readExactly(7), QByteArray("FBLRSSF"));
        QVERIFY(click(window, "Command2"));
        // Closed, the drive buttons are disabled, and the port is free again: a Forward sends
        // nothing, and the next Open opens it; Stop and Left mark the end, anything sent
        // before them comes first.
        QVERIFY(click(window, "Command3"));
        QVERIFY(click(window, "Command1"));
        QVERIFY(click(window, "Command7"));
        QVERIFY(click(window, "Command5"));
        QCOMPARE(line.readThrough("SL"), QByteArray("SL"));
        QCOMPARE(panel.state(), QProcess::Running);
    }

    // Windows' language is Linux's under Wine: German from a locale compiled for the test.
    void shouldListWinesComPortsForANumberWithNone_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("start");
        QTest::newRow("English") << QStringLiteral("C.UTF-8")
                                 << QStringLiteral(
                                        "There is no port 9. The serial ports on this computer "
                                        "are: ");
        QTest::newRow("German") << QStringLiteral("de_DE.UTF-8")
                                << QStringLiteral("Es gibt keinen Port 9. Die seriellen Ports "
                                                  "dieses Computers sind: ");
    }
    void shouldListWinesComPortsForANumberWithNone() {
        QFETCH(const QString, locale);
        QFETCH(const QString, start);
        prefix_->useLocale(locale, locales_);
        testing::PseudoTerminal five;
        testing::PseudoTerminal seven;
        QVERIFY(prefix_->mapComPort(5, five.device()));
        QVERIFY(prefix_->mapComPort(7, seven.device()));
        QProcess panel;
        const testing::XWindow window = startPanel(panel, program_);
        QVERIFY2(window != 0, "the panel's window did not appear");
        QVERIFY(openPort(window, 9));
        const QString text = messageBoxText();
        QVERIFY2(text.contains(start), qPrintable(text));
        const QString list = text.mid(text.indexOf(start) + start.size()).section(u'\n', 0, 0);
        QVERIFY2(list.contains(QStringLiteral("5 COM5")) && list.contains(QStringLiteral("7 COM7")),
                 qPrintable(list));
        QVERIFY2(!list.contains(QStringLiteral("COM9")), qPrintable(list));
        // The panel goes on: the number typed again opens the port.
        QVERIFY(openPort(window, 7));
        QVERIFY(click(window, "Command7"));
        QCOMPARE(seven.readExactly(1), QByteArray("S"));
    }

    // An installer of an earlier version, made here from the program's folder with a file that
    // the real one does not have.
    void shouldReplaceAnEarlierVersionWithNothingOfItLeft() {
        REQUIRE_INSTALLER();
        const QString earlier = templateDir_.filePath(QStringLiteral("earlier"));
        QVERIFY(QProcess::execute(
                    QStringLiteral("cp"),
                    {QStringLiteral("-r"), QFileInfo(program_).absolutePath(), earlier}) == 0);
        QFile leftover(earlier + QStringLiteral("/platforms/qearlier.dll"));
        QVERIFY(leftover.open(QIODevice::WriteOnly));
        leftover.close();
        const QString earlierInstaller = templateDir_.filePath(QStringLiteral("earlier-setup.exe"));
        QProcess make;
        make.setProcessChannelMode(QProcess::MergedChannels);
        make.start(QStringLiteral(TESSADRIVE_MAKE_INSTALLER),
                   {earlier, QStringLiteral("0.0.9"), QStringLiteral(TESSADRIVE_ICO_FILE),
                    earlierInstaller});
        QVERIFY(make.waitForFinished(120000));
        QVERIFY2(make.exitCode() == 0, make.readAll().constData());

        QVERIFY(prefix_->runToTheEnd(earlierInstaller, {QStringLiteral("/S")}, 120s));
        const QString installed = installedFolder();
        QVERIFY(QFileInfo::exists(installed + QStringLiteral("/platforms/qearlier.dll")));
        QVERIFY(prefix_->runToTheEnd(installer, {QStringLiteral("/S")}, 120s));
        QCOMPARE(filesUnder(installed), installedFiles());
        QFile registry(prefix_->folder() + QStringLiteral("/user.reg"));
        QVERIFY(registry.open(QIODevice::ReadOnly));
        const QByteArray settings = registry.readAll();
        QVERIFY(settings.contains("\"DisplayVersion\"=\"" TESSADRIVE_VERSION "\""));
        QVERIFY(!settings.contains("\"DisplayVersion\"=\"0.0.9\""));
    }

    void shouldInstallDriveAndUninstallLeavingNothing() {
        REQUIRE_INSTALLER();
        const QString users = prefix_->driveC() + QStringLiteral("/users");
        const QStringList before = filesUnder(users);

        QVERIFY(prefix_->runToTheEnd(installer, {QStringLiteral("/S")}, 120s));
        const QString installed = installedFolder();
        QCOMPARE(filesUnder(installed), installedFiles());
        const QString shortcut =
            installed + QStringLiteral("/../../../Roaming/Microsoft/Windows/Start Menu/Programs/"
                                       "Tessadrive.lnk");
        QVERIFY2(QFileInfo::exists(shortcut), qPrintable(shortcut));
        QFile registry(prefix_->folder() + QStringLiteral("/user.reg"));
        const QByteArray key =
            "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\Tessadrive]";
        QVERIFY(registry.open(QIODevice::ReadOnly));
        QVERIFY(registry.readAll().contains(key));
        registry.close();

        {
            testing::PseudoTerminal line;
            QVERIFY(prefix_->mapComPort(5, line.device()));
            QProcess panel;
            const testing::XWindow window =
                startPanel(panel, installed + QStringLiteral("/tessadrive.exe"));
            QVERIFY2(window != 0, "the installed panel's window did not appear");
            QVERIFY(openPort(window, 5));
            QVERIFY(click(window, "Command3"));
            QCOMPARE(line.readExactly(1), QByteArray("F"));
            QVERIFY(click(window, "Command2"));
            QVERIFY(xdotool_->key(QStringLiteral("alt+F4")));
            QVERIFY(panel.waitForFinished(20000));
        }

        QVERIFY(prefix_->runToTheEnd(installed + QStringLiteral("/uninstall.exe"),
                                     {QStringLiteral("/S")}, 120s));
        QVERIFY2(!QFileInfo::exists(installed), qPrintable(filesUnder(installed).join(u' ')));
        QVERIFY(!QFileInfo::exists(shortcut));
        QVERIFY(registry.open(QIODevice::ReadOnly));
        QVERIFY(!registry.readAll().contains(key));
        // The uninstaller runs from a copy of itself in the user's Temp folder, which it leaves
        // to Windows to delete at the next restart, as every NSIS uninstaller does.
        const QRegularExpression notTheRunningCopy(
            QStringLiteral("^(?![^/]+/Temp/~nsu[^/]*\\.tmp/Un[^/]*\\.exe$)"));
        QCOMPARE(filesUnder(users).filter(notTheRunningCopy), before);
    }
};

QTEST_MAIN(WindowsProgramTest)
#include "tst_windows_program.moc"
