#include "link/device_access.h"
#include "link/failure.h"
#include "link/serial_port.h"
#include "panel_environment.h"
#include "support/child_process.h"
#include "support/form1_layout.h"
#include "support/icon_figure.h"
#include "support/port_lookup.h"
#include "support/private_runtime.h"
#include "support/pseudo_terminal.h"
#include "virtual_display.h"
#include "x_connection.h"
#include "xdotool.h"

#include <QtTest>
#include <csignal>

using namespace tessadrive;

// The real tessadrive program in a real X server, used as a user uses it: clicks at the places of
// the controls, keys, the window closed from outside; the bytes read on a pseudo-terminal.
class EndToEndTest : public QObject {
    Q_OBJECT

private:
    const QString title = QStringLiteral("Tessadrive");

    bool click(const char* control) const {
        return xdotool_->click(window_, testing::placeOf(control).center());
    }
    bool typeIntoBox(const QString& text) const {
        return click("Text1") && xdotool_->key("ctrl+a") && xdotool_->type(text);
    }
    int linkPort(const testing::PseudoTerminal& line) const {
        return testing::portNumberOf(runtime_->linkPort("robot", line.device()));
    }

    // Links `line`, then from the keyboard alone: Alt+P puts the focus in the box with its text
    // selected, the number typed over it, Alt+O opens from there.
    void openWithAccessKeys(const testing::PseudoTerminal& line) const {
        const int number = linkPort(line);
        QVERIFY(number > 0);
        QVERIFY(xdotool_->focus(window_));
        QVERIFY(xdotool_->key("alt+p"));
        QVERIFY(xdotool_->type(QString::number(number)));
        QVERIFY(xdotool_->key("alt+o"));
    }

    std::unique_ptr<testing::VirtualDisplay> display_;
    std::unique_ptr<testing::Xdotool> xdotool_;
    std::unique_ptr<testing::XConnection> x_;
    std::unique_ptr<testing::PrivateRuntime> runtime_;
    std::unique_ptr<QProcess> panel_;
    testing::XWindow window_ = 0;

private slots:
    void initTestCase() {
        QVERIFY2(!QStandardPaths::findExecutable("xdotool").isEmpty(),
                 "xdotool is missing: install it with \"scripts/install-dependencies test\"");
        display_ = std::make_unique<testing::VirtualDisplay>();
        QVERIFY2(!display_->name().isEmpty(), qPrintable(display_->failure()));
        xdotool_ = std::make_unique<testing::Xdotool>(display_->name());
        x_ = std::make_unique<testing::XConnection>(display_->name());
        QVERIFY(x_->isOpen());
    }
    void init() {
        runtime_ = std::make_unique<testing::PrivateRuntime>();
        panel_ = std::make_unique<QProcess>();
        panel_->setProcessEnvironment(testing::panelEnvironment(display_->name()));
        panel_->setProcessChannelMode(QProcess::MergedChannels);
        testing::startChild(*panel_, QStringLiteral(TESSADRIVE_PROGRAM), {});
        QVERIFY2(panel_->waitForStarted(5000), qPrintable(panel_->errorString()));

        QList<testing::XWindow> windows;
        QTRY_VERIFY_WITH_TIMEOUT(!(windows = xdotool_->windowsTitled(title)).isEmpty(), 10000);
        QCOMPARE(windows.size(), 1);
        window_ = windows.first();
    }
    void cleanup() {
        testing::endChild(*panel_);
        if (QTest::currentTestFailed())
            qWarning("the panel said: %s", panel_->readAll().constData());
        panel_.reset();
        runtime_.reset();
    }

    void shouldOpenAFixedWindowWithItsIcon() {
        const auto geometry = xdotool_->geometry(window_);
        QVERIFY(geometry);
        QCOMPARE(geometry->size(), testing::clientArea);

        const testing::XConnection::SizeLimits limits = x_->sizeLimits(window_);
        QCOMPARE(limits.minimum, std::optional<QSize>(testing::clientArea));
        QCOMPARE(limits.maximum, std::optional<QSize>(testing::clientArea));
        const testing::XConnection::FrameOffer offer = x_->frameOffer(window_);
        QVERIFY(offer.minimize);
        QVERIFY(offer.close);
        QVERIFY(!offer.maximize);

        for (const int size : {16, 32}) {
            const QString difference = testing::differenceFromIconFigure(x_->icon(window_, size));
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
        }
    }

