#include "support/line_breaks.h"
#include "unbroken_paths/joiner_free_clipboard.h"
#include "unbroken_paths/unbroken_paths.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

using namespace tessadrive;

class UnbrokenPathsTest : public QObject {
    Q_OBJECT

private slots:
    // Wrapped at every width from one pixel up, no path is cut, in any language.
    void shouldKeepEachPathOnOneLine_data() {
        QTest::addColumn<QString>("sentence");
        QTest::newRow("ports listed") << "There is no port 4. The serial ports on this computer "
                                         "are: 1 /dev/ttyS0, 2 /dev/ttyUSB0 (FT232R USB UART).";
        QTest::newRow("a stable name with hyphens")
            << "Port 2 is /dev/serial/by-id/usb-Arduino_Uno_7523031-if00 now.";
        QTest::newRow("a link in brackets")
            << "Virtual robot ready on port 3 (/run/user/1000/tessadrive/ports/virtual-robot-2)";
        QTest::newRow("French, with no-break spaces") << QStringLiteral(
            "Le port 4 n’existe pas. Ports série de cet ordinateur\u00a0: 1 /dev/cu.usbserial-1420 "
            "et « /dev/ttyACM0 ».");
        QTest::newRow("Russian") << QStringLiteral(
            "Порт 2 (/dev/ttyUSB0) занят другой программой; файл блокировки "
            "/run/lock/LCK..ttyUSB0.");
    }
    void shouldKeepEachPathOnOneLine() {
        QFETCH(QString, sentence);
        // The sentence as it came breaks somewhere: else the rows would prove nothing.
        QVERIFY(testing::widthThatBreaksAPath(sentence, QGuiApplication::font()) > 0);
        QCOMPARE(
            testing::widthThatBreaksAPath(withUnbrokenPaths(sentence), QGuiApplication::font()), 0);
        QCOMPARE(withoutPathJoiners(withUnbrokenPaths(sentence)), sentence);
    }

    // Only paths are held: a unit or a pair of words with a slash still wraps as words do.
    void shouldLeaveOtherSlashesAlone_data() {
        QTest::addColumn<QString>("sentence");
        QTest::newRow("a unit") << "9600 bit/s, 8 data bits";
        QTest::newRow("words") << "and/or TCP/IP, a - b, well-known";
        QTest::newRow("a slash alone") << "1 / 2";
    }
    void shouldLeaveOtherSlashesAlone() {
        QFETCH(QString, sentence);
        QCOMPARE(withUnbrokenPaths(sentence), sentence);
    }

    // A path copied from a label or a message box pastes as the device's name.
    void shouldCopyWithoutJoiners_data() {
        QTest::addColumn<int>("mode");
        QTest::newRow("clipboard") << int(QClipboard::Clipboard);
        if (QGuiApplication::clipboard()->supportsSelection())
            QTest::newRow("selection") << int(QClipboard::Selection);
    }
    void shouldCopyWithoutJoiners() {
        QFETCH(int, mode);
        const JoinerFreeClipboard guard;
        const QString sentence = QStringLiteral("The port is /dev/pts/3, linked as robot.");
        const auto clipboardMode = static_cast<QClipboard::Mode>(mode);
        QGuiApplication::clipboard()->setText(withUnbrokenPaths(sentence), clipboardMode);
        QTRY_COMPARE(QGuiApplication::clipboard()->text(clipboardMode), sentence);
    }
};

QTEST_MAIN(UnbrokenPathsTest)
#include "tst_unbroken_paths.moc"
