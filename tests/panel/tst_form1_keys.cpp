/*
 * Sends key events to the panel's window and checks which control took them: a drive button, the
 * text box or an access key. The expected result depends on whether the port is open and where the
 * focus is, so the tests set both first, then look at the byte on the pseudo-terminal, the text in
 * the box and the focus. Single presses and held keys are produced by separate helpers, because a
 * held key must not send a stream of commands. The window has to be active before a test starts,
 * or the focus would not be where the test puts it.
 */
#include "support/pseudo_terminal.h"
#include "support/shown_form1.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace tessadrive;

// The keyboard beyond Tab and Space: access keys that work everywhere in the window and driving
// keys while the port is open, each delivering its button's Click once, as Space does.
class Form1KeysTest : public QObject {
    Q_OBJECT

private:
    QLineEdit* box() const { return panel_->control<QLineEdit>(QStringLiteral("Text1")); }
    QWidget* control(const QString& name) const { return panel_->control(name); }

    // Aims at the window and not at a widget, so Qt decides by shortcut and focus who gets the
    // key, as it does for a real keyboard. Sent straight to a widget, a key would bypass the very
    // routing under test.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(panel_->form.windowHandle(), Qt::Key(key), modifiers);
    }
    // What the window system delivers while a key is held: repeated presses, then the release.
    void hold(int key, Qt::KeyboardModifiers modifiers, int repeats) {
        QWindow* window = panel_->form.windowHandle();
        // The empty braces are the text of the key and the final true marks the press as an
        // auto-repeat.
        for (int at = 0; at < repeats; ++at)
            qt_handleKeyEvent(window, QEvent::KeyPress, key, modifiers, {}, true);
        qt_handleKeyEvent(window, QEvent::KeyRelease, key, modifiers);
    }
    std::unique_ptr<testing::ShownForm1> panel_;