    void shouldDriveTheRobotWithTheMouse() {
        testing::PseudoTerminal line;
        const int number = linkPort(line);
        QVERIFY(number > 0);
        QVERIFY(typeIntoBox(QString::number(number)));
        QVERIFY(click("Command1"));
        for (const char* button :
             {"Command3", "Command4", "Command5", "Command6", "Command7", "Command7"})
            QVERIFY(click(button));
        QCOMPARE(line.readExactly(6), QByteArray("FBLRSS"));

        // After Close the drive buttons are disabled: the click on Forward sends nothing, so the
        // next byte is the Stop after the new Open.
        QVERIFY(click("Command2"));
        QVERIFY(click("Command3"));
        QVERIFY(click("Command1"));
        QVERIFY(click("Command7"));
        QVERIFY(click("Command3")); // a marker: anything more comes before it
        QCOMPARE(line.readThrough("SF"), QByteArray("SF"));
    }

    void shouldDriveTheRobotWithTheKeyboard() {
        testing::PseudoTerminal line;
        const int number = linkPort(line);
        QVERIFY(number > 0);
        QVERIFY(xdotool_->focus(window_));
        // Open has the focus; the box is next, since the other buttons are disabled.
        QVERIFY(xdotool_->key("Tab"));
        QVERIFY(xdotool_->key("ctrl+a"));
        QVERIFY(xdotool_->type(QString::number(number)));
        QVERIFY(xdotool_->key("shift+Tab"));
        QVERIFY(xdotool_->key("Return"));
        // Open, now disabled, handed the focus on to the box; from there Tab leads to Close and
        // then to the drive buttons.
        QVERIFY(xdotool_->key("Tab"));
        for (const char* press : {"space", "Return", "KP_Enter", "space", "space"}) {
            QVERIFY(xdotool_->key("Tab"));
            QVERIFY(xdotool_->key(press));
        }
        QVERIFY(xdotool_->key("Up")); // a marker: anything more comes before it
        QCOMPARE(line.readThrough("FBLRSF"), QByteArray("FBLRSF"));
    }

    void shouldDriveTheRobotWithTheDrivingKeys() {
        testing::PseudoTerminal line;
        openWithAccessKeys(line);
        // The box is read-only while the port is open, so all five drive from it.
        for (const char* press : {"Up", "Down", "Left", "Right", "Escape"})
            QVERIFY(xdotool_->key(press));
        QCOMPARE(line.readExactly(5), QByteArray("FBLRS"));
        QVERIFY(xdotool_->key("Tab")); // to Close
        // The keypad, Num Lock off or on, is a screen reader's, and digits belong to the box.
        // Caps Lock, pressed twice, is left as it was.
        for (const char* press : {"KP_Up", "KP_Down", "KP_Left", "KP_Right", "KP_Begin", "KP_8",
                                  "KP_5", "8", "2", "Insert+Up", "Caps_Lock+Left", "Caps_Lock"})
            QVERIFY(xdotool_->key(press));
        QVERIFY(xdotool_->key("Left"));
        QCOMPARE(line.readExactly(1), QByteArray("L"));
        // A held key is one command, however long the server repeats it.
        QVERIFY(xdotool_->hold("Up", std::chrono::milliseconds(1500)));
        QVERIFY(xdotool_->key("Escape"));
        QCOMPARE(line.readExactly(2), QByteArray("FS"));

        // After an Up while closed, Stop and Left mark the end: anything more comes before them.
        QVERIFY(xdotool_->key("alt+c"));
        QVERIFY(xdotool_->key("Up"));
        QVERIFY(xdotool_->key("alt+o"));
        QVERIFY(xdotool_->key("Escape"));
        QVERIFY(xdotool_->key("Left"));
        QCOMPARE(line.readThrough("SL"), QByteArray("SL"));
        QCOMPARE(panel_->state(), QProcess::Running);
    }

