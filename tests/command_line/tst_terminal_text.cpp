#include "command_line/terminal_text.h"

#include <QTest>

using namespace tessadrive;

class TerminalTextTest : public QObject {
    Q_OBJECT

private slots:
    void shouldBreakLongLinesAtSpaces_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("wrapped");
        QTest::newRow("short lines stay") << "Usage: x\n\nOne line.\n"
                                          << 14 << "Usage: x\n\nOne line.\n";
        QTest::newRow("a paragraph")
            << "one two three four five six" << 14 << "one two three\nfour five six";
        QTest::newRow("exactly the width")
            << "one two three fourteen" << 13 << "one two three\nfourteen";
        QTest::newRow("under the option's text")
            << "  -h, --help  Show this text and more" << 30
            << "  -h, --help  Show this text\n              and more";
        QTest::newRow("a wide gap is no column") << "  -h, --help  Show this text and more" << 20
                                                 << "  -h, --help Show\n  this text and more";
        QTest::newRow("under its first letter")
            << "  one two three four five" << 14 << "  one two\n  three four\n  five";
        QTest::newRow("a no-break space holds")
            << QStringLiteral("lire 9600\u00a0bit/s maintenant") << 14
            << QStringLiteral("lire\n9600\u00a0bit/s\nmaintenant");
        QTest::newRow("a word wider than the line")
            << "see /run/user/1000/tessadrive/ports now" << 14
            << "see\n/run/user/1000/tessadrive/ports\nnow";
    }
    void shouldBreakLongLinesAtSpaces() {
        QFETCH(QString, text);
        QFETCH(int, columns);
        QTEST(wrappedForTerminal(text, columns), "wrapped");
    }
};

QTEST_APPLESS_MAIN(TerminalTextTest)
#include "tst_terminal_text.moc"
