#include "link/failure.h"
#include "link/line_settings.h"

#include <QTest>

using tessadrive::Failure;
using tessadrive::LineSettings;

class LineSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void shouldParseEveryValidForm_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint32>("baudRate");
        QTest::addColumn<QSerialPort::Parity>("parity");
        QTest::addColumn<QSerialPort::DataBits>("dataBits");
        QTest::addColumn<QSerialPort::StopBits>("stopBits");
        QTest::addColumn<QString>("canonical");

        QTest::newRow("the panel's") << "9600,N,8,1" << 9600u << QSerialPort::NoParity
                                     << QSerialPort::Data8 << QSerialPort::OneStop << "9600,N,8,1";
        QTest::newRow("even 7 2") << "115200,E,7,2" << 115200u << QSerialPort::EvenParity
                                  << QSerialPort::Data7 << QSerialPort::TwoStop << "115200,E,7,2";
        QTest::newRow("odd 5 1.5")
            << "300,O,5,1.5" << 300u << QSerialPort::OddParity << QSerialPort::Data5
            << QSerialPort::OneAndHalfStop << "300,O,5,1.5";
        QTest::newRow("mark 6") << "1200,M,6,1" << 1200u << QSerialPort::MarkParity
                                << QSerialPort::Data6 << QSerialPort::OneStop << "1200,M,6,1";
        QTest::newRow("lower case, blanks")
            << " 4800 , s , 8 , 1 " << 4800u << QSerialPort::SpaceParity << QSerialPort::Data8
            << QSerialPort::OneStop << "4800,S,8,1";
        QTest::newRow("odd speed") << "250000,N,8,1" << 250000u << QSerialPort::NoParity
                                   << QSerialPort::Data8 << QSerialPort::OneStop << "250000,N,8,1";
    }
    void shouldParseEveryValidForm() {
        QFETCH(QString, text);
        const LineSettings settings = LineSettings::parse(text);
        QTEST(settings.baudRate, "baudRate");
        QTEST(settings.parity, "parity");
        QTEST(settings.dataBits, "dataBits");
        QTEST(settings.stopBits, "stopBits");
        QTEST(settings.toString(), "canonical");
        QCOMPARE(LineSettings::parse(settings.toString()), settings);
    }

    void shouldRefuseWithASentenceThatQuotesTheText_data() {
        QTest::addColumn<QString>("text");
        // After the rows with a wrong number of fields, each row spoils a single field, so the
        // reason shows which check refused the text.
        QTest::addColumn<QString>("reason");
        QTest::newRow("empty") << ""
                               << "four fields";
        QTest::newRow("three fields") << "9600,N,8"
                                      << "four fields";
        QTest::newRow("five fields") << "9600,N,8,1,1"
                                     << "four fields";
        QTest::newRow("zero speed") << "0,N,8,1"
                                    << "speed \"0\"";
        QTest::newRow("negative speed") << "-9600,N,8,1"
                                        << "speed \"-9600\"";
        QTest::newRow("fractional speed") << "9600.5,N,8,1"
                                          << "speed \"9600.5\"";
        // This does not fit the 32-bit speed, whose maximum is 2147483647, and must be refused
        // rather than cut down to some other number.
        QTest::newRow("huge speed") << "99999999999,N,8,1"
                                    << "speed \"99999999999\"";
        QTest::newRow("no speed") << ",N,8,1"
                                  << "speed \"\"";
        QTest::newRow("parity word") << "9600,None,8,1"
                                     << "parity \"None\"";
        QTest::newRow("parity X") << "9600,X,8,1"
                                  << "parity \"X\"";
        QTest::newRow("4 data bits") << "9600,N,4,1"
                                     << "data bits \"4\"";
        QTest::newRow("9 data bits") << "9600,N,9,1"
                                     << "data bits \"9\"";
        QTest::newRow("3 stop bits") << "9600,N,8,3"
                                     << "stop bits \"3\"";
        QTest::newRow("0 stop bits") << "9600,N,8,0"
                                     << "stop bits \"0\"";
    }
    void shouldRefuseWithASentenceThatQuotesTheText() {
        QFETCH(QString, text);
        QFETCH(QString, reason);
        try {
            LineSettings::parse(text);
            // Reached only if parse() did not throw. QFAIL records the failure and leaves the
            // test, so the handler below does not run.
            QFAIL("parse() accepted an invalid text");
        } catch (const Failure& failure) {
            // The quote marks belong to the search: the full input has to stand between them, even
            // when the reason quotes just one field of it.
            QVERIFY2(failure.sentence().contains(u'"' + text + u'"'),
                     qPrintable(failure.sentence()));
            QVERIFY2(failure.sentence().contains(reason), qPrintable(failure.sentence()));
        }
    }
};

QTEST_GUILESS_MAIN(LineSettingsTest)
#include "tst_line_settings.moc"