    // Orca's modifier is held for its own keys, and its release may go to Orca alone (here a
    // grab takes it, as a screen reader's does): then the driving keys drive again at once.
    void shouldDriveAgainOnceTheScreenReadersModifierIsLetGo() {
        testing::PseudoTerminal line;
        openWithAccessKeys(line);
        QVERIFY(xdotool_->key("Tab")); // to Close
        QVERIFY(xdotool_->keyDown("Insert"));
        QVERIFY(xdotool_->key("Up"));
        QVERIFY(x_->grabKeyboard());
        const bool letGo = xdotool_->keyUp("Insert");
        x_->releaseKeyboard();
        QVERIFY(letGo);
        // Stop follows as a marker: an Up that slipped through, however late, comes before it.
        QVERIFY(xdotool_->key("Up"));
        QVERIFY(xdotool_->key("Escape"));
        QCOMPARE(line.readExactly(2), QByteArray("FS"));
    }

    // Presses as the X server reports them: each press after its release is one, however
    // close they come, as scripted input and remote desktops send them.
    void shouldSendACommandForEveryPressHoweverQuick() {
        testing::PseudoTerminal line;
        openWithAccessKeys(line);
        // In rounds, since how many of them reach the program together varies.
        for (int round = 0; round < 10; ++round) {
            QVERIFY(xdotool_->keysAtOnce(QStringList(20, QStringLiteral("Up"))));
            QCOMPARE(line.readExactly(20), QByteArray(20, 'F'));
        }
        QVERIFY(xdotool_->keysAtOnce({"Escape", "Left", "Escape", "Right", "Escape"}));
        QVERIFY(xdotool_->key("Up")); // a marker: anything more comes before it
        QCOMPARE(line.readThrough("SLSRSF"), QByteArray("SLSRSF"));
    }

    // After an error box the access keys work at once, with no window manager to hand the
    // window back; the focus is in the box with its text selected, so the number typed replaces
    // it, and Enter there opens.
    void shouldRecoverFromAnErrorByKeysAlone() {
        testing::PseudoTerminal line;
        const int number = linkPort(line);
        QVERIFY(number > 0);
        QVERIFY(xdotool_->focus(window_));
        QVERIFY(xdotool_->key("alt+p"));
        QVERIFY(xdotool_->type(QStringLiteral("9")));
        for (int attempt = 0; attempt < 2; ++attempt) {
            QVERIFY(xdotool_->key("alt+o"));
            QList<testing::XWindow> windows;
            QTRY_COMPARE_WITH_TIMEOUT((windows = xdotool_->windowsTitled(title)).size(), 2, 5000);
            QVERIFY(windows.removeOne(window_));
            QVERIFY(xdotool_->focus(windows.first()));
            QVERIFY(xdotool_->key("Return"));
            QTRY_COMPARE_WITH_TIMEOUT(xdotool_->windowsTitled(title), QList{window_}, 5000);
        }
        QVERIFY(xdotool_->type(QString::number(number)));
        QVERIFY(xdotool_->key("Return"));
        QVERIFY(xdotool_->key("Escape"));
        QCOMPARE(line.readExactly(1), QByteArray("S"));
        QCOMPARE(xdotool_->windowsTitled(title), QList{window_});
    }

