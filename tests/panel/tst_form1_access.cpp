#include "link/numbered_port.h"
#include "link/serial_port.h"
#include "panel/port_status_text.h"
#include "spoken_notice/spoken_notice.h"
#include "support/form1_fixture.h"
#include "support/port_lookup.h"
#include "support/pseudo_terminal.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

using namespace tessadrive;

// Form1 as a screen reader and a mouse hovering over it see it: roles, names, descriptions,
// relations, what the box says about the port, and the ports tooltip.
class Form1AccessTest : public testing::Form1Fixture {
    Q_OBJECT

private:
    QWidget* control(const QString& name) const { return panel_->control(name); }
    static QAccessibleInterface* accessible(QObject* object) {
        QAccessibleInterface* found = QAccessible::queryAccessibleInterface(object);
        if (!found)
            qFatal("no accessible interface for %s", qPrintable(object->objectName()));
        return found;
    }
    QString boxDescription() const {
        return accessible(control("Text1"))->text(QAccessible::Description);
    }
    QString toolTipOver(const QString& name) const {
        QWidget* widget = control(name);
        QToolTip::hideText();
        const QPoint inside = widget->rect().center();
        QHelpEvent event(QEvent::ToolTip, inside, widget->mapToGlobal(inside));
        QCoreApplication::sendEvent(widget, &event);
        if (!QToolTip::isVisible())
            return {};
        // What the tooltip shows, read as its label reads it.
        QString text = QToolTip::text();
        if (!Qt::mightBeRichText(text))
            return text;
        QTextDocument shown;
        shown.setHtml(text);
        return shown.toPlainText();
    }
    // The list the "no such port" error gives, provoked as a user would.
    QString listOfTheError() {
        auto* box = panel_->control<QLineEdit>(QStringLiteral("Text1"));
        const QString typed = box->text();
        box->setText(QString::number(PortNumbering::scan().ports().size() + 1));
        QTest::mouseClick(panel_->button(1), Qt::LeftButton);
        box->setText(typed);
        const QString sentence = panel_->catcher.texts.value(0);
        const QString before = QStringLiteral("The serial ports on this computer are: ");
        const qsizetype at = sentence.indexOf(before);
        if (at < 0 || !sentence.endsWith(QLatin1Char('.')))
            return QStringLiteral("(no list in \"%1\")").arg(sentence);
        return sentence.mid(at + before.size()).chopped(1);
    }

private slots:
    void shouldNameAndDescribeEveryControl_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("accessibleName");
        QTest::addColumn<QString>("description");
        QTest::newRow("window") << "Form1" << QAccessible::Window << "Tessadrive"
                                << "Drives a robot over a serial line.";
        QTest::newRow("banner") << "Label2" << QAccessible::Heading << "Molvane Tessadrive"
                                << "";
        QTest::newRow("port label") << "Label1" << QAccessible::StaticText << "Port No."
                                    << "";
        QTest::newRow("port box") << "Text1" << QAccessible::EditableText << "Port No."
                                  << "Port to open; none is open.";
        QTest::newRow("Open") << "Command1" << QAccessible::Button << "Open"
                              << "Opens the serial port whose number is in the box. "
                                 "Key: Alt+O.";
        QTest::newRow("Close") << "Command2" << QAccessible::Button << "Close"
                               << "Closes the port without stopping the robot: send Stop "
                                  "first. Key: Alt+C.";
        QTest::newRow("Forward") << "Command3" << QAccessible::Button << "Forward"
                                 << "Sends F: the robot drives forward. Key: Up.";
        QTest::newRow("Backward") << "Command4" << QAccessible::Button << "Backward"
                                  << "Sends B: the robot drives backward. Key: Down.";
        QTest::newRow("Left") << "Command5" << QAccessible::Button << "Left"
                              << "Sends L: the robot turns left. Key: Left.";
        QTest::newRow("Right") << "Command6" << QAccessible::Button << "Right"
                               << "Sends R: the robot turns right. Key: Right.";
        QTest::newRow("Stop") << "Command7" << QAccessible::Button << "Stop"
                              << "Sends S: the robot stops. Key: Esc.";
    }
    void shouldNameAndDescribeEveryControl() {
        QFETCH(QString, name);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, accessibleName);
        QFETCH(QString, description);
        QAccessibleInterface* shown = accessible(control(name));
        QCOMPARE(shown->role(), role);
        QCOMPARE(shown->text(QAccessible::Name), accessibleName);
        QCOMPARE(shown->text(QAccessible::Description), description);
    }

    void shouldRelateTheBoxAndItsLabelBothWays() {
        QAccessibleInterface* box = accessible(control("Text1"));
        QAccessibleInterface* label = accessible(control("Label1"));
        // Asks the box for its label, and further down the label for what it labels. Assistive
        // programs may start from either end, so both directions have to be there.
        const auto labelledBy = box->relations(QAccessible::Label);
        // Exactly one relation is expected; the check also keeps first() from being called on an
        // empty list.
        QCOMPARE(labelledBy.size(), 1);
        QCOMPARE(labelledBy.first().first->object(), control("Label1"));
        const auto labelFor = label->relations(QAccessible::Labelled);
        QCOMPARE(labelFor.size(), 1);
        QCOMPARE(labelFor.first().first->object(), control("Text1"));
    }

    // The box has a description of its own, and these checks make sure that it still offers the
    // full text, selection and cursor access of a line edit besides.
    void shouldKeepTheBoxAnEditableTextForTheReader() {
        auto* box = static_cast<QLineEdit*>(control("Text1"));
        QAccessibleInterface* shown = accessible(box);
        QAccessibleTextInterface* text = shown->textInterface();
        QVERIFY(text);
        QVERIFY(shown->editableTextInterface());
        QVERIFY(shown->state().editable && shown->state().focusable);
        box->setText("12");
        box->setSelection(0, 2);
        QCOMPARE(shown->text(QAccessible::Value), "12");
        QCOMPARE(text->characterCount(), 2);
        // Offsets count from 0 and the end is exclusive, so 1 to 2 covers one character, the "2"
        // of "12".
        QCOMPARE(text->text(1, 2), "2");
        // Started at -1 so that a call which leaves the values unset cannot pass as the expected 0
        // and 2.
        int start = -1;
        int end = -1;
        QCOMPARE(text->selectionCount(), 1);
        text->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(0, 2));
        // Offset 2 is the end of "12", so the insertion gives "123"; it must show in the widget
        // itself and not merely in the interface.
        shown->editableTextInterface()->insertText(2, "3");
        QCOMPARE(box->text(), "123");
        text->setCursorPosition(1);
        QCOMPARE(box->cursorPosition(), 1);
        // A round trip between text and screen: the centre of the rectangle of character 2, the
        // "3", must lead back to offset 2.
        QCOMPARE(text->offsetAtPoint(text->characterRect(2).center()), 2);
    }

    // The box says in one sentence which port is open and what it is, whatever the number of
    // ports; a failed Open changes nothing.
    void shouldSayInTheBoxWhichPortIsOpen() {
        for (int link = 0; link < 12; ++link)
            panel_->runtime.linkPort(QStringLiteral("other-%1").arg(link), "/nonexistent");
        testing::PseudoTerminal line;
        const int number = panel_->typePortOf(line.device());
        QVERIFY(number > 0);
        const QString closed = "Port to open; none is open.";
        QCOMPARE(boxDescription(), closed);

        auto* box = panel_->control<QLineEdit>("Text1");
        box->setText("0");
        QTest::mouseClick(panel_->button(1), Qt::LeftButton);
        QCOMPARE(panel_->catcher.texts.size(), 1);
        QCOMPARE(boxDescription(), closed);

        box->setText(QString::number(number));
        QTest::mouseClick(panel_->button(1), Qt::LeftButton);
        QCOMPARE(panel_->catcher.texts.size(), 1);
        QCOMPARE(boxDescription(), QStringLiteral("Port %1 is open: virtual robot.").arg(number));
        QTest::mouseClick(panel_->button(3), Qt::LeftButton);
        QTest::mouseClick(panel_->button(7), Qt::LeftButton);
        QCOMPARE(line.readExactly(2), QByteArray("FS"));
        QCOMPARE(panel_->catcher.texts.size(), 1);

        QTest::mouseClick(panel_->button(2), Qt::LeftButton);
        QCOMPARE(boxDescription(), closed);
    }

    // What a press did is said wherever the focus is, once, in a short sentence; a failure
    // says nothing here, since its report speaks.
    void shouldSayWhatEachPressDid() {
        auto* notice = panel_->form.findChild<SpokenNotice*>();
        QCOMPARE(accessible(notice)->role(), QAccessible::StatusBar);
        QCOMPARE(accessible(notice)->child(0)->role(), QAccessible::Notification);
        QCOMPARE(notice->size(), QSize(0, 0));
        QCOMPARE(notice->focusPolicy(), Qt::NoFocus);
        QSignalSpy said(notice, &SpokenNotice::said);
        auto* box = panel_->control<QLineEdit>("Text1");
        box->setText("0");
        QTest::mouseClick(panel_->button(1), Qt::LeftButton);
        QCOMPARE(panel_->catcher.texts.size(), 1);
        QCOMPARE(said.size(), 0);

        testing::PseudoTerminal line;
        panel_->openPortOf(line, "virtual-robot");
        const QString number = box->text();
        for (int index = 3; index <= 7; ++index)
            QTest::mouseClick(panel_->button(index), Qt::LeftButton);
        QCOMPARE(line.readExactly(5), QByteArray("FBLRS"));
        QTest::mouseClick(panel_->button(2), Qt::LeftButton);
        QStringList sentences;
        for (const QList<QVariant>& arguments : said)
            sentences << arguments.first().toString();
        QCOMPARE(sentences,
                 (QStringList{QStringLiteral("Port %1 open: virtual robot.").arg(number), "Forward",
                              "Backward", "Left", "Right", "Stop", "Port closed."}));
    }

    void shouldSayDevicesAsPeopleSayThem_data() {
        QTest::addColumn<QString>("shownName");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("USB adapter") << "/dev/ttyUSB0"
                                     << ""
                                     << "USB serial 0";
        QTest::newRow("Arduino") << "/dev/ttyACM12"
                                 << ""
                                 << "USB modem 12";
        QTest::newRow("Bluetooth") << "/dev/rfcomm1"
                                   << ""
                                   << "Bluetooth serial 1";
        QTest::newRow("built-in") << "/dev/ttyS0"
                                  << ""
                                  << "serial line 0";
        QTest::newRow("other device") << "/dev/cu.usbserial-1410"
                                      << ""
                                      << "cu.usbserial-1410";
        QTest::newRow("Windows") << "COM3"
                                 << ""
                                 << "COM3";
        QTest::newRow("virtual port") << "/run/x/ports/robot"
                                      << "/run/x/ports/robot"
                                      << "virtual robot";
        QTest::newRow("virtual robot's port") << "/run/x/ports/virtual-robot"
                                              << "/run/x/ports/virtual-robot"
                                              << "virtual robot";
        QTest::newRow("virtual port of two words") << "/run/x/ports/arm_left"
                                                   << "/run/x/ports/arm_left"
                                                   << "virtual arm left";
    }
    void shouldSayDevicesAsPeopleSayThem() {
        QFETCH(QString, shownName);
        QFETCH(QString, link);
        QFETCH(QString, spoken);
        NumberedPort port;
        port.number = 1;
        port.shownName = shownName;
        port.link = link;
        port.isVirtual = !link.isEmpty();
        QCOMPARE(port_status::spokenName(port), spoken);
    }

    // Once the device has gone, the box no longer says the port is open, before any click.
    void shouldSayInTheBoxThatTheDeviceWentAway() {
        auto line = std::make_unique<testing::PseudoTerminal>();
        panel_->openPortOf(*line);
        const int number = panel_->control<QLineEdit>("Text1")->text().toInt();
        line.reset();
        const QString gone =
            QStringLiteral("Port %1 went away: connect it, then close and open it.").arg(number);
        QTRY_COMPARE_WITH_TIMEOUT(boxDescription(), gone, 5000);
        QTest::mouseClick(panel_->button(3), Qt::LeftButton);
        QCOMPARE(panel_->catcher.texts.size(), 1);
        QCOMPARE(boxDescription(), gone);
        QTest::mouseClick(panel_->button(2), Qt::LeftButton);
        QCOMPARE(boxDescription(), "Port to open; none is open.");
    }

    void shouldListThePortsOverTheBoxAndOpenAsTheErrorDoes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("otherLinks");
        QTest::addColumn<QString>("linkName");
        QTest::addColumn<QString>("ownTip");
        QTest::newRow("port box") << "Text1" << 0 << "robot"
                                  << "";
        QTest::newRow("Open") << "Command1" << 0 << "robot"
                              << "\nKey: Alt+O.";
        QTest::newRow("more ports than a screenful") << "Text1" << 40 << "robot"
                                                     << "";
        // A link that anyone may name must not forge a line of the list.
        QTest::newRow("markup in a link's name")
            << "Text1" << 0 << "x<br><br>7 \\dev\\ttyUSB0 (Arduino Uno)<br><font size=6 color=red>"
            << "";
    }
    void shouldListThePortsOverTheBoxAndOpenAsTheErrorDoes() {
        QFETCH(QString, name);
        QFETCH(int, otherLinks);
        QFETCH(QString, linkName);
        QFETCH(QString, ownTip);
        testing::PseudoTerminal first;
        panel_->runtime.linkPort(linkName, first.device());
        for (int link = 0; link < otherLinks; ++link)
            panel_->runtime.linkPort(QStringLiteral("other-%1").arg(link), "/nonexistent");
        const QString before = toolTipOver(name);
        QCOMPARE(before, QStringLiteral("Serial ports: %1").arg(listOfTheError()) + ownTip);
        if (otherLinks > 0) {
            QVERIFY2(before.endsWith(" more"), qPrintable(before));
            return;
        }
        QVERIFY2(before.contains(QStringLiteral("(virtual port %1)").arg(linkName)),
                 qPrintable(before));

        // A link that appears is in the next tooltip.
        testing::PseudoTerminal second;
        const int number =
            testing::portNumberOf(panel_->runtime.linkPort("robot-2", second.device()));
        QVERIFY(number > 0);
        const QString after = toolTipOver(name);
        QVERIFY2(
            after.contains(
                QStringLiteral(", %1 %2 (virtual port robot-2)").arg(number).arg(second.device())),
            qPrintable(after));
        QVERIFY(after != before);
        // Asking changes nothing.
        QVERIFY(panel_->showsClosed());
    }

    // While open, the box tells the port in use, whatever has been renumbered since: a link
    // that sorts first moves the robot's number on, not the port the panel drives.
    void shouldTellTheOpenPortOverTheBox() {
        testing::PseudoTerminal line;
        panel_->openPortOf(line, QStringLiteral("virtual-robot"));
        const QString number = panel_->control<QLineEdit>(QStringLiteral("Text1"))->text();
        testing::PseudoTerminal other;
        panel_->runtime.linkPort("robot", other.device());
        QCOMPARE(toolTipOver("Text1"),
                 QStringLiteral("Port %1 is open: %2, virtual port virtual-robot")
                     .arg(number, line.device()));
        QTest::mouseClick(panel_->button(2), Qt::LeftButton);
        QVERIFY2(toolTipOver("Text1").startsWith("Serial ports: "),
                 qPrintable(toolTipOver("Text1")));
    }

    // A screen reader finds each button's key on the button, as Qt tells a mnemonic; the
    // captions stay without an underlined letter, and the tooltip names the key as well.
    void shouldTellEachButtonsKey_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("key");
        QTest::newRow("Open") << 1 << "Alt+O";
        QTest::newRow("Close") << 2 << "Alt+C";
        QTest::newRow("Forward") << 3 << "Up";
        QTest::newRow("Backward") << 4 << "Down";
        QTest::newRow("Left") << 5 << "Left";
        QTest::newRow("Right") << 6 << "Right";
        QTest::newRow("Stop") << 7 << "Esc";
    }
    void shouldTellEachButtonsKey() {
        QFETCH(int, button);
        QFETCH(QString, key);
        testing::PseudoTerminal line;
        if (button > 1)
            panel_->openPortOf(line);
        else
            QVERIFY(panel_->typePortOf(line.device()) > 0);
        QAccessibleInterface* shown = accessible(panel_->button(button));
        QAccessibleActionInterface* actions = shown->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                 QStringList{key});
        QCOMPARE(shown->text(QAccessible::Accelerator), key);
        QVERIFY(!panel_->button(button)->text().contains('&'));
        QCOMPARE(panel_->button(button)->toolTip(), QStringLiteral("Key: %1.").arg(key));

        // The press action is a click, as Space gives.
        QSignalSpy clicked(panel_->button(button), &QPushButton::clicked);
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(panel_->catcher.texts, QStringList());
    }

    void shouldSayThereIsNoPortInTheTooltipWhenThereIsNone() {
        if (!PortNumbering::scan().ports().isEmpty())
            QSKIP("this machine has serial ports of its own");
        // With no ports the tooltip is a sentence of its own, without the "Serial ports:" lead-in
        // and an empty list after it.
        QCOMPARE(toolTipOver("Text1"), "This computer has no serial port.");
    }
};

// Builds the application object that widgets, tooltips and accessibility interfaces need, then
// runs the slots above.
QTEST_MAIN(Form1AccessTest)
#include "tst_form1_access.moc"
