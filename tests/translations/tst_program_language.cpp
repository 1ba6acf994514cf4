#include <QProcess>
#include <QtTest>

// The real programs, started as a desktop session starts them: their language comes from the
// environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), Qt's own texts follow the same choice.
class ProgramLanguageTest : public QObject {
    Q_OBJECT

private:
    static QString helpUnder(const QString& program, const QStringList& settings) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Clears what the caller's own session sets; an inherited LC_ALL, for example, would
        // override the LANG a row asks for.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            environment.remove(QLatin1String(name));
        // Cuts at the first equals sign: "LANGUAGE=sv:de" sets LANGUAGE to "sv:de".
        for (const QString& setting : settings)
            environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program, {QStringLiteral("--help")});
        // False after 20 seconds or when the program can't start. The second wait lets the killed
        // process end before its QProcess is destroyed.
        if (!process.waitForFinished(20000)) {
            process.kill();
            process.waitForFinished();
            return {};
        }
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // Adds the same eight environments for one program, each with the expected start of its help.
    // The row name joins both, as in "panel, German".
    static void addRows(const char* name, const QString& program, const QString& english,
                        const QString& german, const QString& portuguese) {
        const auto row = [&](const char* what, const QStringList& settings, const QString& start) {
            // The values must follow the order of the columns: program, settings, start.
            QTest::addRow("%s, %s", name, what) << program << settings << start;
        };
        row("German", {"LANG=de_DE.UTF-8"}, german);
        row("LANGUAGE over LANG", {"LANG=en_US.UTF-8", "LANGUAGE=de"}, german);
        // LANGUAGE is a list by preference: Swedish is expected to be passed over and German
        // taken, not English.
        row("second choice", {"LANG=sv_SE.UTF-8", "LANGUAGE=sv:de"}, german);
        row("Brazilian Portuguese", {"LANG=pt_BR.UTF-8"}, portuguese);
        row("Japanese, not spoken", {"LANG=ja_JP.UTF-8"}, english);
        // With the C locale the LANGUAGE list doesn't count, so the German wish has no effect.
        row("C ignores LANGUAGE", {"LANG=C", "LANGUAGE=de"}, english);
        // LC_MESSAGES outranks LANG for texts, so the French LANG must not show.
        row("messages in C", {"LANG=fr_FR.UTF-8", "LC_MESSAGES=C"}, english);
        row("English", {"LANG=en_US.UTF-8"}, english);
    }

private slots:
    void shouldFollowTheLanguageOfTheSession_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("start"); // the help's first two lines, in part
        addRows("virtual robot", QStringLiteral(TESSADRIVE_VIRTUAL_ROBOT),
                "Usage: %1 [--headless | --help | --version]\n\nTessadrive's virtual robot:",
                "Aufruf: %1 [--headless | --help | --version]\n\nDer virtuelle Roboter von",
                "Uso: %1 [--headless | --help | --version]\n\nO robô virtual do Tessadrive:");
        addRows("panel", QStringLiteral(TESSADRIVE_PROGRAM),
                "Usage: %1 [--list-ports | --help | --version]\n\nDrives a robot",
                "Aufruf: %1 [--list-ports | --help | --version]\n\nSteuert einen Roboter",
                "Uso: %1 [--list-ports | --help | --version]\n\nConduz um robô");
    }
    void shouldFollowTheLanguageOfTheSession() {
        QFETCH(QString, program);
        QFETCH(QStringList, settings);
        QFETCH(QString, start);
        const QString help = helpUnder(program, settings);
        // Named as a user types it, not by the path it was started by.
        QVERIFY2(help.startsWith(start.arg(program.section(u'/', -1))), qPrintable(help.left(200)));
    }

    // A terminal has 80 columns, whatever the language; a translation comes in whole paragraphs.
    void shouldFitEightyColumns_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("language");
        for (const char* language : {"C", "de", "es", "fr", "it", "nl", "pl", "pt_BR", "ru"}) {
            QTest::addRow("panel, %s", language)
                << QStringLiteral(TESSADRIVE_PROGRAM) << QString::fromLatin1(language);
            QTest::addRow("virtual robot, %s", language)
                << QStringLiteral(TESSADRIVE_VIRTUAL_ROBOT) << QString::fromLatin1(language);
        }
    }
    void shouldFitEightyColumns() {
        QFETCH(QString, program);
        QFETCH(QString, language);
        const QString help = helpUnder(program, {QStringLiteral("LANG=%1.UTF-8").arg(language)});
        if (language != u"C")
            QVERIFY2(help != helpUnder(program, {QStringLiteral("LANG=C")}),
                     "the help is not translated");
        const QStringList lines = help.split(u'\n');
        QVERIFY(lines.size() > 10);
        for (const QString& line : lines)
            QVERIFY2(line.size() <= 80,
                     qPrintable(QStringLiteral("%1 columns: %2").arg(line.size()).arg(line)));
    }

    void shouldLeaveNoEnglishInTheHelp_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language :
             QString::fromUtf8(TESSADRIVE_LANGUAGES).split(u',', Qt::SkipEmptyParts))
            QTest::newRow(qPrintable(language)) << language;
    }
    // Qt's part of the robot's help included, whatever Qt's own catalogue for the language
    // lacks; and both programs say "Usage" with the same word.
    void shouldLeaveNoEnglishInTheHelp() {
        QFETCH(QString, language);
        const QStringList settings{QStringLiteral("LANG=%1.UTF-8").arg(language)};
        const QString robot = helpUnder(QStringLiteral(TESSADRIVE_VIRTUAL_ROBOT), settings);
        const QString panel = helpUnder(QStringLiteral(TESSADRIVE_PROGRAM), settings);
        QVERIFY(!robot.isEmpty() && !panel.isEmpty());
        for (const char* english : {"Usage", "Options:", "Displays help", "Displays version",
                                    "Show this text", "Show the version"}) {
            QVERIFY2(!robot.contains(QLatin1String(english)), qPrintable(robot));
            QVERIFY2(!panel.contains(QLatin1String(english)), qPrintable(panel));
        }
        const auto usage = [](const QString& help) { return help.section(u':', 0, 0); };
        QCOMPARE(usage(robot), usage(panel));
    }

    // English is the programs' own text: every English locale prints what C prints.
    void shouldSayEverythingInEnglishAsUnderC_data() {
        QTest::addColumn<QString>("program");
        QTest::newRow("virtual robot") << QStringLiteral(TESSADRIVE_VIRTUAL_ROBOT);
        QTest::newRow("panel") << QStringLiteral(TESSADRIVE_PROGRAM);
    }
    void shouldSayEverythingInEnglishAsUnderC() {
        QFETCH(QString, program);
        const QString underC = helpUnder(program, {QStringLiteral("LANG=C")});
        // Without this, a program that never ran would pass: its empty outputs would all be equal.
        QVERIFY(!underC.isEmpty());
        for (const char* locale : {"POSIX", "en_US.UTF-8", "en_GB.UTF-8", "C.UTF-8"})
            QCOMPARE(helpUnder(program, {QStringLiteral("LANG=") + QLatin1String(locale)}), underC);
    }
};

// No application object is created; the blocking waits of QProcess work without an event loop.
QTEST_APPLESS_MAIN(ProgramLanguageTest)
#include "tst_program_language.moc"
