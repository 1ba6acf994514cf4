#include "spoken_notice/spoken_notice.h"
#include "support/form1_fixture.h"
#include "support/pseudo_terminal.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

using namespace tessadrive;

namespace {

// Counts the key presses that reach a control as ordinary presses, the way a screen reader's
// bridge and the control itself see them, rather than being taken by the window's keys.
class PressesReaching : public QObject {
public:
    explicit PressesReaching(QWidget* control) { control->installEventFilter(this); }
    QList<int> keys;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress)
            keys << static_cast<QKeyEvent*>(event)->key();
        return false;
    }
};

} // namespace

// The keyboard beyond Tab and Space: access keys that work everywhere in the window, driving
// keys while the port is open, each delivering its button's Click once, as Space does, and the
// port box's own keys.
class Form1KeysTest : public testing::Form1Fixture {
    Q_OBJECT

private:
    QLineEdit* box() const { return panel_->control<QLineEdit>(QStringLiteral("Text1")); }
    QWidget* control(const QString& name) const { return panel_->control(name); }

    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(panel_->form.windowHandle(), Qt::Key(key), modifiers);
    }
    // What the window system delivers while a key is held: repeated presses, then the release.
    void hold(int key, Qt::KeyboardModifiers modifiers, int repeats, bool markedAsRepeats = true) {
        QWindow* window = panel_->form.windowHandle();
        qt_handleKeyEvent(window, QEvent::KeyPress, key, modifiers);
        for (int at = 0; at < repeats; ++at)
            qt_handleKeyEvent(window, QEvent::KeyPress, key, modifiers, {}, markedAsRepeats);
        qt_handleKeyEvent(window, QEvent::KeyRelease, key, modifiers);
    }
    void keyDown(int key) {
        qt_handleKeyEvent(panel_->form.windowHandle(), QEvent::KeyPress, key, Qt::NoModifier);
    }
    void keyUp(int key) {
        qt_handleKeyEvent(panel_->form.windowHandle(), QEvent::KeyRelease, key, Qt::NoModifier);
    }