private slots:
    void init() {
        panel_ = std::make_unique<testing::ShownForm1>();
        // The focus widget and shortcuts depend on the active window, so being visible is not
        // enough here.
        panel_->form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&panel_->form));
    }
    void cleanup() { panel_.reset(); }

    void shouldDriveWithOneByteForEachKeyPress_data() {
        // A row holds the control that has the focus, the key with its modifiers, and the index of
        // the button expected to react, 3 to 7.
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("button");
        // Named with their full type, because the bare enumerators would not match the column's
        // type in the row stream.
        const Qt::KeyboardModifiers plain = Qt::NoModifier;
        const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
        // In the rows with a focused button, that button is a different one from the button
        // expected to react, so a byte cannot come from the key acting on the focused control.
        QTest::newRow("Up") << "Command2" << int(Qt::Key_Up) << plain << 3;
        QTest::newRow("keypad 8") << "Command2" << int(Qt::Key_8) << keypad << 3;
        QTest::newRow("8 above the letters") << "Command2" << int(Qt::Key_8) << plain << 3;
        QTest::newRow("Down") << "Command2" << int(Qt::Key_Down) << plain << 4;
        QTest::newRow("keypad 2") << "Command2" << int(Qt::Key_2) << keypad << 4;
        QTest::newRow("Left") << "Command7" << int(Qt::Key_Left) << plain << 5;
        QTest::newRow("keypad 4") << "Command7" << int(Qt::Key_4) << keypad << 5;
        QTest::newRow("Right") << "Command3" << int(Qt::Key_Right) << plain << 6;
        QTest::newRow("keypad 6") << "Command3" << int(Qt::Key_6) << keypad << 6;
        QTest::newRow("Escape") << "Command3" << int(Qt::Key_Escape) << plain << 7;
        QTest::newRow("keypad 5") << "Command3" << int(Qt::Key_5) << keypad << 7;
        // Without Num Lock the middle key of the keypad arrives as Clear and not as a digit, and
        // it still has to stop the robot.
        QTest::newRow("keypad 5 without Num Lock")
            << "Command3" << int(Qt::Key_Clear) << keypad << 7;
        // Keys the box has no use for drive from it too.
        QTest::newRow("Up in the box") << "Text1" << int(Qt::Key_Up) << plain << 3;
        QTest::newRow("Down in the box") << "Text1" << int(Qt::Key_Down) << plain << 4;
        QTest::newRow("Escape in the box") << "Text1" << int(Qt::Key_Escape) << plain << 7;
    }
    void shouldDriveWithOneByteForEachKeyPress() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, button);
        testing::PseudoTerminal line;
        panel_->openPortOf(line);
        control(focus)->setFocus(Qt::TabFocusReason);
        const QString text = box()->text();
        // Picks the letter by button index: 3 gives F, 4 B, 5 L, 6 R and 7 S.
        const QByteArray letter(1, "FBLRS"[button - 3]);

        press(key, modifiers);
        QCOMPARE(line.readExactly(1), letter);
        QVERIFY(panel_->button(button)->isDown()); // shown pressed, as by Space
        // Waits for the button to come up again, so that the second press starts from a released
        // button.
        QTRY_VERIFY(!panel_->button(button)->isDown());
        // A second full press must send a second byte; the check on repeats below means little
        // unless separate presses do count.
        press(key, modifiers);
        QCOMPARE(line.readExactly(1), letter);

        // A held key: its auto-repeat sends nothing more.
        hold(key, modifiers, 5);
        // Five repeats and a release leave the line silent. This also shows that neither of the
        // two presses before sent an extra byte.
        QCOMPARE(line.read(), QByteArray());

        // Driving must leave the focus and the box alone, or the next key could act on something
        // else or alter the port number.
        QCOMPARE(QApplication::focusWidget(), control(focus));
        QCOMPARE(box()->text(), text);
        QVERIFY(panel_->showsOpen());
        QCOMPARE(panel_->catcher.texts, QStringList());
    }

    void shouldReportAFailedSendOfAKeyAsOfAClick() {
        auto line = std::make_unique<testing::PseudoTerminal>();
        panel_->openPortOf(*line);
        // Destroys the far end while the panel still has the port open, so the key press below
        // runs into a failed send.
        line.reset();
        press(Qt::Key_Up);
        QCOMPARE(panel_->catcher.texts.size(), 1);
        QVERIFY2(panel_->catcher.texts[0].contains("went away while it was open"),
                 qPrintable(panel_->catcher.texts[0]));
        // The port still counts as open after the failure, which keeps Close within reach.
        QVERIFY(panel_->showsOpen());
    }

    // With the port open and the focus in the box, Left, Right and the digits belong to text
    // editing, although elsewhere in the window the same keys drive.
    void shouldLeaveTheBoxItsOwnKeys() {
        testing::PseudoTerminal line;
        panel_->openPortOf(line);
        box()->setFocus(Qt::TabFocusReason);
        box()->setText("12");
        box()->setCursorPosition(2);

        press(Qt::Key_Left);
        QCOMPARE(box()->cursorPosition(), 1);
        press(Qt::Key_Right);
        QCOMPARE(box()->cursorPosition(), 2);
        press(Qt::Key_Home);
        QCOMPARE(box()->cursorPosition(), 0);
        press(Qt::Key_End);
        // The cursor goes from 2 at the end to 1, so the keypad arrow edits like the ordinary one.
        press(Qt::Key_Left, Qt::KeypadModifier); // keypad 4 without Num Lock
        QCOMPARE(box()->cursorPosition(), 1);
        // Back to the end, so the digits are appended to "12" and give "1285"; typed at position 1
        // they would give "1852".
        press(Qt::Key_End);
        press(Qt::Key_8, Qt::KeypadModifier);
        press(Qt::Key_5, Qt::KeypadModifier);
        QCOMPARE(box()->text(), "1285");
        // Checked once at the end: none of the keys above reached the robot as a command.
        QCOMPARE(line.read(), QByteArray());
    }

    void shouldTakeNoDrivingKeyWhileTheDriveButtonsAreDisabled() {
        testing::PseudoTerminal line;
        // Links the line and types its number but does not click Open, so a stray byte would have
        // a place to show up.
        QVERIFY(panel_->typePortOf(line.device()) > 0);
        // Closed: the keys go to the focused control, as without driving keys. On a button
        // Right moves the focus on, as Tab does.
        panel_->button(1)->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), box());
        for (const int key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Escape})
            press(key);
        // The focus is in the box by now, so this key types a digit instead of stopping the robot.
        press(Qt::Key_5, Qt::KeypadModifier);
        // Looks at the last character only, because what stands before it depends on the port's
        // number and on whether the text was selected.
        QCOMPARE(box()->text().right(1), "5");
        QVERIFY(panel_->showsClosed());
        QCOMPARE(panel_->catcher.texts, QStringList());
        QCOMPARE(line.read(), QByteArray());
    }

    void shouldOpenAndCloseWithAccessKeysFromAnywhere_data() {
        QTest::addColumn<QString>("focus");
        QTest::newRow("from Open") << "Command1";
        QTest::newRow("from the box") << "Text1";
    }
    // Takes the panel through closed, open and closed again by keyboard alone, from a button and
    // from the box.
    void shouldOpenAndCloseWithAccessKeysFromAnywhere() {
        QFETCH(QString, focus);
        testing::PseudoTerminal line;
        QVERIFY(panel_->typePortOf(line.device()) > 0);
        const QString number = box()->text();
        control(focus)->setFocus(Qt::TabFocusReason);

        press(Qt::Key_C, Qt::AltModifier); // Close is disabled: nothing
        QVERIFY(panel_->showsClosed());
        press(Qt::Key_O, Qt::AltModifier);
        QCOMPARE(panel_->catcher.texts, QStringList());
        QVERIFY(panel_->showsOpen());
        // The number is unchanged, so Alt+O did not also type a letter when the focus was in the
        // box.
        QCOMPARE(box()->text(), number);
        press(Qt::Key_O, Qt::AltModifier); // Open is disabled now: no second opening
        QCOMPARE(panel_->catcher.texts, QStringList());
        // One auto-repeat press and a release, as from a key held since before the port opened. It
        // must not set the robot moving.
        hold(Qt::Key_Up, Qt::NoModifier, 1);
        QCOMPARE(line.read(), QByteArray());

        // A fresh press of the same key does drive, so the silence before was due to the repeat
        // and not to a dead key.
        press(Qt::Key_Up);
        QCOMPARE(line.readExactly(1), QByteArray("F"));
        press(Qt::Key_C, Qt::AltModifier);
        QVERIFY(panel_->showsClosed());
        QCOMPARE(box()->text(), number);
        QCOMPARE(panel_->catcher.texts, QStringList());
        // Neither closing nor the access keys put anything on the line after the one F.
        QCOMPARE(line.read(), QByteArray());
    }

    void shouldOpenWithTheSameReportAsAClick() {
        box()->setFocus(Qt::TabFocusReason);
        // A text that is no number makes Open report without needing a port.
        box()->setText("robot");
        QTest::mouseClick(panel_->button(1), Qt::LeftButton);
        QCOMPARE(panel_->catcher.texts.size(), 1);
        // After a modal box nothing is active, as after any report.
        panel_->form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&panel_->form));
        box()->setFocus(Qt::TabFocusReason);
        press(Qt::Key_O, Qt::AltModifier);
        // Compares with a list of two copies of the first report, which checks the count and the
        // equal wording in one step.
        QCOMPARE(panel_->catcher.texts, QStringList(2, panel_->catcher.texts.first()));
        QVERIFY(panel_->showsClosed());
        QCOMPARE(box()->text(), "robot");
    }

    void shouldPutTheFocusInTheBoxWithItsTextSelected_data() {
        QTest::addColumn<QString>("focus");
        QTest::newRow("from Open") << "Command1";
        QTest::newRow("from the box") << "Text1";
    }
    void shouldPutTheFocusInTheBoxWithItsTextSelected() {
        QFETCH(QString, focus);
        control(focus)->setFocus(Qt::TabFocusReason);
        box()->setText("12");
        // Leaves the cursor inside the text with nothing selected, so the selection found later
        // must come from Alt+P.
        box()->setCursorPosition(1);
        press(Qt::Key_P, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), box());
        QCOMPARE(box()->selectedText(), "12");
        // Typing replaces the selection and leaves "3"; without a selection the digit would land
        // at the cursor and give "132".
        press(Qt::Key_3);
        QCOMPARE(box()->text(), "3");
    }

    void shouldNeverTypeAnAltLetterIntoTheBox_data() {
        QTest::addColumn<int>("key");
        // O, C and P are access keys in the tests above, 4 is a driving key, and X is used for
        // neither. The row is named after the key.
        for (const int key : {Qt::Key_O, Qt::Key_C, Qt::Key_P, Qt::Key_X, Qt::Key_4})
            QTest::newRow(qPrintable(QKeySequence(key).toString())) << key;
    }
    void shouldNeverTypeAnAltLetterIntoTheBox() {
        QFETCH(int, key);
        box()->setFocus(Qt::TabFocusReason);
        box()->setText("robot"); // so that Open fails and stays out of the way
        box()->setCursorPosition(5);
        press(key, Qt::AltModifier);
        // Whatever the key triggers, the text must stay as it was; a letter let through would show
        // at the end, where the cursor stands.
        QCOMPARE(box()->text(), "robot");
    }
};

QTEST_MAIN(Form1KeysTest)
#include "tst_form1_keys.moc"
