#include "support/form1_fixture.h"
#include "support/form1_layout.h"
#include "support/icon_figure.h"
#include "support/port_lookup.h"
#include "support/pseudo_terminal.h"

#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace tessadrive;

// The window itself: where its controls are, its fonts, its frame, its icon and its keyboard use.
class Form1WindowTest : public testing::Form1Fixture {
    Q_OBJECT

private:
    // Finds a control by object name. The default type is enough for geometry, font and focus; a
    // check that needs a label's or a line edit's own methods names that class.
    template <typename Control = QWidget> Control* control(const QString& name) const {
        return panel_->control<Control>(name);
    }
    // A missing focus yields a text that equals no control name, so the comparison fails with a
    // readable message instead of a null access.
    QString focusName() const {
        const QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QStringLiteral("(nothing)");
    }
    // The list follows the order of the place table, so one taken before an action can be compared
    // entry by entry with one taken after it.
    QList<QRect> controlGeometries() const {
        QList<QRect> geometries;
        for (const testing::ControlPlace& place : testing::controlPlaces)
            geometries << control(QLatin1String(place.name))->geometry();
        return geometries;
    }

    // The key goes to the window, not to a chosen widget, so Qt itself routes it to the focus
    // widget and handles Tab as it does for a user.
    void press(Qt::Key key) { QTest::keyClick(panel_->form.windowHandle(), key); }

private slots:
    void shouldPlaceEveryControl_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        for (const testing::ControlPlace& place : testing::controlPlaces)
            QTest::newRow(place.name) << QString::fromLatin1(place.name) << place.geometry;
    }
    void shouldPlaceEveryControl() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        const QWidget* placed = control(name);
        // A widget's geometry is relative to its parent, so the next comparison means window
        // coordinates only if the form is the direct parent.
        QCOMPARE(placed->parentWidget(), &panel_->form);
        QCOMPARE(placed->geometry(), geometry);
        QVERIFY(placed->isVisible());
    }

    void shouldHaveAFixedClientArea() {
        QCOMPARE(panel_->form.size(), testing::clientArea);
        // Equal minimum and maximum sizes are what make the window fixed; the current size alone
        // would not show that.
        QCOMPARE(panel_->form.minimumSize(), testing::clientArea);
        QCOMPARE(panel_->form.maximumSize(), testing::clientArea);
        // The native window keeps its own limits, which are what the window manager is told, so
        // they are checked apart from the widget's.
        QCOMPARE(panel_->form.windowHandle()->minimumSize(), testing::clientArea);
        QCOMPARE(panel_->form.windowHandle()->maximumSize(), testing::clientArea);
        // Under high-DPI scaling the window grows as a whole, in the same proportions.
        const qreal ratio = panel_->form.windowHandle()->devicePixelRatio();
        // The grabbed pixmap is counted in device pixels: at a ratio of 2 it has twice the client
        // area's width and height.
        QCOMPARE(panel_->form.grab().size(), testing::clientArea * ratio);
    }

    void shouldOfferMinimizeAndCloseButNoMaximize() {
        const Qt::WindowFlags flags = panel_->form.windowFlags();
        // The mask strips the hint bits and leaves the window type, so a dialog or tool window
        // would fail here even with the right buttons.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(panel_->form.windowTitle(), "Tessadrive");
    }

    void shouldRefuseAResize_data() {
        QTest::addColumn<QSize>("wanted");
        QTest::newRow("larger") << QSize(400, 300);
        QTest::newRow("smaller") << QSize(200, 100);
        QTest::newRow("wider only") << QSize(626, 265);
    }
    void shouldRefuseAResize() {
        QFETCH(QSize, wanted);
        const QList<QRect> before = controlGeometries();
        panel_->form.resize(wanted);
        // Pending resize and layout events are delivered first, so that a late change would show
        // in the comparisons below.
        QCoreApplication::processEvents();
        QCOMPARE(panel_->form.size(), testing::clientArea);
        QCOMPARE(controlGeometries(), before);
    }

    void shouldKeepTheControlsInPlaceWhenMinimizedAndRestored() {
        const QList<QRect> before = controlGeometries();
        panel_->form.showMinimized();
        // The window system may report the new state later, so the check polls; restoring before
        // the window was really minimized would test nothing.
        QTRY_VERIFY(panel_->form.isMinimized());
        panel_->form.showNormal();
        QTRY_VERIFY(!panel_->form.isMinimized());
        QCOMPARE(panel_->form.size(), testing::clientArea);
        QCOMPARE(controlGeometries(), before);
    }

    void shouldUseTheTextFontInLabelsAndBox_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("banner") << "Label2";
        QTest::newRow("port label") << "Label1";
        QTest::newRow("port box") << "Text1";
    }
    void shouldUseTheTextFontInLabelsAndBox() {
        QFETCH(QString, name);
        const QFont font = control(name)->font();
        // This is the family asked for, not the one found. An empty list gives an empty string
        // here rather than an out-of-range access.
        QCOMPARE(font.families().value(0), "MS Sans Serif");
        QCOMPARE(font.styleHint(), QFont::SansSerif);
        QCOMPARE(font.pointSizeF(), 13.5);
        QCOMPARE(font.weight(), QFont::Normal);
        QVERIFY(!font.bold());
        QCOMPARE(font.style(), QFont::StyleNormal);
        QVERIFY(!font.underline());
        QVERIFY(!font.strikeOut());

        // What the font system made of it: 18 pixels at 96 dots per inch, and where "MS Sans
        // Serif" is missing the platform's sans-serif.
        const QFontInfo shown(font);
        // The expected size follows the screen's resolution: at 120 dots per inch, 13.5 points are
        // 22.5 pixels, rounded to 23.
        QCOMPARE(shown.pixelSize(), qRound(13.5 * control(name)->logicalDpiY() / 72.0));
        QVERIFY(!shown.bold() && !shown.italic());
        // The fallback family can be compared only where the requested font is missing; otherwise
        // the font resolves to itself.
        if (!QFontDatabase::families().contains("MS Sans Serif"))
            QCOMPARE(shown.family(), QFontInfo(QFont("sans-serif")).family());
    }

    void shouldUseTheWindowsDefaultFontInButtons() {
        for (int index = 1; index <= 7; ++index) {
            // Qt sets this attribute when a widget is given a font of its own. Comparing fonts
            // alone would miss a button that was explicitly given the same font as the form.
            QVERIFY(!panel_->button(index)->testAttribute(Qt::WA_SetFont));
            QCOMPARE(panel_->button(index)->font(), panel_->form.font());
        }
        // The form has no font of its own either, so what the buttons inherit is the application's
        // default.
        QVERIFY(!panel_->form.testAttribute(Qt::WA_SetFont));
    }

    void shouldFitTheTextsIntoTheirControls_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("banner") << "Label2";
        QTest::newRow("port label") << "Label1";
    }
    void shouldFitTheTextsIntoTheirControls() {
        QFETCH(QString, name);
        const auto* label = control<QLabel>(name);
        // The contents rectangle leaves out frame and margins, so this is the room the text really
        // has.
        const QRect room = label->contentsRect();
        const QFontMetrics metrics(label->font());
        // The message names the family actually used, since a substitute font with wider letters
        // is a likely cause of a failure.
        QVERIFY2(metrics.horizontalAdvance(label->text()) <= room.width(),
                 qPrintable(QStringLiteral("\"%1\" is %2 pixels wide in %3")
                                .arg(label->text())
                                .arg(metrics.horizontalAdvance(label->text()))
                                .arg(QFontInfo(label->font()).family())));
        QVERIFY(metrics.height() <= room.height());
    }

    void shouldShowPortNumbersInTheBoxWhole_data() {
        QTest::addColumn<QString>("number");
        QTest::newRow("one digit") << "4";
        QTest::newRow("two digits") << "12";
    }
    void shouldShowPortNumbersInTheBoxWhole() {
        QFETCH(QString, number);
        auto* box = control<QLineEdit>("Text1");
        box->setText(number);
        // With the cursor at the end the box scrolls only if the number does not fit.
        box->setCursorPosition(0);
        const QRect start = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        box->setCursorPosition(static_cast<int>(number.size()));
        const QRect end = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // Both cursor rectangles are equally wide, so the distance between their centres is the
        // cursor's travel. It equals the width of the number only when the text did not scroll
        // between the two readings.
        QCOMPARE(end.center().x() - start.center().x(),
                 QFontMetrics(box->font()).horizontalAdvance(number));
        QVERIFY(start.center().x() >= 0);
        QVERIFY(QFontMetrics(box->font()).height() <= box->height());
    }

    void shouldStartWithTheFocusOnOpen() {
        QCOMPARE(focusName(), "Command1");
        // Without a focus policy a label is reached neither by Tab nor by a click, so it cannot
        // interrupt the keyboard order.
        QCOMPARE(control("Label1")->focusPolicy(), Qt::NoFocus);
        QCOMPARE(control("Label2")->focusPolicy(), Qt::NoFocus);
    }

    void shouldMoveTheFocusInKeyboardOrder_data() {
        QTest::addColumn<bool>("portOpen");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QStringList>("order");
        // Disabled buttons take no focus: Open in the Open state, the others in the Closed state.
        const QStringList closed{"Command1", "Text1", "Command1"};
        const QStringList open{"Command2", "Command3", "Command4", "Command5",
                               "Command6", "Command7", "Text1",    "Command2"};
        // Reversed, the list still starts at Command2 and then goes to Text1, Command7 and so on
        // down to Command3.
        QStringList openBackwards = open;
        std::reverse(openBackwards.begin(), openBackwards.end());
        QTest::newRow("closed, Tab") << false << Qt::Key_Tab << closed;
        QTest::newRow("closed, Shift+Tab") << false << Qt::Key_Backtab << closed;
        QTest::newRow("open, Tab") << true << Qt::Key_Tab << open;
        QTest::newRow("open, Shift+Tab") << true << Qt::Key_Backtab << openBackwards;
    }
    void shouldMoveTheFocusInKeyboardOrder() {
        QFETCH(bool, portOpen);
        QFETCH(Qt::Key, key);
        QFETCH(QStringList, order);
        testing::PseudoTerminal line;
        if (portOpen)
            panel_->openPortOf(line);
        // The walk starts from a set place, whatever had the focus before. A disabled first
        // control would not take it, and the next line would tell.
        control(order.first())->setFocus(Qt::OtherFocusReason);
        QCOMPARE(focusName(), order.first());
        // The first entry is already checked, so eight entries mean seven key presses; comparing
        // after each one names the first wrong step.
        for (qsizetype at = 1; at < order.size(); ++at) {
            press(key);
            QCOMPARE(focusName(), order[at]);
        }
    }

    void shouldPressTheFocusedButtonWithSpaceAndEnter_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("Space") << Qt::Key_Space;
        QTest::newRow("Return") << Qt::Key_Return;
        QTest::newRow("Enter on the keypad") << Qt::Key_Enter;
    }
    void shouldPressTheFocusedButtonWithSpaceAndEnter() {
        QFETCH(Qt::Key, key);
        testing::PseudoTerminal line;
        QVERIFY(panel_->typePortOf(line.device()) > 0);

        // Right after start the key opens the port, since Open has the focus.
        press(key);
        QCOMPARE(panel_->catcher.texts, QStringList());
        QVERIFY(panel_->showsOpen());

        // Whatever Open sent would come before these, and anything more after them.
        for (int index = 3; index <= 7; ++index) {
            panel_->button(index)->setFocus(Qt::TabFocusReason);
            press(key);
        }
        QCOMPARE(line.readExactly(5), QByteArray("FBLRS"));

        panel_->button(2)->setFocus(Qt::TabFocusReason);
        press(key);
        QVERIFY(panel_->showsClosed());
        QCOMPARE(panel_->catcher.texts, QStringList());
        QCOMPARE(line.readAllWritten(), QByteArray());
    }

    void shouldShowTheFigureAsWindowIcon_data() {
        QTest::addColumn<int>("size");
        for (const int size : {16, 32, 48, 64, 128, 256})
            QTest::newRow(qPrintable(QStringLiteral("%1 pixels").arg(size))) << size;
    }
    void shouldShowTheFigureAsWindowIcon() {
        QFETCH(int, size);
        const QIcon icon = panel_->form.windowIcon();
        // An icon can scale a larger picture down to a missing size, so the size must be listed as
        // its own before the pixmap is worth comparing.
        QVERIFY(icon.availableSizes().contains(QSize(size, size)));
        // The fixed ratio of 1.0 keeps a scaled screen from giving an image with more pixels than
        // asked for.
        const QImage image = icon.pixmap(QSize(size, size), 1.0).toImage();
        QCOMPARE(image.size(), QSize(size, size));
        const QString difference = testing::differenceFromIconFigure(image);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

QTEST_MAIN(Form1WindowTest)
#include "tst_form1_window.moc"
