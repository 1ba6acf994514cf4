#include "link/port_numbering.h"
#include "posix/file_descriptor.h"
#include "support/form1_fixture.h"
#include "support/port_lookup.h"
#include "support/pseudo_terminal.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSerialPort>
#include <QTest>
#include <fcntl.h>
#include <unistd.h>

using namespace tessadrive;

class Form1Test : public testing::Form1Fixture {
    Q_OBJECT

private:
    // Looks the box up by object name at the time of the call. The result is null if no such child
    // exists, and the callers use it unchecked, so renaming the widget breaks them all.
    QLineEdit* box() const { return panel_->form.findChild<QLineEdit*>(QStringLiteral("Text1")); }

    // Links `line` as a virtual port and types its number into the box.
    void typePortOf(testing::PseudoTerminal& line, const QString& name = QStringLiteral("robot")) {
        // A result above zero means the link got a port number. QVERIFY returns from this helper
        // alone: on failure the test is marked as failed, but the calling test function goes on.
        QVERIFY(panel_->typePortOf(line.device(), name) > 0);
    }

private slots:
    // Pins the starting state that the next test relies on: it clicks Open without touching the
    // box.
    void shouldStartClosedWithFourInTheBox() {
        QCOMPARE(panel_->enabledFlags(), testing::ShownForm1::closedState);
        QCOMPARE(box()->text(), "4");
        QVERIFY(box()->isEnabled());
        QCOMPARE(panel_->form.windowTitle(), "Tessadrive");
    }

    void shouldOpenPortFourWithTheInitialText() {
        // Port numbers start at 1 and the machine's own ports come first. With one system port the
        // loop below adds fillers 2 and 3, and the link named "robot" becomes number 4; with three
        // it adds none.
        const int systemPorts = static_cast<int>(PortNumbering::scan().ports().size());
        if (systemPorts >= 4)
            QSKIP("this machine has four serial ports of its own");
        // Links that sort first take the numbers before 4; a dangling link counts like any.
        for (int filler = systemPorts + 1; filler < 4; ++filler)
            panel_->runtime.linkPort(QStringLiteral("0-filler-%1").arg(filler), "/nonexistent");
        testing::PseudoTerminal line;
        // Checks the arrangement before the click. If the link had some other number, the click
        // below would open something else and the failure would point at the wrong place.
        QCOMPARE(testing::portNumberOf(panel_->runtime.linkPort("robot", line.device())), 4);

        // The box still holds its initial "4" here, which is the point of the test.
        QTest::mouseClick(panel_->button(1), Qt::LeftButton);
        QCOMPARE(panel_->catcher.texts, QStringList());
        QCOMPARE(panel_->enabledFlags(), testing::ShownForm1::openState);
        QTest::mouseClick(panel_->button(7), Qt::LeftButton);
        // The letter arriving on this pseudo-terminal proves that number 4 led to this device,
        // which the enabled buttons alone could not show.
        QCOMPARE(line.readExactly(1), QByteArray("S"));
    }

    // Whatever the line was left at, Open sets it up as the robot expects it.
    void shouldOpenTheLineAt9600With8N1RawWithoutFlowControl() {
        testing::PseudoTerminal line;
        // Starts from the current settings and changes selected fields, so that tcsetattr gets a
        // complete and valid structure.
        termios left = line.lineSettings();
        cfsetispeed(&left, B4800);
        cfsetospeed(&left, B4800);
        // Two stop bits and hardware flow control, then software flow control, newline
        // translation, output processing and line editing: the opposite of what is checked after
        // Open.
        left.c_cflag |= CSTOPB | CRTSCTS;
        left.c_iflag |= IXON | IXOFF | ICRNL;
        left.c_oflag |= OPOST;
        left.c_lflag |= ICANON | ECHO | ISIG;
        {
            // O_NOCTTY keeps the pseudo-terminal from becoming the controlling terminal of the
            // test process. The enclosing braces end this descriptor's life before the panel opens
            // the same device.
            const FileDescriptor other(::open(qPrintable(line.device()), O_RDWR | O_NOCTTY));
            QVERIFY(other.isValid());
            QCOMPARE(tcsetattr(other.get(), TCSANOW, &left), 0);
        }

        panel_->openPortOf(line);
        // Read back from the terminal itself, so the checks below see what the kernel applied and
        // not what the panel asked for.
        const termios settings = line.lineSettings();
        // QCOMPARE wants both sides to have the same type, hence the casts of the constants here
        // and below.
        QCOMPARE(cfgetispeed(&settings), speed_t(B9600));
        QCOMPARE(cfgetospeed(&settings), speed_t(B9600));
        // A cleared CSTOPB means one stop bit.
        QCOMPARE(settings.c_cflag & CSTOPB, tcflag_t(0));
        QCOMPARE(settings.c_cflag & CRTSCTS, tcflag_t(0));
        QCOMPARE(settings.c_iflag & (IXON | IXOFF | ICRNL), tcflag_t(0));
        QCOMPARE(settings.c_oflag & OPOST, tcflag_t(0));
        QCOMPARE(settings.c_lflag & (ICANON | ECHO | ISIG), tcflag_t(0));
        // A pseudo-terminal forces 8 bits and no parity, so look at what the port was given.
        const auto* port = panel_->form.findChild<QSerialPort*>();
        QCOMPARE(port->dataBits(), QSerialPort::Data8);
        QCOMPARE(port->parity(), QSerialPort::NoParity);
        QCOMPARE(port->stopBits(), QSerialPort::OneStop);
    }