private slots:
    void shouldDriveWithOneByteForEachKeyPress_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("button");
        const std::pair<int, int> keys[] = {{Qt::Key_Up, 3},
                                            {Qt::Key_Down, 4},
                                            {Qt::Key_Left, 5},
                                            {Qt::Key_Right, 6},
                                            {Qt::Key_Escape, 7}};
        for (const auto& [key, button] : keys) {
            const QString name = QKeySequence(key).toString();
            QTest::newRow(qPrintable(name + " on Close")) << "Command2" << key << button;
            QTest::newRow(qPrintable(name + " on Stop")) << "Command7" << key << button;
            // The box is read-only while the port is open: its cursor keys drive too.
            QTest::newRow(qPrintable(name + " in the box")) << "Text1" << key << button;
        }
    }
    void shouldDriveWithOneByteForEachKeyPress() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, button);
        testing::PseudoTerminal line;
        panel_->openPortOf(line);
        control(focus)->setFocus(Qt::TabFocusReason);
        const QString text = box()->text();
        const QByteArray letter(1, "FBLRS"[button - 3]);

        press(key);
        QCOMPARE(line.readExactly(1), letter);
        QVERIFY(panel_->button(button)->isDown()); // shown pressed, as by Space
        QTRY_VERIFY(!panel_->button(button)->isDown());
        press(key);
        QCOMPARE(line.readExactly(1), letter);

        // A held key sends once, whether the window system marks its repeats or only sends no
        // release between them.
        hold(key, Qt::NoModifier, 5);
        hold(key, Qt::NoModifier, 5, false);
        QCOMPARE(line.readExactly(2), letter + letter);

        QCOMPARE(QApplication::focusWidget(), control(focus));
        QCOMPARE(box()->text(), text);
        QVERIFY(panel_->showsOpen());
        QCOMPARE(panel_->catcher.texts, QStringList());
        // A click on another button is the marker: a repeat sent comes before its letter.
        const int other = button == 7 ? 3 : 7;
        QTest::mouseClick(panel_->button(other), Qt::LeftButton);
        const QByteArray marker(1, "FBLRS"[other - 3]);
        QCOMPARE(line.readThrough(marker), marker);
    }

    // Scripted input and remote desktops press faster than a hand: each press with a release
    // before it is a press, however close they come.
    void shouldSendACommandForEveryPressHoweverQuick() {
        testing::PseudoTerminal line;
        panel_->openPortOf(line);
        for (int at = 0; at < 20; ++at)
            press(Qt::Key_Up);
        QCOMPARE(line.readExactly(20), QByteArray(20, 'F'));
        press(Qt::Key_Escape);
        QCOMPARE(line.readThrough("S"), QByteArray("S"));
    }

    // The keys a screen reader keeps for itself: Orca reviews the screen with the keypad while
    // Num Lock is off, and Insert and Caps Lock are its modifier. Digits belong to the number.
    void shouldLeaveTheScreenReadersKeysAndDigitsAlone_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("modifierKey"); // held around the key, or 0
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
        const Qt::KeyboardModifiers plain = Qt::NoModifier;
        for (const char* focus : {"Command2", "Text1"}) {
            const QString where = QStringLiteral(" on ") + focus;
            const auto row = [&](const char* name) { return (name + where).toUtf8(); };
            QTest::newRow(row("keypad 8 without Num Lock").constData())
                << focus << 0 << int(Qt::Key_Up) << keypad;
            QTest::newRow(row("keypad 2 without Num Lock").constData())
                << focus << 0 << int(Qt::Key_Down) << keypad;
            QTest::newRow(row("keypad 4 without Num Lock").constData())
                << focus << 0 << int(Qt::Key_Left) << keypad;
            QTest::newRow(row("keypad 6 without Num Lock").constData())
                << focus << 0 << int(Qt::Key_Right) << keypad;
            QTest::newRow(row("keypad 5 without Num Lock").constData())
                << focus << 0 << int(Qt::Key_Clear) << keypad;
            QTest::newRow(row("keypad 8").constData()) << focus << 0 << int(Qt::Key_8) << keypad;
            QTest::newRow(row("keypad 5").constData()) << focus << 0 << int(Qt::Key_5) << keypad;
            QTest::newRow(row("8 above the letters").constData())
                << focus << 0 << int(Qt::Key_8) << plain;
            QTest::newRow(row("2 above the letters").constData())
                << focus << 0 << int(Qt::Key_2) << plain;
            QTest::newRow(row("Insert+Up").constData())
                << focus << int(Qt::Key_Insert) << int(Qt::Key_Up) << plain;
            QTest::newRow(row("Insert+Escape").constData())
                << focus << int(Qt::Key_Insert) << int(Qt::Key_Escape) << plain;
            QTest::newRow(row("Caps Lock+Left").constData())
                << focus << int(Qt::Key_CapsLock) << int(Qt::Key_Left) << plain;
        }
    }
    void shouldLeaveTheScreenReadersKeysAndDigitsAlone() {
        QFETCH(QString, focus);
        QFETCH(int, modifierKey);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        testing::PseudoTerminal line;
        panel_->openPortOf(line);
        control(focus)->setFocus(Qt::TabFocusReason);
        const PressesReaching reaching(control(focus));

        if (modifierKey != 0)
            keyDown(modifierKey);
        press(key, modifiers);
        if (modifierKey != 0)
            keyUp(modifierKey);
        // Handed on as an ordinary press, to the screen reader and then the focused control.
        QVERIFY2(reaching.keys.contains(key), qPrintable(QKeySequence(key).toString()));
        QVERIFY(panel_->showsOpen());

        // Let go of, Insert and Caps Lock leave the driving keys as they were. Two letters
        // mark the end of the line: whichever the key sent comes before them.
        press(Qt::Key_Up);
        press(Qt::Key_Escape);
        QCOMPARE(line.readThrough("FS"), QByteArray("FS"));
    }

    // A screen reader may consume the release of a key it took: the key drives at its next press.
    void shouldDriveWithAKeyWhoseReleaseTheScreenReaderTook() {
        testing::PseudoTerminal line;
        panel_->openPortOf(line);
        panel_->button(2)->setFocus(Qt::TabFocusReason);
        keyDown(Qt::Key_Insert);
        keyDown(Qt::Key_Up);
        keyUp(Qt::Key_Insert);
        press(Qt::Key_Up);
        press(Qt::Key_Escape); // a marker: an Up sent while Insert was held comes before it
        QCOMPARE(line.readThrough("FS"), QByteArray("FS"));
    }

    // A key let go while another window has the focus sends no release here: its next press is
    // new. Held across the change, its repeats are none, marked as such by a window system that
    // sends a release with each.
    void shouldTellNewPressesAfterTheFocusWasElsewhere_data() {
        QTest::addColumn<bool>("letGoElsewhere");
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("let go there, pressed again") << true << QByteArray("FF");
        QTest::newRow("held across, repeating") << false << QByteArray("F");
    }
    void shouldTellNewPressesAfterTheFocusWasElsewhere() {
        QFETCH(bool, letGoElsewhere);
        QFETCH(QByteArray, sent);
        testing::PseudoTerminal line;
        panel_->openPortOf(line);
        keyDown(Qt::Key_Up);
        {
            QWidget other;
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
        }
        panel_->form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&panel_->form));

        QWindow* window = panel_->form.windowHandle();
        if (letGoElsewhere) {
            keyDown(Qt::Key_Up);
        } else {
            for (int at = 0; at < 3; ++at) {
                qt_handleKeyEvent(window, QEvent::KeyRelease, Qt::Key_Up, {}, {}, true);
                qt_handleKeyEvent(window, QEvent::KeyPress, Qt::Key_Up, {}, {}, true);
            }
        }
        keyUp(Qt::Key_Up);
        press(Qt::Key_Escape); // a marker: Forward's letters come before it
        QCOMPARE(line.readThrough("S"), sent + "S");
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

    // While the port is closed the box is edited as any box, its cursor keys and digits
    // included; a driving key it has no use for, or one pressed on a button, says the port is
    // closed, and sends nothing.
    void shouldKeepTheBoxsKeysAndSayThePortIsClosed() {
        testing::PseudoTerminal line;
        QVERIFY(panel_->typePortOf(line.device()) > 0);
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
        press(Qt::Key_Left, Qt::KeypadModifier); // keypad 4 without Num Lock
        QCOMPARE(box()->cursorPosition(), 1);
        press(Qt::Key_End);
        press(Qt::Key_8, Qt::KeypadModifier);
        press(Qt::Key_5);
        QCOMPARE(box()->text(), "1285");
        QVERIFY(!QToolTip::isVisible());

        // Seen, and heard once for each press wherever the focus is.
        QSignalSpy said(panel_->form.findChild<SpokenNotice*>(), &SpokenNotice::said);
        for (const QString& focus : {QStringLiteral("Text1"), QStringLiteral("Command1")}) {
            control(focus)->setFocus(Qt::TabFocusReason);
            for (const int key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Escape}) {
                QToolTip::hideText();
                said.clear();
                press(key);
                QTRY_VERIFY(QToolTip::isVisible());
                QCOMPARE(QToolTip::text(), "The port is closed: open it first with Alt+O.");
                QCOMPARE(said.size(), 1);
                QCOMPARE(said[0].first().toString(), QToolTip::text());
            }
        }
        QVERIFY(panel_->showsClosed());
        QCOMPARE(panel_->catcher.texts, QStringList());
        QCOMPARE(line.readAllWritten(), QByteArray());
    }

    // While open the box shows the number of the port in use and cannot be changed; whatever
    // closes the port makes it editable again.
    void shouldKeepTheBoxReadOnlyWhileThePortIsOpen_data() {
        QTest::addColumn<bool>("thenOpenFails"); // the next Open fails
        QTest::newRow("after Close") << false;
        QTest::newRow("after a failed Open") << true;
    }
    void shouldKeepTheBoxReadOnlyWhileThePortIsOpen() {
        QFETCH(bool, thenOpenFails);
        testing::PseudoTerminal line;
        panel_->openPortOf(line);
        const QString number = box()->text();
        box()->setFocus(Qt::TabFocusReason);
        QVERIFY(box()->isReadOnly());
        press(Qt::Key_1);
        press(Qt::Key_Backspace);
        QCOMPARE(box()->text(), number);

        QTest::mouseClick(panel_->button(2), Qt::LeftButton);
        QVERIFY(!box()->isReadOnly());
        if (thenOpenFails) {
            box()->setText("robot");
            QTest::mouseClick(panel_->button(1), Qt::LeftButton);
            QCOMPARE(panel_->catcher.texts.size(), 1);
            QVERIFY(!box()->isReadOnly());
        }
        box()->setFocus(Qt::TabFocusReason);
        box()->selectAll();
        press(Qt::Key_7);
        QCOMPARE(box()->text(), "7");
    }

    void shouldOpenWithEnterInTheBox_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("opens");
        QTest::newRow("Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << true;
        // The keypad's Enter is a screen reader's.
        QTest::newRow("keypad Enter")
            << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << false;
    }
    void shouldOpenWithEnterInTheBox() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, opens);
        testing::PseudoTerminal line;
        QVERIFY(panel_->typePortOf(line.device()) > 0);
        box()->setFocus(Qt::TabFocusReason);
        QSignalSpy clicked(panel_->button(1), &QPushButton::clicked);
        press(key, modifiers);
        QCOMPARE(panel_->showsOpen(), opens);
        QCOMPARE(clicked.size(), opens ? 1 : 0);
        QCOMPARE(panel_->catcher.texts, QStringList());
        // Open is disabled now: Enter does nothing more.
        press(key, modifiers);
        QCOMPARE(clicked.size(), opens ? 1 : 0);
        if (opens)
            QTest::mouseClick(panel_->button(2), Qt::LeftButton);
        QCOMPARE(line.readAllWritten(), QByteArray());
    }

    void shouldOpenAndCloseWithAccessKeysFromAnywhere_data() {
        QTest::addColumn<QString>("focus");
        QTest::newRow("from Open") << "Command1";
        QTest::newRow("from the box") << "Text1";
    }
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
        QCOMPARE(box()->text(), number);
        press(Qt::Key_O, Qt::AltModifier); // Open is disabled now: no second opening
        QCOMPARE(panel_->catcher.texts, QStringList());

        // Forward is the marker: whatever the openings sent comes before it.
        press(Qt::Key_Up);
        QCOMPARE(line.readThrough("F"), QByteArray("F"));
        press(Qt::Key_C, Qt::AltModifier);
        QVERIFY(panel_->showsClosed());
        QCOMPARE(box()->text(), number);
        QCOMPARE(panel_->catcher.texts, QStringList());
        QCOMPARE(line.readAllWritten(), QByteArray());
    }

    // However Open was pressed, after its error the window is active again, its keys work, and
    // the focus is in the box with the whole text selected, so that typing replaces it.
    void shouldLeaveTheFocusInTheBoxAfterAFailedOpen_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("click") << "click";
        QTest::newRow("Space on Open") << "space";
        QTest::newRow("Alt+O") << "alt+o";
        QTest::newRow("Enter in the box") << "enter";
    }
    void shouldLeaveTheFocusInTheBoxAfterAFailedOpen() {
        QFETCH(QString, how);
        const auto open = [&] {
            if (how == "click") {
                QTest::mouseClick(panel_->button(1), Qt::LeftButton);
            } else if (how == "space") {
                panel_->button(1)->setFocus(Qt::TabFocusReason);
                press(Qt::Key_Space);
            } else if (how == "alt+o") {
                press(Qt::Key_O, Qt::AltModifier);
            } else {
                box()->setFocus(Qt::TabFocusReason);
                press(Qt::Key_Return);
            }
        };
        box()->setText("9");
        open();
        QCOMPARE(panel_->catcher.texts.size(), 1);
        QTRY_VERIFY(panel_->form.isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), box());
        QCOMPARE(box()->selectedText(), "9");

        // The access key works again, and never types its letter.
        press(Qt::Key_O, Qt::AltModifier);
        QCOMPARE(panel_->catcher.texts.size(), 2);
        QCOMPARE(panel_->catcher.texts[1], panel_->catcher.texts[0]);
        QCOMPARE(box()->text(), "9");
        QTRY_VERIFY(panel_->form.isActiveWindow());
        press(Qt::Key_2);
        QCOMPARE(box()->text(), "2");
        QVERIFY(panel_->showsClosed());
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

    void shouldNeverTypeAnAltCombinationIntoTheBox_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        const Qt::KeyboardModifiers alt = Qt::AltModifier;
        const Qt::KeyboardModifiers altShift = Qt::AltModifier | Qt::ShiftModifier;
        for (const int key : {Qt::Key_O, Qt::Key_C, Qt::Key_P, Qt::Key_X, Qt::Key_4})
            QTest::newRow(qPrintable("Alt+" + QKeySequence(key).toString())) << key << alt;
        QTest::newRow("Alt+Shift+A") << int(Qt::Key_A) << altShift;
        QTest::newRow("Alt+Shift+O") << int(Qt::Key_O) << altShift;
        QTest::newRow("Alt+Shift+1") << int(Qt::Key_Exclam) << altShift;
    }
    void shouldNeverTypeAnAltCombinationIntoTheBox() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        box()->setFocus(Qt::TabFocusReason);
        box()->setText("robot"); // so that Open fails and stays out of the way
        box()->setCursorPosition(5);
        press(key, modifiers);
        QCOMPARE(box()->text(), "robot");
    }
};

QTEST_MAIN(Form1KeysTest)
#include "tst_form1_keys.moc"
