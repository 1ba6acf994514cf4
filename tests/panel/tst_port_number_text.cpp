#include "link/failure.h"
#include "panel/port_number_text.h"

#include <QTest>

using tessadrive::Failure;
using tessadrive::toPortNumber;

class PortNumberTextTest : public QObject {
    Q_OBJECT

private slots:
    void shouldReadPlainWholeNumbers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");
        QTest::newRow("initial text") << "4" << 4;
        QTest::newRow("blanks around") << "  12\t" << 12;
        QTest::newRow("plus sign") << "+7" << 7;
        QTest::newRow("minus sign") << "-3" << -3;
        QTest::newRow("leading zeros") << "0004" << 4;
        QTest::newRow("zero") << "0" << 0;
        // This row and the next are the limits of a signed 16-bit number, which are still
        // accepted.
        QTest::newRow("largest") << "32767" << 32767;
        QTest::newRow("smallest") << "-32768" << -32768;
    }
    void shouldReadPlainWholeNumbers() {
        QFETCH(QString, text);
        // QTEST compares with the named column and needs the same type, hence the conversion to
        // int.
        QTEST(int(toPortNumber(text)), "number");
    }

    void shouldRefuseEverythingElseQuotingIt_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sentence");
        const QString notNumber = "\"%1\" is not a port number: type a whole number, such as 4.";
        const QString outOfRange =
            "\"%1\" is out of range: a port number lies between -32,768 and 32,767.";
        QTest::newRow("empty") << ""
                               << "The port number is missing: type the number of the port, such "
                                  "as 4, then click Open.";
        QTest::newRow("blanks only") << "   "
                                     << "The port number is missing: type the number of the port, "
                                        "such as 4, then click Open.";
        QTest::newRow("letters") << "abc" << notNumber.arg("abc");
        QTest::newRow("device path") << "/dev/ttyUSB0" << notNumber.arg("/dev/ttyUSB0");
        QTest::newRow("COM name") << "COM4" << notNumber.arg("COM4");
        QTest::newRow("fraction") << "4.5" << notNumber.arg("4.5");
        QTest::newRow("exponent") << "4e1" << notNumber.arg("4e1");
        QTest::newRow("hex") << "0x4" << notNumber.arg("0x4");
        QTest::newRow("sign alone") << "-" << notNumber.arg("-");
        QTest::newRow("two signs") << "+-4" << notNumber.arg("+-4");
        QTest::newRow("inner blank") << "1 2" << notNumber.arg("1 2");
        QTest::newRow("arabic-indic digit")
            << QString(QChar(0x0664)) << notNumber.arg(QChar(0x0664));
        QTest::newRow("above the range") << "32768" << outOfRange.arg("32768");
        QTest::newRow("below the range") << "-32769" << outOfRange.arg("-32769");
        QTest::newRow("very long number")
            << "99999999999999999999999" << outOfRange.arg("99999999999999999999999");
        QTest::newRow("long text cut") << QString(60, 'x') << notNumber.arg(QString(40, 'x') + "…");
        // Cut at a whole character: half an emoji would show as a broken glyph.
        QTest::newRow("emoji at the cut")
            << QString(39, 'x') + "😀yyy" << notNumber.arg(QString(39, 'x') + "…");
        QTest::newRow("emoji sequence at the cut")
            << QString(35, 'x') + "👩‍👩‍👧yyy" << notNumber.arg(QString(35, 'x') + "…");
        QTest::newRow("emoji before the cut")
            << QString(38, 'x') + "😀yyy" << notNumber.arg(QString(38, 'x') + "😀…");
        QTest::newRow("accent at the cut")
            << QString(39, 'x') + "e\u0301yyy" << notNumber.arg(QString(39, 'x') + "…");
        // A pasted newline must not break the sentence over two lines.
        QTest::newRow("pasted newline") << "4\n5" << notNumber.arg("4\\n5");
        QTest::newRow("tab and escape inside") << "4\t\x1b[2J" << notNumber.arg("4\\t\\u001b[2J");
        QTest::newRow("direction override") << "4\u202E5" << notNumber.arg("4\\u202e5");
        // Half of a surrogate pair, as a broken paste leaves it, shows as the replacement mark.
        QTest::newRow("lone surrogate")
            << "4" + QString(QChar(0xD800)) + "5" << notNumber.arg("4\uFFFD5");
        QTest::newRow("shown newlines count as two characters")
            << "x" + QString(30, '\n') + "x"
            << notNumber.arg("x" + QString("\\n").repeated(19) + "…");
    }
    void shouldRefuseEverythingElseQuotingIt() {
        QFETCH(QString, text);
        try {
            toPortNumber(text);
            QFAIL("a text that is no port number was accepted");
        } catch (const Failure& failure) {
            QTEST(failure.sentence(), "sentence");
        }
    }
};

QTEST_GUILESS_MAIN(PortNumberTextTest)
#include "tst_port_number_text.moc"
