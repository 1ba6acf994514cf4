#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBoundaryFinder>
#include <QXmlStreamReader>
#include <QtTest>
#include <algorithm>

// The catalogues as shipped: every text of the code translated in every language, nothing left
// over from texts the code no longer has, and every translation carrying its text's placeholders.
class CataloguesTest : public QObject {
    Q_OBJECT

private:
    struct Message {
        QString context;
        QString source;
        QString translation;
        QString type;      // "unfinished", "vanished", "obsolete", or empty when done
        QStringList forms; // the translation, or its plural forms
    };

    // The text of a <translation>, or each of its <numerusform>s.
    static QStringList formsOf(QXmlStreamReader& xml) {
        QStringList forms;
        QString text;
        while (!xml.atEnd()) {
            const QXmlStreamReader::TokenType token = xml.readNext();
            if (token == QXmlStreamReader::StartElement && xml.name() == u"numerusform")
                forms << xml.readElementText();
            else if (token == QXmlStreamReader::Characters)
                text += xml.text();
            else if (token == QXmlStreamReader::EndElement && xml.name() == u"translation")
                break;
        }
        return forms.isEmpty() ? QStringList{text} : forms;
    }

    static QList<Message> messagesOf(const QString& path, QString* language = nullptr) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(path));
        QXmlStreamReader xml(&file);
        QList<Message> messages;
        QString context;
        Message message;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == u"TS" && language)
                *language = xml.attributes().value(QLatin1String("language")).toString();
            else if (xml.name() == u"name")
                context = xml.readElementText();
            else if (xml.name() == u"message")
                message = Message{context, {}, {}, {}, {}};
            else if (xml.name() == u"source")
                message.source = xml.readElementText();
            else if (xml.name() == u"translation") {
                message.type = xml.attributes().value(QLatin1String("type")).toString();
                message.forms = formsOf(xml);
                message.translation = message.forms.join(u'\n');
                messages.append(message);
            }
        }
        if (xml.hasError())
            qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
        return messages;
    }

    // Returns the distinct placeholder numbers of a text as sorted strings, so that word order and
    // repetition don't matter: "%2 on %1, %1" and "%L1: %2" both give 1 and 2. The L of a
    // localized number is matched but not captured.
    static QStringList placeholders(const QString& text) {
        static const QRegularExpression placeholder(QStringLiteral("%L?(\\d+)"));
        QStringList found;
        for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
            found << match.captured(1);
        found.sort();
        found.removeDuplicates();
        return found;
    }

    // New texts reach the code before their translations do; a developer's run lists them, CI
    // (TESSADRIVE_REQUIRE_TRANSLATIONS=ON) fails on them.
    static void requireComplete(const QStringList& missing) {
        // No gaps: the calling test simply passes.
        if (missing.isEmpty())
            return;
        const QByteArray report = missing.join(u'\n').toUtf8();
        // Just the integer 1 turns gaps into a failure. An unset variable, or a value that is no
        // number, reads as 0 and leads to the skip.
        if (qEnvironmentVariableIntValue("TESSADRIVE_REQUIRE_TRANSLATIONS") == 1)
            QFAIL(report.constData());
        // QFAIL and QSKIP return from this helper alone, not from the test that called it, so
        // callers keep requireComplete as their last statement.
        QSKIP(report.constData());
    }

    // Empty parts are dropped, so a trailing or doubled comma adds no row: "de,,fr," gives de and
    // fr.
    static QStringList listed(const char* commaSeparated) {
        return QString::fromUtf8(commaSeparated).split(u',', Qt::SkipEmptyParts);
    }

    // A row for each of the files and each shipped language.
    static void addFileRows(const char* paths) {
        // Columns must exist before the rows, and each row streams its values in this order. Two
        // files and three languages make six rows.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("language");
        for (const QString& path : listed(paths)) {
            for (const QString& language : listed(TESSADRIVE_LANGUAGES))
                QTest::addRow("%s %s", qPrintable(QFileInfo(path).fileName()), qPrintable(language))
                    << path << language;
        }
    }

    // The lupdate project of update_translations: the files whose texts the catalogues hold.
    static void writeProject(const QString& project) {
        QProcess generate;
        generate.start(QStringLiteral(CMAKE_COMMAND),
                       {QStringLiteral("-DIN_FILE=" TESSADRIVE_LUPDATE_PROJECT),
                        QStringLiteral("-DOUT_FILE=") + project, QStringLiteral("-P"),
                        QStringLiteral(TESSADRIVE_LUPDATE_PROJECT_SCRIPT)});
        QVERIFY(generate.waitForFinished(60000));
        QVERIFY2(generate.exitCode() == 0, generate.readAllStandardError().constData());
    }

    // Where a line may break between the number from `start` to `end` and the end of the word
    // after it, that stretch with "|" at each such place; empty when it holds together. A number
    // that a comma or nothing follows has nothing to keep.
    static QString breaksAfter(const QString& text, qsizetype start, qsizetype end) {
        // QChar::isSpace counts the no-break spaces too: whether they break is the breaker's say.
        if (end == text.size() || !text[end].isSpace() || text[end] == u'\n')
            return {};
        ++end;
        while (end < text.size() && !text[end].isSpace() &&
               !QStringLiteral(",;:.)»”“\"").contains(text[end]))
            ++end;
        // A text such as "1,5 stop bits" stands inside a longer one; at the very start of a text
        // Qt's breaker would split "1,|5".
        const QString inSentence = QStringLiteral("x ") + text;
        const qsizetype offset = 2;
        QTextBoundaryFinder lines(QTextBoundaryFinder::Line, inSentence);
        lines.setPosition(static_cast<int>(start + offset));
        QString marked;
        qsizetype from = start;
        while (lines.toNextBoundary() != -1 && lines.position() - offset < end) {
            marked += text.mid(from, lines.position() - offset - from) + u'|';
            from = lines.position() - offset;
        }
        if (marked.isEmpty())
            return {};
        return u'"' + marked + text.mid(from, end - from) + u'"';
    }

    static QString described(const Message& message) {
        // Passing both values in one arg call replaces them in a single pass, so a %1 or %2 inside
        // the quoted text comes out as written.
        return QStringLiteral("%1: \"%2\"").arg(message.context, message.source.left(70));
    }

