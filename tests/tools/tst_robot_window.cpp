#include "link/serial_port.h"
#include "spoken_notice/spoken_notice.h"
#include "support/icon_figure.h"
#include "support/line_breaks.h"
#include "support/port_lookup.h"
#include "support/private_runtime.h"
#include "support/pseudo_terminal.h"
#include "virtual-robot/motion_model.h"
#include "virtual-robot/port_link.h"
#include "virtual-robot/ports_watch.h"
#include "virtual-robot/pty_endpoint.h"
#include "virtual-robot/robot_colours.h"
#include "virtual-robot/robot_view.h"
#include "virtual-robot/robot_window.h"

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QtTest>

using namespace tessadrive;

namespace {

// QPalette's one-colour constructor derives the other roles from that colour and uses it for the
// window; the two text roles are then set by hand, so that a row measures the exact pair it names.
// The white theme is made this way too.
QPalette darkPalette(const QColor& window, const QColor& text) {
    QPalette palette(window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    return palette;
}

} // namespace

class RobotWindowTest : public QObject {
    Q_OBJECT

private:
    template <typename Widget> Widget* find(const char* name) const {
        auto* widget = robot_->window.findChild<Widget*>(QLatin1String(name));
        if (!widget)
            qFatal("the window has no %s", name);
        return widget;
    }
    // As the user reads it, without the joiners that hold paths together.
    QString label(const char* name) const { return find<QLabel>(name)->text().remove(u'\u2060'); }
    // The narrowest width at which the label would break a path it shows, or 0.
    int pathBreakingWidth(const char* name) const {
        const auto* shown = find<QLabel>(name);
        return testing::widthThatBreaksAPath(shown->text(), shown->font());
    }
    RobotView* view() const { return find<RobotView>("floor"); }
    QString log() const { return find<QPlainTextEdit>("log")->toPlainText(); }
    QAccessibleInterface* accessible(const char* name) const {
        return QAccessible::queryAccessibleInterface(find<QWidget>(name));
    }
    bool isShown(const char* name) const { return find<QWidget>(name)->isVisible(); }

    // Settings read as speed, parity, data bits and stop bits. The number is looked up anew at
    // each opening because it shifts when links come or go, and both are set before the port
    // opens.
    void openPort(const QString& settings = QStringLiteral("9600,N,8,1")) {
        robot_->port.setSettings(settings);
        robot_->port.setCommPort(static_cast<qint16>(testing::portNumberOf(robot_->link.path())));
        robot_->port.setPortOpen(true);
    }

