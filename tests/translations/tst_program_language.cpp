#include <QProcess>
#include <QtTest>

// The real program, started as a desktop session starts it: its language comes from the
// environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), Qt's own texts follow the same choice.
class ProgramLanguageTest : public QObject {
    Q_OBJECT

private:
    static QString helpUnder(const QStringList& settings) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            environment.remove(QLatin1String(name));
        for (const QString& setting : settings)
            environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(TESSADRIVE_VIRTUAL_ROBOT), {QStringLiteral("--help")});
        if (!program.waitForFinished(20000)) {
            program.kill();
            program.waitForFinished();
            return {};
        }
        return QString::fromUtf8(program.readAllStandardOutput());
    }

private slots:
    void shouldFollowTheLanguageOfTheSession_data() {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("usage");       // Qt's own word
        QTest::addColumn<QString>("description"); // the program's
        const QString english = QStringLiteral("Tessadrive's virtual robot: try the panel");
        const QString german = QStringLiteral("Der virtuelle Roboter von Tessadrive:");
        QTest::newRow("German") << QStringList{"LANG=de_DE.UTF-8"} << "Aufruf:" << german;
        QTest::newRow("LANGUAGE over LANG")
            << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=de"} << "Aufruf:" << german;
        QTest::newRow("second choice")
            << QStringList{"LANG=sv_SE.UTF-8", "LANGUAGE=sv:de"} << "Aufruf:" << german;
        QTest::newRow("Brazilian Portuguese")
            << QStringList{"LANG=pt_BR.UTF-8"} << "Uso:"
            << "O robô virtual do Tessadrive: experimente o painel";
        QTest::newRow("Russian") << QStringList{"LANG=ru_RU.UTF-8"} << "Использование:"
                                 << "Виртуальный робот Tessadrive: попробуйте панель";
        // Without a catalogue of the program's, Qt's texts stay English too.
        QTest::newRow("Japanese") << QStringList{"LANG=ja_JP.UTF-8"} << "Usage:" << english;
        QTest::newRow("C ignores LANGUAGE")
            << QStringList{"LANG=C", "LANGUAGE=de"} << "Usage:" << english;
        QTest::newRow("messages in C")
            << QStringList{"LANG=fr_FR.UTF-8", "LC_MESSAGES=C"} << "Usage:" << english;
        QTest::newRow("English") << QStringList{"LANG=en_US.UTF-8"} << "Usage:" << english;
    }
    void shouldFollowTheLanguageOfTheSession() {
        QFETCH(QStringList, settings);
        QFETCH(QString, usage);
        QFETCH(QString, description);
        const QStringList lines = helpUnder(settings).split(u'\n');
        QVERIFY2(lines.size() > 2, qPrintable(lines.join(u'\n')));
        QVERIFY2(lines[0].startsWith(usage + u' '), qPrintable(lines[0]));
        QVERIFY2(lines[1].startsWith(description), qPrintable(lines[1]));
    }

    // English is the program's own text: every English locale prints what C prints.
    void shouldSayEverythingInEnglishAsUnderC() {
        const QString underC = helpUnder({QStringLiteral("LANG=C")});
        QVERIFY(!underC.isEmpty());
        for (const char* locale : {"POSIX", "en_US.UTF-8", "en_GB.UTF-8", "C.UTF-8"})
            QCOMPARE(helpUnder({QStringLiteral("LANG=") + QLatin1String(locale)}), underC);
    }
};

QTEST_APPLESS_MAIN(ProgramLanguageTest)
#include "tst_program_language.moc"