    void shouldSendOneLetterPerClickInClickOrder() {
        testing::PseudoTerminal line;
        panel_->openPortOf(line);

        // Whatever Open sent would come before these, and anything more after them.
        for (int index : {7, 3, 3, 4, 5, 6, 7, 7})
            QTest::mouseClick(panel_->button(index), Qt::LeftButton);
        QCOMPARE(line.readExactly(8), QByteArray("SFFBLRSS"));
        QCOMPARE(panel_->enabledFlags(), testing::ShownForm1::openState);

        QTest::mouseClick(panel_->button(2), Qt::LeftButton);
        QCOMPARE(panel_->enabledFlags(), testing::ShownForm1::closedState);
        QCOMPARE(line.readAllWritten(), QByteArray());
        QCOMPARE(panel_->catcher.texts, QStringList());
    }

    void shouldReportTextsThatAreNoPortAndStayClosed_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("empty") << ""
                               << "The port number is missing";
        QTest::newRow("letters") << "robot"
                                 << "\"robot\" is not a port number";
        QTest::newRow("device path") << "/dev/ttyUSB0"
                                     << "\"/dev/ttyUSB0\" is not a port number";
        QTest::newRow("COM name") << "COM4"
                                  << "\"COM4\" is not a port number";
        QTest::newRow("fraction") << "1.5"
                                  << "\"1.5\" is not a port number";
        QTest::newRow("above the range") << "32768"
                                         << "\"32768\" is out of range";
        QTest::newRow("below the range") << "-32769"
                                         << "\"-32769\" is out of range";
        QTest::newRow("zero") << "0"
                              << "There is no port 0. The serial ports on this computer are:";
        QTest::newRow("negative") << "-2"
                                  << "There is no port -2.";
        QTest::newRow("past the last") << "past"
                                       << "There is no port %1.";
        // What the user typed is quoted as it was typed, never taken for markup.
        QTest::newRow("markup") << "<h1>x"
                                << "\"<h1>x\" is not a port number";
        QTest::newRow("an image larger than the screen")
            << "<img width=3000 height=3000>"
            << "\"<img width=3000 height=3000>\" is not a port number";
    }
    void shouldReportTextsThatAreNoPortAndStayClosed() {
        QFETCH(QString, text);
        QFETCH(QString, sentence);
        testing::PseudoTerminal line;
        typePortOf(line);
        if (text == "past") {
            text = QString::number(box()->text().toInt() + 1);
            sentence = sentence.arg(text);
        }
        box()->setText(text);

        QTest::mouseClick(panel_->button(1), Qt::LeftButton);
        QCOMPARE(panel_->catcher.titles, QStringList{"Tessadrive"});
        QCOMPARE(panel_->catcher.texts.size(), 1);
        QVERIFY2(panel_->catcher.texts[0].startsWith(sentence),
                 qPrintable(panel_->catcher.texts[0]));
        QCOMPARE(panel_->catcher.plainText, QList<bool>{true});
        QCOMPARE(panel_->catcher.fitsScreen, QList<bool>{true});
        // The ports it lists keep their device paths whole however narrow the box wraps.
        QCOMPARE(panel_->catcher.pathBreakingWidths, QList<int>{0});
        QCOMPARE(panel_->enabledFlags(), testing::ShownForm1::closedState);
        QVERIFY(panel_->form.isVisible());
        QCOMPARE(line.readAllWritten(), QByteArray());

        // The panel keeps running: the corrected number opens.
        typePortOf(line);
        QTest::mouseClick(panel_->button(1), Qt::LeftButton);
        QCOMPARE(panel_->enabledFlags(), testing::ShownForm1::openState);
    }

    void shouldReadTheBoxAfreshOnlyAtOpen() {
        testing::PseudoTerminal first;
        testing::PseudoTerminal second;
        panel_->runtime.linkPort("robot", first.device());
        typePortOf(second, "robot-2");
        const QString secondNumber = box()->text();
        panel_->openPortOf(first);
        QVERIFY(box()->text() != secondNumber);

        box()->setText(secondNumber);
        QTest::mouseClick(panel_->button(3), Qt::LeftButton);
        QCOMPARE(first.readExactly(1), QByteArray("F"));
        QCOMPARE(second.readAllWritten(), QByteArray());

        QTest::mouseClick(panel_->button(2), Qt::LeftButton);
        // Something changes the line while the panel has it closed.
        {
            const FileDescriptor other(::open(qPrintable(first.device()), O_RDWR | O_NOCTTY));
            termios changed = first.lineSettings();
            cfsetospeed(&changed, B115200);
            QCOMPARE(tcsetattr(other.get(), TCSANOW, &changed), 0);
        }

        QTest::mouseClick(panel_->button(1), Qt::LeftButton);
        QCOMPARE(panel_->enabledFlags(), testing::ShownForm1::openState);
        QTest::mouseClick(panel_->button(4), Qt::LeftButton);
        QCOMPARE(second.readExactly(1), QByteArray("B"));
        const termios settings = second.lineSettings();
        QCOMPARE(cfgetospeed(&settings), speed_t(B9600));
        QCOMPARE(first.readAllWritten(), QByteArray());
    }

    void shouldStayOpenWhenASendFailsSoThatCloseWorks() {
        // Held by pointer so that the far end of the line can be destroyed in the middle of the
        // test, which makes the next send fail.
        auto line = std::make_unique<testing::PseudoTerminal>();
        panel_->openPortOf(*line);
        line.reset();

        QTest::mouseClick(panel_->button(3), Qt::LeftButton);
        QCOMPARE(panel_->catcher.texts.size(), 1);
        QVERIFY2(panel_->catcher.texts[0].contains("went away while it was open"),
                 qPrintable(panel_->catcher.texts[0]));
        // Falling back to the closed state here would disable Close while the port object still
        // holds the dead line.
        QCOMPARE(panel_->enabledFlags(), testing::ShownForm1::openState);

        QTest::mouseClick(panel_->button(2), Qt::LeftButton);
        // The count stays at 1: closing a line that has gone must not bring a second report.
        QCOMPARE(panel_->catcher.texts.size(), 1);
        QCOMPARE(panel_->enabledFlags(), testing::ShownForm1::closedState);

        // A new line under a working Open shows that the failed send left nothing behind that
        // blocks later use.
        testing::PseudoTerminal replacement;
        panel_->openPortOf(replacement);
        QTest::mouseClick(panel_->button(6), Qt::LeftButton);
        QCOMPARE(replacement.readExactly(1), QByteArray("R"));
    }

    // Open may block for seconds: the busy cursor shows it from the click until Open returns,
    // and the report of a failed Open appears with the cursor back to normal.
    void shouldShowTheBusyCursorWhileOpenRuns() {
        testing::PseudoTerminal line;
        typePortOf(line);
        auto* port = panel_->form.findChild<QSerialPort*>();
        QVERIFY(port);
        QList<bool> busyDuringOpen;
        // Declared after the list it guards, so it is destroyed first; that cuts the connection
        // before the lambda could append to a list that no longer exists.
        const QObject watching; // the watch ends with the test, before the port closes
        // The signal serves as a probe from inside the opening: its handler runs while Open is
        // still at work and notes whether the wait cursor is set at that moment.
        connect(port, &QSerialPort::errorOccurred, &watching, [&busyDuringOpen] {
            const QCursor* cursor = QGuiApplication::overrideCursor();
            busyDuringOpen << (cursor && cursor->shape() == Qt::WaitCursor);
        });
        QTest::mouseClick(panel_->button(1), Qt::LeftButton);
        QCOMPARE(panel_->enabledFlags(), testing::ShownForm1::openState);
        // Without this check an empty list would satisfy the next line, although nothing had been
        // observed.
        QVERIFY(!busyDuringOpen.isEmpty());
        QVERIFY(!busyDuringOpen.contains(false));
        // A null override cursor means that the busy cursor was removed again, not merely replaced
        // by an arrow.
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);

        // Sending is not slowed by any cursor.
        QTest::mouseClick(panel_->button(3), Qt::LeftButton);
        QCOMPARE(line.readExactly(1), QByteArray("F"));
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);

        QTest::mouseClick(panel_->button(2), Qt::LeftButton);
        // Numbering starts at 1, so "0" makes Open fail on any machine.
        box()->setText("0");
        QTest::mouseClick(panel_->button(1), Qt::LeftButton);
        QCOMPARE(panel_->catcher.texts.size(), 1);
        // One entry for the one report, and it is false: the override cursor was gone before the
        // message appeared.
        QCOMPARE(panel_->catcher.underOverrideCursor, QList<bool>{false});
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        QCOMPARE(panel_->enabledFlags(), testing::ShownForm1::closedState);
    }

    void shouldReportAPortInUseAndStayClosed() {
        testing::PseudoTerminal line;
        typePortOf(line);
        SerialPort other;
        other.setCommPort(static_cast<qint16>(box()->text().toInt()));
        // A second port object in this same process takes the line first and stays open throughout
        // the click, so the panel meets a line that is already held.
        other.setPortOpen(true);

        QTest::mouseClick(panel_->button(1), Qt::LeftButton);
        QCOMPARE(panel_->catcher.texts.size(), 1);
        QVERIFY2(panel_->catcher.texts[0].contains("is in use by another program"),
                 qPrintable(panel_->catcher.texts[0]));
        QCOMPARE(panel_->enabledFlags(), testing::ShownForm1::closedState);
    }
};

// The moc output has to be included below because the Q_OBJECT class is defined in a .cpp file and
// not in a header.
QTEST_MAIN(Form1Test)
#include "tst_form1.moc"