    // The robot in a runtime folder of its own, and the panel's serial component beside it; they
    // go in reverse order.
    struct Robot {
        // Comes first because it sets XDG_RUNTIME_DIR, which the link and the port numbering must
        // find changed; the link then needs the line's device, and the window needs both.
        testing::PrivateRuntime runtime;
        PtyEndpoint line;
        PortLink link{line.device()};
        RobotWindow window{line, link};
        SerialPort port;
    };
    std::unique_ptr<Robot> robot_;

private slots:
    void init() {
        robot_ = std::make_unique<Robot>();
        robot_->window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&robot_->window));
    }
    // Without this, init() would build the next robot before dropping the last one. The new
    // runtime would save the old one's folder as the previous value, and the old destructor would
    // then set XDG_RUNTIME_DIR back while the new robot is using it.
    void cleanup() { robot_.reset(); }

    void shouldShowWhatArrivesAndDriveUntilStopped() {
        const int number = testing::portNumberOf(robot_->link.path());
        QCOMPARE(label("portNumber"), QStringLiteral("Port %1").arg(number));
        QVERIFY(label("portHint").startsWith(QStringLiteral("Type %1 into").arg(number)));
        QVERIFY(!view()->isAnimating());

        openPort();
        robot_->port.setOutput("F");
        QTRY_VERIFY_WITH_TIMEOUT(log().endsWith("F Forward"), 5000);
        QCOMPARE(label("byteCount"), "Bytes received: 1");
        QCOMPARE(label("command"), "Holding: Forward");
        QCOMPARE(label("lineSettings"), "Line: 9600 bit/s, 8 data bits, no parity, 1 stop bit");
        QVERIFY(find<QLabel>("lineWarning")->isHidden());
        QVERIFY(view()->isAnimating());
        const double startY = view()->pose().y;
        // The command holds: the robot goes on without another byte.
        QTRY_VERIFY_WITH_TIMEOUT(view()->pose().y > startY + 0.05, 5000);

        robot_->port.setOutput("A");
        robot_->port.setOutput("S");
        QTRY_VERIFY_WITH_TIMEOUT(log().endsWith("S Stop"), 5000);
        QVERIFY(log().contains("0x41 ignored"));
        QCOMPARE(label("byteCount"), "Bytes received: 3");
        QCOMPARE(label("command"), "Holding: Stop");
        QVERIFY(!view()->isAnimating());
        const motion::Pose stopped = view()->pose();
        // Frames' time passes, counted by a timer of their interval rather than by the clock, so
        // that a loaded machine cannot skip them: a robot still moving would have moved.
        QTimer frames;
        int ticks = 0;
        connect(&frames, &QTimer::timeout, [&ticks] { ++ticks; });
        frames.start(16);
        QTRY_VERIFY(ticks >= 6);
        QVERIFY(view()->pose() == stopped);
    }

    void shouldWarnWhileTheLineIsNotTheRobots() {
        openPort("4800,N,8,2");
        robot_->port.setOutput("L");
        QTRY_VERIFY_WITH_TIMEOUT(log().endsWith("L Left"), 5000);
        QVERIFY(find<QLabel>("lineWarning")->isVisible());
        QCOMPARE(label("lineWarning"),
                 "Warning: the line is set to 4800 bit/s, 8 data bits, no parity, 2 stop bits; a "
                 "real robot reads 9600 8N1 and would see garbage.");
        // The warning does not stop the robot: it obeys bytes that come at the wrong settings.
        QVERIFY(view()->isAnimating());

        robot_->port.setPortOpen(false);
        openPort();
        robot_->port.setOutput("S");
        QTRY_VERIFY_WITH_TIMEOUT(log().endsWith("S Stop"), 5000);
        QVERIFY(find<QLabel>("lineWarning")->isHidden());
        QCOMPARE(label("lineSettings"), "Line: 9600 bit/s, 8 data bits, no parity, 1 stop bit");
    }

    void shouldRestAgainstTheWallItDrivesInto() {
        openPort();
        robot_->port.setOutput("F");
        QTRY_VERIFY_WITH_TIMEOUT(view()->isAnimating(), 5000);
        const double seconds =
            (motion::floorDepth - motion::robotRadius - view()->pose().y) / motion::driveSpeed;
        QTRY_VERIFY_WITH_TIMEOUT(!view()->isAnimating(), static_cast<int>(seconds * 1000) + 5000);
        QCOMPARE(view()->command(), DriveCommand::Forward);
        QCOMPARE(view()->pose().y, motion::floorDepth - motion::robotRadius);
        QCOMPARE(view()->pose().x, motion::floorWidth / 2);

        const QString sign =
            QStringLiteral("The robot is pushing against the top wall: turn it or drive it back.");
        QVERIFY(isShown("wallSign"));
        QCOMPARE(label("wallSign"), sign);
        QVERIFY(view()->accessibleDescription().endsWith(sign));
        robot_->port.setOutput("B");
        QTRY_VERIFY_WITH_TIMEOUT(!isShown("wallSign"), 5000);
        QVERIFY(!view()->accessibleDescription().contains(sign));
    }

    void shouldPutTheRobotBackAtTheStart() {
        openPort();
        robot_->port.setOutput("F");
        QTRY_VERIFY_WITH_TIMEOUT(view()->pose().y > motion::floorDepth / 2 + 0.05, 5000);
        robot_->port.setOutput("S");
        QTRY_VERIFY_WITH_TIMEOUT(!view()->isAnimating(), 5000);
        QVERIFY(view()->trail().size() > 2);

        // Alt+P, as its caption's underlined letter says.
        robot_->window.activateWindow();
        // An access key works in the active window only. The key goes to the QWindow, so it takes
        // the route of real keyboard input through Qt.
        QVERIFY(QTest::qWaitForWindowActive(&robot_->window));
        QTest::keyClick(robot_->window.windowHandle(), Qt::Key_P, Qt::AltModifier);
        // A button's access key presses it for a moment, as a click does.
        QTRY_VERIFY(view()->pose() == motion::Pose{});
        QCOMPARE(view()->trail().size(), size_t(1));
        QVERIFY(!view()->isAnimating());
        // Stop is held because S was sent before; putting back keeps the command, as the next test
        // shows with Backward.
        QCOMPARE(view()->command(), DriveCommand::Stop);
    }

    // Put back from a wall: the held command drives it on again from the start.
    void shouldDriveOnFromTheStartWhenPutBackFromAWall() {
        openPort();
        robot_->port.setOutput("B");
        QTRY_VERIFY_WITH_TIMEOUT(isShown("wallSign"), 10000);
        QVERIFY(!view()->isAnimating());

        // The click is handled before mouseClick() returns, so the state is checked without
        // waiting.
        QTest::mouseClick(find<QPushButton>("putBack"), Qt::LeftButton);
        QVERIFY(!isShown("wallSign"));
        QVERIFY(view()->isAnimating());
        QCOMPARE(view()->command(), DriveCommand::Backward);
        QTRY_VERIFY_WITH_TIMEOUT(view()->pose().y < motion::floorDepth / 2 - 0.05, 5000);
    }

    void shouldShowWhenThePanelOpensAndClosesThePort() {
        const int number = testing::portNumberOf(robot_->link.path());
        const QString typeHint = QStringLiteral("Type %1 into").arg(number);
        QVERIFY(label("portHint").startsWith(typeHint));
        QCOMPARE(pathBreakingWidth("portHint"), 0);

        openPort();
        // Known at the opening, before any byte.
        QTRY_COMPARE_WITH_TIMEOUT(label("lineSettings"),
                                  "Line: 9600 bit/s, 8 data bits, no parity, 1 stop bit", 5000);
        QVERIFY2(label("portHint").startsWith("A program other than the panel has the port open."),
                 qPrintable(label("portHint")));
        QCOMPARE(pathBreakingWidth("portHint"), 0);
        // This test opens the port itself, and the robot names it as its lock file does.
        QVERIFY(
            log().contains(QStringLiteral("%1 (process %2) opened the port.")
                               .arg(QFileInfo(QCoreApplication::applicationFilePath()).fileName())
                               .arg(QCoreApplication::applicationPid())));
        QCOMPARE(label("byteCount"), "Bytes received: 0");

        robot_->port.setOutput("F");
        QTRY_VERIFY_WITH_TIMEOUT(log().endsWith("F Forward"), 5000);
        robot_->port.setPortOpen(false);
        const QString warning =
            QStringLiteral("The port was closed while the robot was "
                           "driving Forward; a real robot would go on driving.");
        QTRY_VERIFY_WITH_TIMEOUT(isShown("closingNotice"), 5000);
        QCOMPARE(label("closingNotice"), warning);
        QVERIFY(log().endsWith(warning));
        QVERIFY(label("portHint").startsWith(typeHint));

        openPort();
        QTRY_VERIFY_WITH_TIMEOUT(!isShown("closingNotice"), 5000);
        robot_->port.setOutput("S");
        robot_->port.setPortOpen(false);
        QTRY_VERIFY_WITH_TIMEOUT(log().endsWith("The port was closed."), 5000);
        QVERIFY(!isShown("closingNotice"));
    }

    // Its labels carry link, device and folder names and the system's sentences: a "<" in any
    // of them must show as written, to the eye and to a screen reader.
    void shouldShowEveryLabelAsPlainText() {
        const QList<QLabel*> labels = robot_->window.findChildren<QLabel*>();
        QVERIFY(!labels.isEmpty());
        const QString markup = QStringLiteral("<h1>Do <u>rm -r</u></h1>");
        for (QLabel* shown : labels) {
            shown->setText(markup);
            QCOMPARE(QAccessible::queryAccessibleInterface(shown)->text(QAccessible::Name), markup);
            QVERIFY2(shown->textFormat() == Qt::PlainText, qPrintable(shown->objectName()));
        }
    }

    // A link that sorts before the robot's takes its number: the number shown must follow.
    void shouldKeepItsPortNumberTrueAsLinksComeAndGo() {
        const int number = testing::portNumberOf(robot_->link.path());
        QCOMPARE(label("portNumber"), QStringLiteral("Port %1").arg(number));
        // Keeps the master side open to the end of the test, so that the link made next points to
        // a device that exists.
        testing::PseudoTerminal other;
        robot_->runtime.linkPort("a-robot", other.device());
        // The new link takes the number the robot had, so the robot's own goes up by one; label,
        // hint and title must follow without any call from the test.
        QTRY_COMPARE_WITH_TIMEOUT(label("portNumber"), QStringLiteral("Port %1").arg(number + 1),
                                  5000);
        QVERIFY(label("portHint").startsWith(QStringLiteral("Type %1 into").arg(number + 1)));
        QVERIFY(robot_->window.windowTitle().endsWith(QStringLiteral("port %1").arg(number + 1)));

        QFile::remove(robot_->runtime.portPath("a-robot"));
        QTRY_COMPARE_WITH_TIMEOUT(label("portNumber"), QStringLiteral("Port %1").arg(number), 5000);
    }

    // A serial port plugged in or taken away is a device event of the terminal subsystem. Only
    // root can make the kernel send one (as udevadm trigger does), so elsewhere this is skipped.
    void shouldHearTheSystemsTerminalEvents() {
        auto* watch = robot_->window.findChild<PortsWatch*>();
        QVERIFY(watch);
        if (!watch->watchesDevices())
            QSKIP("this system sends no device events here");
        QFile trigger(QStringLiteral("/sys/class/tty/tty0/uevent"));
        if (!trigger.open(QIODevice::WriteOnly))
            QSKIP("only root can make the kernel send a device event");
        QSignalSpy heard(watch, &PortsWatch::portsMayHaveChanged);
        QVERIFY(trigger.write("change\n") > 0);
        // QFile buffers the short write, so it may reach the kernel just at this close(). The
        // event comes back through the event loop, which runs in heard.wait().
        trigger.close();
        QVERIFY(heard.wait(5000));
    }

    // Idle, nothing may wake the process: no frame timer, no settling timer, no polling.
    void shouldCostNothingWhileNothingHappens() {
        openPort();
        robot_->port.setOutput("F");
        robot_->port.setOutput("S");
        robot_->port.setPortOpen(false);
        QTRY_VERIFY_WITH_TIMEOUT(log().endsWith("The port was closed."), 5000);
        QList<QObject*> objects{&robot_->window, &robot_->line};
        objects += robot_->window.findChildren<QObject*>();
        objects += robot_->line.findChildren<QObject*>();
        auto* dispatcher = QAbstractEventDispatcher::instance();
        QStringList timed;
        for (QObject* object : objects) {
            if (!dispatcher->registeredTimers(object).isEmpty())
                timed << QString::fromLatin1(object->metaObject()->className()) + QLatin1Char(' ') +
                             object->objectName();
        }
        QVERIFY2(timed.isEmpty(), qPrintable(timed.join(", ")));
    }

    // The marker on the robot is an arrow, far longer along the heading than across it and
    // reaching further ahead than behind, whichever way the robot turned.
    void shouldDrawItsHeadingUnmistakably_data() {
        QTest::addColumn<int>("turnMilliseconds");
        QTest::newRow("at the start, heading north") << 0;
        QTest::newRow("turned left by about an eighth") << 500;
        QTest::newRow("turned left by about three eighths") << 1500;
    }
    void shouldDrawItsHeadingUnmistakably() {
        QFETCH(int, turnMilliseconds);
        RobotView floor;
        floor.resize(800, 600);
        if (turnMilliseconds > 0) {
            floor.drive(DriveCommand::Left);
            // Stop moves the robot on by the time that really passed: a slow machine turns it
            // further, never less, and the heading is read back below.
            QTest::qWait(turnMilliseconds);
            floor.drive(DriveCommand::Stop);
        }
        const double heading = floor.pose().heading;
        const QImage image = floor.grab().toImage();

        // The body's disc gives the centre; the marker's pixels, measured along the heading
        // (upward on the screen is north) and across it.
        const QRgb body = qRgb(0x3b, 0x5b, 0x8c);
        const QRgb marker = qRgb(0xf2, 0xc1, 0x4e);
        QRect disc;
        QList<QPoint> arrow;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y) & RGB_MASK;
                if (pixel == (body & RGB_MASK))
                    disc |= QRect(x, y, 1, 1);
                else if (pixel == (marker & RGB_MASK))
                    arrow.append(QPoint(x, y));
            }
        }
        QVERIFY(disc.width() > 20 && !arrow.isEmpty());
        const QPointF centre = QRectF(disc).center();
        const QPointF ahead(std::cos(heading), -std::sin(heading));
        const QPointF across(-ahead.y(), ahead.x());
        double front = -1e9, back = 1e9, left = -1e9, right = 1e9;
        for (const QPoint& point : arrow) {
            const QPointF offset = QPointF(point) + QPointF(0.5, 0.5) - centre;
            const double along = QPointF::dotProduct(offset, ahead);
            const double side = QPointF::dotProduct(offset, across);
            front = std::max(front, along);
            back = std::min(back, along);
            left = std::max(left, side);
            right = std::min(right, side);
        }
        const QString measures = QStringLiteral("heading %1 rad: %2 ahead, %3 behind, %4 wide")
                                     .arg(heading)
                                     .arg(front)
                                     .arg(-back)
                                     .arg(left - right);
        QVERIFY2(front - back >= 1.5 * (left - right), qPrintable(measures));
        QVERIFY2(front >= 1.5 * -back, qPrintable(measures));
    }

    // Its own figure, not the panel's, so that a desktop tells the two windows apart.
    void shouldShowItsOwnIcon_data() {
        QTest::addColumn<int>("size");
        // The sizes are multiples of 16, since the comparison needs whole blocks: at 48 pixels a
        // figure pixel is 3 × 3.
        for (const int size : {16, 32, 48, 64, 128, 256})
            QTest::addRow("%d pixels", size) << size;
    }
    void shouldShowItsOwnIcon() {
        QFETCH(int, size);
        const QIcon icon = robot_->window.windowIcon();
        // pixmap() can also scale a larger image down to fit, so first the icon must list this
        // size as its own.
        QVERIFY(icon.availableSizes().contains(QSize(size, size)));
        // The ratio 1.0 keeps the pixmap at size × size pixels on a high-density screen as well.
        const QImage image = icon.pixmap(QSize(size, size), 1.0).toImage();
        const QString difference =
            testing::differenceFromIconFigure(image, testing::robotIconFigure);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    void shouldNameAndDescribeWhatAScreenReaderMeets_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("accessibleName");
        QTest::addColumn<QString>("description");
        // No port is opened here, so the rows give the texts of a robot at its start: in the
        // middle, facing north (heading 90), holding Stop.
        QTest::newRow("the floor") << QByteArray("floor") << QAccessible::Graphic << "Floor"
                                   << "2.0 m from the left wall, 1.5 m from the bottom, heading "
                                      "north, holding Stop";
        QTest::newRow("the log") << QByteArray("log") << QAccessible::EditableText
                                 << "Last commands" << QString();
        QTest::newRow("the command it holds")
            << QByteArray("command") << QAccessible::StaticText << "Holding: Stop" << QString();
        QTest::newRow("Put back")
            << QByteArray("putBack") << QAccessible::Button << "Put back"
            << "Set the robot at the middle of the floor again and clear its trail";
    }
    void shouldNameAndDescribeWhatAScreenReaderMeets() {
        QFETCH(QByteArray, name);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, accessibleName);
        QFETCH(QString, description);
        QAccessibleInterface* interface = accessible(name.constData());
        QVERIFY(interface);
        QCOMPARE(interface->role(), role);
        QCOMPARE(interface->text(QAccessible::Name), accessibleName);
        QCOMPARE(interface->text(QAccessible::Description), description);
    }

    // Qt 6.4 cannot announce; Orca speaks a notification when it shows. So the warnings are
    // notifications, and each new command held is said once, however often it arrives. (The
    // offscreen platform has no accessibility bridge, so Qt sends no events here to watch; the
    // screen reader's own test hears them.)
    void shouldTellScreenReadersWhatChanges() {
        QCOMPARE(QAccessible::queryAccessibleInterface(&robot_->window)->role(),
                 QAccessible::Window);
        QVERIFY(find<QWidget>("command")->focusPolicy() & Qt::TabFocus);
        QVERIFY(find<QWidget>("floor")->focusPolicy() & Qt::TabFocus);
        QSignalSpy said(robot_->window.findChild<SpokenNotice*>(), &SpokenNotice::said);
        openPort("4800,N,8,1");
        robot_->port.setOutput("FFF");
        QTRY_COMPARE_WITH_TIMEOUT(log().count("F Forward"), 3, 5000);
        robot_->port.setOutput("S");
        QTRY_VERIFY_WITH_TIMEOUT(log().endsWith("S Stop"), 5000);
        QCOMPARE(said.size(), 2);
        QCOMPARE(said[0].first().toString(), "Holding: Forward");
        QCOMPARE(said[1].first().toString(), "Holding: Stop");
        QCOMPARE(accessible("command")->text(QAccessible::Name), "Holding: Stop");
        QVERIFY(accessible("floor")->text(QAccessible::Description).endsWith("holding Stop"));

        QVERIFY(isShown("lineWarning"));
        QAccessibleInterface* warning = accessible("lineWarning");
        QCOMPARE(warning->role(), QAccessible::Notification);
        QCOMPARE(warning->text(QAccessible::Name), label("lineWarning"));
        QVERIFY(find<QWidget>("lineWarning")->focusPolicy() & Qt::TabFocus);
        for (const char* notice : {"wallSign", "closingNotice"})
            QCOMPARE(accessible(notice)->role(), QAccessible::Notification);
    }

    // Each line of the log whole, its time to the second: a screen reader reads the line at the
    // cursor, and would say the milliseconds too.
    void shouldLogWholeLinesToTheSecond() {
        auto* shown = find<QPlainTextEdit>("log");
        shown->resize(60, shown->height());
        openPort();
        robot_->port.setOutput("F");
        QTRY_VERIFY_WITH_TIMEOUT(log().endsWith("F Forward"), 5000);
        QCOMPARE(shown->lineWrapMode(), QPlainTextEdit::NoWrap);
        const QString last = log().section('\n', -1);
        QVERIFY2(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d F Forward$").match(last).hasMatch(),
                 qPrintable(last));
    }

    void shouldWriteInColoursThatReadInEveryTheme_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<QByteArray>("label");
        QTest::addColumn<bool>("warning");
        // Made just for its standard palette, which is copied into the list below before the style
        // is destroyed.
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        const QList<QPair<const char*, QPalette>> palettes{
            {"light", fusion->standardPalette()},
            {"white", darkPalette(Qt::white, Qt::black)},
            {"dark grey", darkPalette(QColor(0x31, 0x36, 0x3b), QColor(0xef, 0xf0, 0xf1))},
            {"near black", darkPalette(QColor(0x24, 0x24, 0x24), Qt::white)},
            {"black", darkPalette(Qt::black, Qt::white)},
        };
        // The flag says whether the label carries a warning, and so must look red. Five palettes
        // and eight labels make 40 rows.
        const QList<QPair<const char*, bool>> labels{
            {"lineWarning", true},   {"wallSign", true},  {"closingNotice", true},
            {"portNumber", false},   {"portHint", false}, {"command", false},
            {"lineSettings", false}, {"logTitle", false},
        };
        for (const auto& [theme, palette] : palettes) {
            for (const auto& [label, warning] : labels)
                QTest::newRow(qPrintable(QStringLiteral("%1 in %2").arg(label, theme)))
                    << palette << QByteArray(label) << warning;
        }
    }
    void shouldWriteInColoursThatReadInEveryTheme() {
        QFETCH(QPalette, palette);
        QFETCH(QByteArray, label);
        QFETCH(bool, warning);
        robot_->window.setPalette(palette);
        // Read straight after setPalette(), with no event loop between, so the window has to
        // recolour its labels within that call.
        const QColor text = find<QLabel>(label.constData())->palette().color(QPalette::WindowText);
        const QColor background = robot_->window.palette().color(QPalette::Window);
        const double contrast = contrastRatio(text, background);
        // A warning in the theme's plain text colour would read, but not as a warning.
        if (warning)
            QVERIFY2(text.red() > text.green() + 0x40 && text.red() > text.blue() + 0x40,
                     qPrintable(text.name()));
        // 4.5 is the least ratio WCAG asks (level AA) for text of normal size.
        QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3:1")
                                                 .arg(text.name(), background.name())
                                                 .arg(contrast)));
    }

    // The floor looks the same in every theme; what is written on it must read on it.
    void shouldWriteOnTheFloorInColoursThatRead_data() {
        QTest::addColumn<QColor>("colour");
        QTest::newRow("the caption") << floorCaptionColour();
        QTest::newRow("the wall sign") << wallSignColour();
    }
    void shouldWriteOnTheFloorInColoursThatRead() {
        QFETCH(QColor, colour);
        QVERIFY2(contrastRatio(colour, floorColour()) >= 4.5,
                 qPrintable(QString::number(contrastRatio(colour, floorColour()))));
    }

    void shouldMeasureContrastAsWcagDoes_data() {
        QTest::addColumn<QColor>("first");
        QTest::addColumn<QColor>("second");
        QTest::addColumn<double>("ratio");
        // WCAG divides the lighter luminance plus 0.05 by the darker plus 0.05: white and black
        // give 1.05 / 0.05 = 21, whichever comes first.
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("either way round") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("the same") << QColor(0x77, 0x77, 0x77) << QColor(0x77, 0x77, 0x77) << 1.0;
        // The grey that just misses 4.5:1 on white, as WCAG's own examples give it.
        QTest::newRow("#777 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
        // Red has a luminance of 0.2126, so 1.05 / 0.2626 = 3.998, which the test's tolerance of
        // 0.01 takes as 4.0.
        QTest::newRow("pure red on white") << QColor(Qt::red) << QColor(Qt::white) << 4.0;
    }
    void shouldMeasureContrastAsWcagDoes() {
        QFETCH(QColor, first);
        QFETCH(QColor, second);
        QFETCH(double, ratio);
        QVERIFY2(std::abs(contrastRatio(first, second) - ratio) < 0.01,
                 qPrintable(QString::number(contrastRatio(first, second))));
    }
};

QTEST_MAIN(RobotWindowTest)
#include "tst_robot_window.moc"