private slots:
    void shouldTranslateEveryTextOfTheCode_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : listed(TESSADRIVE_LANGUAGES))
            QTest::newRow(qPrintable(language)) << language;
    }
    // The same update the developers run, on a copy: whatever it would add or drop is missing.
    void shouldTranslateEveryTextOfTheCode() {
        QFETCH(QString, language);
        const QString shipped =
            QStringLiteral(TESSADRIVE_TRANSLATIONS_DIR "/tessadrive_%1.ts").arg(language);
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString copy = scratch.filePath(QFileInfo(shipped).fileName());
        QVERIFY(QFile::copy(shipped, copy));
        const QString project = scratch.filePath(QStringLiteral("project.json"));
        writeProject(project);
        if (QTest::currentTestFailed())
            return;

        QProcess update;
        update.start(QStringLiteral(TESSADRIVE_LUPDATE),
                     {QStringLiteral("-silent"), QStringLiteral("-locations"),
                      QStringLiteral("none"), QStringLiteral("-project"), project,
                      QStringLiteral("-ts"), copy});
        QVERIFY(update.waitForFinished(60000));
        QVERIFY2(update.exitCode() == 0, update.readAllStandardError().constData());

        QStringList untranslated;
        QStringList stale;
        for (const Message& message : messagesOf(copy)) {
            if (message.type == u"unfinished")
                untranslated << described(message);
            else if (!message.type.isEmpty())
                stale << described(message);
        }
        QStringList missing;
        if (!untranslated.isEmpty())
            missing << QStringLiteral("Not translated in %1 (run the update_translations target, "
                                      "then translate):\n  %2")
                           .arg(shipped, untranslated.join(QStringLiteral("\n  ")));
        if (!stale.isEmpty())
            missing << QStringLiteral("No longer in the code, still in %1 (run the "
                                      "update_translations target):\n  %2")
                           .arg(shipped, stale.join(QStringLiteral("\n  ")));
        requireComplete(missing);
    }

    void shouldKeepThePlaceholdersOfEveryText_data() { shouldTranslateEveryTextOfTheCode_data(); }
    // A translation that drops %2 loses the device from the sentence; one that adds %3 shows it.
    void shouldKeepThePlaceholdersOfEveryText() {
        QFETCH(QString, language);
        const QString shipped =
            QStringLiteral(TESSADRIVE_TRANSLATIONS_DIR "/tessadrive_%1.ts").arg(language);
        QString declared;
        QStringList wrong;
        for (const Message& message : messagesOf(shipped, &declared)) {
            // Not translated yet: the check of every text's translation tells those.
            if (!message.type.isEmpty())
                continue;
            if (placeholders(message.translation) != placeholders(message.source))
                wrong << described(message) + QStringLiteral(" -> \"") +
                             message.translation.left(70) + u'"';
            if (message.translation.trimmed().isEmpty())
                wrong << described(message) + QStringLiteral(" is empty");
        }
        QCOMPARE(declared, language);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }
    void shouldHoldWholeSentencesOnly_data() { shouldTranslateEveryTextOfTheCode_data(); }
    // A text that begins or ends with a space is a piece meant to be glued to another; where such
    // a piece stands, and in which case, differs from language to language.
    void shouldHoldWholeSentencesOnly() {
        QFETCH(QString, language);
        const QString shipped =
            QStringLiteral(TESSADRIVE_TRANSLATIONS_DIR "/tessadrive_%1.ts").arg(language);
        // A line of the terminal ends with its line break; a piece with a space.
        const auto glued = [](const QString& text) {
            const auto spacing = [](QChar c) { return c.isSpace() && c != u'\n'; };
            return !text.isEmpty() && (spacing(text.front()) || spacing(text.back()));
        };
        QStringList pieces;
        for (const Message& message : messagesOf(shipped)) {
            if (glued(message.source) || std::ranges::any_of(message.forms, glued))
                pieces << described(message) + QStringLiteral(" -> \"") +
                              message.translation.left(70) + u'"';
        }
        QVERIFY2(pieces.isEmpty(), qPrintable(pieces.join(u'\n')));
    }

    void shouldKeepNumbersWithTheirUnits_data() { shouldTranslateEveryTextOfTheCode_data(); }
    // Wherever the English text puts a number before its unit ("%1 bit/s", "1 stop bit", "%4 ms"),
    // the translation's number and the word after it stay on one line: "9600 / bit/s" and
    // "1 / Stoppbit" are split sentences, and "bit/ s" is a split unit. Texts laid out line by
    // line for the terminal are left as they are; the terminal breaks them by columns anyway.
    // French also keeps its quotes and its two-part punctuation with the words they belong to.
    void shouldKeepNumbersWithTheirUnits() {
        QFETCH(QString, language);
        const QString shipped =
            QStringLiteral(TESSADRIVE_TRANSLATIONS_DIR "/tessadrive_%1.ts").arg(language);
        static const QRegularExpression numberBeforeUnit(QStringLiteral(
            R"((%L?\d+|(?<![\w.,%])\d+(?:\.\d+)?)\s+(?:bit/s|ms|m|data bits?|stop bits?)\b)"));
        static const QRegularExpression frenchSpacing(QStringLiteral("« | [:;!?»]"));
        QStringList split;
        for (const Message& message : messagesOf(shipped)) {
            if (!message.type.isEmpty() || message.source.contains(u'\n'))
                continue;
            for (const QString& form : message.forms) {
                for (const QRegularExpressionMatch& unit :
                     numberBeforeUnit.globalMatch(message.source)) {
                    const QString number = unit.captured(1);
                    QString pattern = QRegularExpression::escape(number).replace(
                        QStringLiteral("\\."), QStringLiteral("[.,]"));
                    const QRegularExpression inTranslation(pattern + QStringLiteral("(?!\\d)"));
                    for (const QRegularExpressionMatch& found : inTranslation.globalMatch(form)) {
                        if (const QString breaks =
                                breaksAfter(form, found.capturedStart(), found.capturedEnd());
                            !breaks.isEmpty())
                            split << described(message) + QStringLiteral(" -> ") + breaks;
                    }
                }
                if (language == u"fr" && frenchSpacing.match(form).hasMatch())
                    split << described(message) + QStringLiteral(" -> \"") +
                                 frenchSpacing.match(form).captured() +
                                 QStringLiteral("\" with a space that breaks");
            }
        }
        QVERIFY2(split.isEmpty(), qPrintable(split.join(u'\n')));
    }

    void shouldNameEachControlByItsCaption_data() { shouldTranslateEveryTextOfTheCode_data(); }
    // "click Open", "the Port No. box", "send Stop": the translation names the control as its
    // caption reads in that language, also after a caption changed to fit its control.
    void shouldNameEachControlByItsCaption() {
        QFETCH(QString, language);
        const QString shipped =
            QStringLiteral(TESSADRIVE_TRANSLATIONS_DIR "/tessadrive_%1.ts").arg(language);
        const QList<Message> messages = messagesOf(shipped);
        const QStringList controls{QStringLiteral("Open"),    QStringLiteral("Close"),
                                   QStringLiteral("Forward"), QStringLiteral("Backward"),
                                   QStringLiteral("Left"),    QStringLiteral("Right"),
                                   QStringLiteral("Stop"),    QStringLiteral("Port No.")};
        QMap<QString, QString> captions;
        for (const Message& message : messages) {
            if (message.context == u"tessadrive::Form1" && controls.contains(message.source))
                captions.insert(message.source, message.translation);
        }
        QCOMPARE(captions.size(), controls.size());
        QStringList misnamed;
        for (const Message& message : messages) {
            // The captions themselves, and the drive commands, which are named like them.
            if (captions.value(message.source) == message.translation ||
                message.context == u"tessadrive::drive_command")
                continue;
            for (auto caption = captions.cbegin(); caption != captions.cend(); ++caption) {
                const QRegularExpression named(QStringLiteral("(?<![\\w-])%1(?!\\w)")
                                                   .arg(QRegularExpression::escape(caption.key())));
                if (named.match(message.source).hasMatch() &&
                    !message.translation.contains(caption.value()))
                    misnamed << described(message) +
                                    QStringLiteral(" does not say \"%1\"").arg(caption.value());
            }
        }
        QVERIFY2(misnamed.isEmpty(), qPrintable(misnamed.join(u'\n')));
    }

    void shouldKeepNumbersWithTheirUnitsInTheAppStreamFiles_data() {
        QTest::addColumn<QString>("path");
        for (const QString& path : listed(TESSADRIVE_METAINFO_FILES))
            QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
    }
    // A software centre wraps these paragraphs as it likes: "9600 bit/s" and "1 stop bit" stay
    // together in every language there too.
    void shouldKeepNumbersWithTheirUnitsInTheAppStreamFiles() {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        static const QRegularExpression numberThenWord(QStringLiteral(R"(\d[ \t\n]+\p{L}+)"));
        QStringList split;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::Characters)
                continue;
            for (const QRegularExpressionMatch& found : numberThenWord.globalMatch(xml.text()))
                split << found.captured().simplified();
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY2(split.isEmpty(), qPrintable(split.join(u'\n')));
    }

    // Raising the first letter of a translated text is how a piece is put at a sentence's start:
    // the code of the translated programs never does it.
    void shouldRaiseNoFirstLetterOfATranslatedText() {
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString project = scratch.filePath(QStringLiteral("project.json"));
        writeProject(project);
        if (QTest::currentTestFailed())
            return;
        QFile file(project);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonArray sources =
            QJsonDocument::fromJson(file.readAll()).object().value(u"sources").toArray();
        QVERIFY(sources.size() > 20);
        static const QRegularExpression raising(QStringLiteral(
            R"(\[0\]\s*=[^;]*\.toUpper\(\)|\.(front|first)\(\)\s*=[^;=]*\.toUpper\(\))"
            R"(|\.(left|first)\(1\)\.toUpper\(\)|toTitleCase|capitali[sz]e)"));
        QStringList found;
        for (const auto& source : sources) {
            QFile code(source.toString());
            QVERIFY2(code.open(QIODevice::ReadOnly), qPrintable(code.fileName()));
            const QStringList lines = QString::fromUtf8(code.readAll()).split(u'\n');
            for (qsizetype line = 0; line < lines.size(); ++line) {
                if (raising.match(lines[line]).hasMatch())
                    found << QStringLiteral("%1:%2: %3")
                                 .arg(code.fileName())
                                 .arg(line + 1)
                                 .arg(lines[line].trimmed());
            }
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    void shouldTranslateTheDesktopEntries_data() { addFileRows(TESSADRIVE_DESKTOP_ENTRIES); }
    // What a menu or a launcher shows, in the language's own key (Comment[de]=...).
    void shouldTranslateTheDesktopEntries() {
        QFETCH(QString, path);
        QFETCH(QString, language);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        QMap<QString, QString> values;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            const qsizetype equals = line.indexOf(u'=');
            if (equals > 0)
                values.insert(line.left(equals), line.mid(equals + 1));
        }
        QStringList missing;
        for (const QString& key : {QStringLiteral("GenericName"), QStringLiteral("Comment"),
                                   QStringLiteral("Keywords")}) {
            if (!values.contains(key))
                continue;
            const QString translated = values.value(QStringLiteral("%1[%2]").arg(key, language));
            if (translated.isEmpty())
                missing << QStringLiteral("%1 has no %2[%3]").arg(path, key, language);
        }
        requireComplete(missing);
    }

    void shouldTranslateTheAppStreamFiles_data() { addFileRows(TESSADRIVE_METAINFO_FILES); }
    // Every text a software centre shows (summary, paragraphs, list items, captions, keywords)
    // has its xml:lang twin in each language.
    void shouldTranslateTheAppStreamFiles() {
        QFETCH(QString, path);
        QFETCH(QString, language);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        const QStringList translatable{QStringLiteral("summary"), QStringLiteral("p"),
                                       QStringLiteral("li"), QStringLiteral("caption"),
                                       QStringLiteral("keyword")};
        // Counts per element name, not pairs of texts: three p elements without a language and two
        // in German are reported as 2 of 3.
        QMap<QString, int> english;
        QMap<QString, int> translated;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QString tag = xml.name().toString();
            if (!translatable.contains(tag))
                continue;
            const QString lang = xml.attributes().value(QLatin1String("xml:lang")).toString();
            // An element without xml:lang is the English original; those in languages other than
            // the row's are ignored.
            if (lang.isEmpty())
                ++english[tag];
            else if (lang == language)
                ++translated[tag];
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QStringList missing;
        for (auto it = english.cbegin(); it != english.cend(); ++it) {
            // A name with no translation at all reads as 0. Surplus translations are reported too,
            // because the counts must be equal.
            if (translated.value(it.key()) != it.value())
                missing << QStringLiteral("%1: %2 of %3 <%4> in %5")
                               .arg(path)
                               .arg(translated.value(it.key()))
                               .arg(it.value())
                               .arg(it.key(), language);
        }
        requireComplete(missing);
    }
};

QTEST_APPLESS_MAIN(CataloguesTest)
#include "tst_catalogues.moc"