    void shouldReportABadPortNumberAndKeepRunning_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("not a number") << "robot";
        QTest::newRow("no such port") << "0";
    }
    void shouldReportABadPortNumberAndKeepRunning() {
        QFETCH(QString, text);
        testing::PseudoTerminal line;
        const int number = linkPort(line);
        QVERIFY(number > 0);
        QVERIFY(typeIntoBox(text));
        QVERIFY(click("Command1"));

        QList<testing::XWindow> windows;
        QTRY_COMPARE_WITH_TIMEOUT((windows = xdotool_->windowsTitled(title)).size(), 2, 5000);
        QVERIFY(windows.removeOne(window_));
        const testing::XWindow report = windows.first();
        QVERIFY(xdotool_->focus(report));
        QVERIFY(xdotool_->key("Return"));
        QTRY_COMPARE_WITH_TIMEOUT(xdotool_->windowsTitled(title), QList{window_}, 5000);
        QCOMPARE(panel_->state(), QProcess::Running);

        // Stop and Forward mark the end: whatever the refused Open sent comes before them.
        QVERIFY(typeIntoBox(QString::number(number)));
        QVERIFY(click("Command1"));
        QVERIFY(click("Command7"));
        QVERIFY(click("Command3"));
        QCOMPARE(line.readThrough("SF"), QByteArray("SF"));
    }

    // The user's language from the environment, as a desktop session sets it: the failure in
    // German, read the way a user takes it away, by copying the message (Ctrl+C).
    void shouldSayFailuresInTheUsersLanguage() {
        testing::endChild(*panel_);
        QProcessEnvironment environment = panel_->processEnvironment();
        environment.remove("LC_ALL");
        environment.remove("LC_MESSAGES");
        environment.insert("LANG", "de_DE.UTF-8");
        environment.insert("LANGUAGE", "de");
        panel_->setProcessEnvironment(environment);
        testing::startChild(*panel_, QStringLiteral(TESSADRIVE_PROGRAM), {});
        QVERIFY2(panel_->waitForStarted(5000), qPrintable(panel_->errorString()));
        QList<testing::XWindow> windows;
        QTRY_COMPARE_WITH_TIMEOUT((windows = xdotool_->windowsTitled(title)).size(), 1, 10000);
        window_ = windows.first();

        QVERIFY(typeIntoBox(QStringLiteral("Roboter")));
        QVERIFY(click("Command1"));
        QTRY_COMPARE_WITH_TIMEOUT((windows = xdotool_->windowsTitled(title)).size(), 2, 5000);
        QVERIFY(windows.removeOne(window_));
        const testing::XWindow report = windows.first();
        const auto box = xdotool_->geometry(report);
        QVERIFY(box);
        // The sentence stands in the upper part of the box, above its button; a click there
        // gives it the focus, and it is copied as a user copies it.
        QString copied;
        for (const int y : {16, 24, 32, 44}) {
            QVERIFY(xdotool_->click(report, {box->width() / 2, y}));
            QVERIFY(xdotool_->key("ctrl+a"));
            QVERIFY(xdotool_->key("ctrl+c"));
            if (QTest::qWaitFor([&] { return !(copied = x_->clipboardText()).isEmpty(); }, 2000))
                break;
        }
        QCOMPARE(copied, QStringLiteral("„Roboter“ ist keine Portnummer: Geben Sie eine ganze Zahl "
                                        "ein, etwa 4."));
        QVERIFY(xdotool_->focus(report));
        QVERIFY(xdotool_->key("Return"));
        QTRY_COMPARE_WITH_TIMEOUT(xdotool_->windowsTitled(title), QList{window_}, 5000);
        QCOMPARE(panel_->state(), QProcess::Running);
    }

    void shouldEndAndFreeThePort_data() {
        QTest::addColumn<int>("signalNumber"); // 0: the user closes the window
        QTest::newRow("window closed by the user") << 0;
        QTest::newRow("terminated, as at log-out") << SIGTERM;
        QTest::newRow("hung up") << SIGHUP;
        QTest::newRow("interrupted") << SIGINT;
    }
    void shouldEndAndFreeThePort() {
        QFETCH(int, signalNumber);
        testing::PseudoTerminal line;
        const int number = linkPort(line);
        QVERIFY(number > 0);
        QVERIFY(typeIntoBox(QString::number(number)));
        QVERIFY(click("Command1"));
        QVERIFY(click("Command7"));
        QCOMPARE(line.readExactly(1), QByteArray("S"));
        const QString lock = lockFilePath(line.device());
        QVERIFY2(QFile::exists(lock), qPrintable(lock));

        if (signalNumber == 0)
            QVERIFY(x_->askToClose(window_));
        else
            QCOMPARE(::kill(static_cast<pid_t>(panel_->processId()), signalNumber), 0);
        QVERIFY(panel_->waitForFinished(5000));
        QCOMPARE(panel_->exitStatus(), QProcess::NormalExit);
        QCOMPARE(panel_->exitCode(), 0);
        QVERIFY2(!QFile::exists(lock), qPrintable(lock));

        SerialPort next;
        try {
            next.setCommPort(static_cast<qint16>(number));
            next.setPortOpen(true);
            next.setOutput(QStringLiteral("F"));
        } catch (const Failure& failure) {
            QFAIL(qPrintable(failure.sentence()));
        }
        QCOMPARE(line.readExactly(1), QByteArray("F"));
    }
};

QTEST_GUILESS_MAIN(EndToEndTest)
#include "tst_end_to_end.moc"
