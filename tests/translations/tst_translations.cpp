#include "link/port_numbering.h"
#include "support/form1_layout.h"
#include "support/pseudo_terminal.h"
#include "support/shown_form1.h"
#include "translations/translations.h"

#include <QApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSerialPort>
#include <QStyleOptionButton>
#include <QtTest>
#include <memory>

using namespace tessadrive;

namespace {

// The window's captions in each language, in the order of `captionedControls`.
const char* const captionedControls[] = {"Label2",   "Label1",   "Command1", "Command2", "Command3",
                                         "Command4", "Command5", "Command6", "Command7"};
struct Captions {
    const char* locale;
    const char* texts[9];
};
const Captions english{"C",
                       {"Molvane Tessadrive", "Port No.", "Open", "Close", "Forward", "Backward",
                        "Left", "Right", "Stop"}};
const Captions translated[] = {
    {"de_DE",
     {"Molvane Tessadrive", "Port-Nr.", "Öffnen", "Trennen", "Vorwärts", "Rückwärts", "Links",
      "Rechts", "Stopp"}},
    {"fr_FR",
     {"Molvane Tessadrive", "N° port", "Ouvrir", "Fermer", "Avancer", "Reculer", "Gauche", "Droite",
      "Arrêt"}},
    {"es_ES",
     {"Molvane Tessadrive", "Puerto", "Abrir", "Cerrar", "Adelante", "Atrás", "Izquierda",
      "Derecha", "Parar"}},
    {"it_IT",
     {"Molvane Tessadrive", "Porta", "Apri", "Chiudi", "Avanti", "Indietro", "Sinistra", "Destra",
      "Stop"}},
    {"pt_BR",
     {"Molvane Tessadrive", "Porta", "Abrir", "Fechar", "Avançar", "Recuar", "Esquerda", "Direita",
      "Parar"}},
    {"nl_NL",
     {"Molvane Tessadrive", "Poortnr.", "Openen", "Sluiten", "Vooruit", "Achteruit", "Links",
      "Rechts", "Stop"}},
    {"pl_PL",
     {"Molvane Tessadrive", "Port", "Otwórz", "Zamknij", "Naprzód", "Wstecz", "W lewo", "W prawo",
      "Stop"}},
    {"ru_RU",
     {"Molvane Tessadrive", "Порт", "Пуск", "Закрыть", "Вперёд", "Назад", "Влево", "Вправо",
      "Стоп"}},
};

QStringList captionsOf(const Captions& captions) {
    QStringList texts;
    for (const char* text : captions.texts)
        texts << QString::fromUtf8(text);
    return texts;
}

// The room a control's text has without being clipped: a button's label area as its style lays
// it out; a label's contents, up to the control beside it on its row ("Port No." stands left of
// the box, whose place overlaps the label's), so that the text does not run into it.
int roomForText(const QWidget* control) {
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        if (button->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        return button->style()
            ->subElementRect(QStyle::SE_PushButtonContents, &option, button)
            .width();
    }
    const auto* label = qobject_cast<const QLabel*>(control);
    int room = label->contentsRect().width() - 2 * label->margin();
    for (const QWidget* other : label->parentWidget()->findChildren<QWidget*>()) {
        const QRect place = other->geometry();
        if (other != label && place.x() > label->x() && place.top() < label->geometry().bottom() &&
            place.bottom() > label->y())
            room = std::min(room, place.x() - label->x() - 1);
    }
    return room;
}

QString textOf(const QWidget* control) {
    if (const auto* button = qobject_cast<const QPushButton*>(control))
        return button->text();
    return qobject_cast<const QLabel*>(control)->text();
}

} // namespace

// The panel in each language it ships, and in English wherever it has no catalogue.
class TranslationsTest : public QObject {
    Q_OBJECT

private:
    // The language of `locale` installed, numbers in its format, and the window made after.
    void showPanelIn(const QString& locale) {
        QLocale::setDefault(locale == u"C" ? QLocale::system() : QLocale(locale));
        translations_ = std::make_unique<Translations>(QLocale(locale));
        panel_ = std::make_unique<testing::ShownForm1>();
        QVERIFY(QTest::qWaitForWindowExposed(&panel_->form));
    }

    // Types `text` into the box, clicks Open and returns what the panel said.
    QString sentenceAfterOpenWith(const QString& text) {
        panel_->form.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(text);
        const qsizetype reports = panel_->catcher.texts.size();
        panel_->button(1)->click();
        if (panel_->catcher.texts.size() != reports + 1)
            return {};
        return panel_->catcher.texts.last();
    }

    std::unique_ptr<Translations> translations_;
    std::unique_ptr<testing::ShownForm1> panel_;
    QFont defaultFont_;

private slots:
    void initTestCase() { defaultFont_ = QApplication::font(); }
    void cleanup() {
        panel_.reset();
        translations_.reset();
        QLocale::setDefault(QLocale::system());
        QApplication::setFont(defaultFont_);
    }

    void shouldSpeakTheLanguageOfTheLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("captions");
        for (const Captions& captions : translated) {
            const QString locale = QString::fromLatin1(captions.locale);
            QTest::newRow(captions.locale)
                << locale << (locale == u"pt_BR" ? locale : locale.left(2)) << captionsOf(captions);
        }
        // No catalogue: English throughout, never a mix.
        for (const char* locale : {"C", "en_US", "en_GB", "sv_SE", "ja_JP", "pt_PT"})
            QTest::newRow(locale) << QString::fromLatin1(locale) << QString()
                                  << captionsOf(english);
    }
    void shouldSpeakTheLanguageOfTheLocale() {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QFETCH(QStringList, captions);
        showPanelIn(locale);
        QCOMPARE(translations_->language(), language);
        QStringList shown;
        for (const char* name : captionedControls)
            shown << textOf(panel_->control(name));
        QCOMPARE(shown, captions);
        QCOMPARE(panel_->form.windowTitle(), "Tessadrive");
    }

    // The three failures users meet most, in the language of the window: the quoted text, the
    // list of ports and the device stand in them as they are, the limits of the range are written
    // in the language's digits, and the advice names the button by the caption it has.
    void shouldSayFailuresInTheLanguageOfTheWindow_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("openCaption");
        for (const Captions& captions : translated)
            QTest::newRow(captions.locale)
                << QString::fromLatin1(captions.locale) << QString::fromUtf8(captions.texts[2]);
    }
    void shouldSayFailuresInTheLanguageOfTheWindow() {
        QFETCH(QString, locale);
        QFETCH(QString, openCaption);
        testing::PseudoTerminal line;
        showPanelIn(locale);
        const int number = panel_->typePortOf(line.device());
        QVERIFY(number > 0);

        const QString notANumber = sentenceAfterOpenWith(QStringLiteral("COM4"));
        QVERIFY2(notANumber.contains(u"COM4") && !notANumber.contains(u"is not a port number"),
                 qPrintable(notANumber));

        const QString outOfRange = sentenceAfterOpenWith(QStringLiteral("40000"));
        QVERIFY2(outOfRange.contains(QLocale(locale).toString(-32768)) &&
                     outOfRange.contains(QLocale(locale).toString(32767)),
                 qPrintable(outOfRange));

        const QString noSuchPort = sentenceAfterOpenWith(QString::number(number + 1));
        QVERIFY2(noSuchPort.contains(line.device()) && !noSuchPort.startsWith(u"There is no"),
                 qPrintable(noSuchPort));

        QSerialPort other(line.device());
        QVERIFY(other.open(QIODevice::WriteOnly));
        const QString inUse = sentenceAfterOpenWith(QString::number(number));
        QVERIFY2(inUse.contains(line.device()) && inUse.contains(openCaption) &&
                     !inUse.contains(u"in use"),
                 qPrintable(inUse));
        QVERIFY(panel_->button(1)->isEnabled());
    }

    // Under C and English every text is exactly the English one, the digits of the range
    // included.
    void shouldSayFailuresInEnglishWithoutACatalogue_data() {
        QTest::addColumn<QString>("locale");
        QTest::newRow("C") << "C";
        QTest::newRow("en_US") << "en_US";
    }
    void shouldSayFailuresInEnglishWithoutACatalogue() {
        QFETCH(QString, locale);
        testing::PseudoTerminal line;
        showPanelIn(locale);
        const int number = panel_->typePortOf(line.device());
        QCOMPARE(sentenceAfterOpenWith(QStringLiteral("COM4")),
                 "\"COM4\" is not a port number: type a whole number, such as 4.");
        QCOMPARE(sentenceAfterOpenWith(QStringLiteral("40000")),
                 "\"40000\" is out of range: a port number lies between -32,768 and 32,767.");
        const QString ports = PortNumbering::scan().listText();
        QVERIFY(ports.endsWith(
            QStringLiteral("%1 %2 (virtual port robot)").arg(number).arg(line.device())));
        QCOMPARE(sentenceAfterOpenWith(QString::number(number + 1)),
                 QStringLiteral("There is no port %1. The serial ports on this computer are: %2.")
                     .arg(number + 1)
                     .arg(ports));
    }

    // Each caption fits its control at the control's font, in every language (a row per language
    // and control), at Qt's default font and at the 11 pt that many desktops set; where a word
    // would not fit, the catalogue holds the shorter established term.
    void shouldFitEveryCaptionIntoItsControl_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("desktopPoints"); // 0: Qt's default font
        QList<const Captions*> all{&english};
        for (const Captions& captions : translated)
            all << &captions;
        for (const int points : {0, 11}) {
            for (const Captions* captions : all) {
                for (const char* name : captionedControls)
                    QTest::addRow("%s %s %s", captions->locale, name,
                                  points == 0 ? "default font" : "11 pt")
                        << QString::fromLatin1(captions->locale) << QString::fromLatin1(name)
                        << points;
            }
        }
    }
    void shouldFitEveryCaptionIntoItsControl() {
        QFETCH(QString, locale);
        QFETCH(QString, name);
        QFETCH(int, desktopPoints);
        if (desktopPoints > 0) {
            QFont desktop = QApplication::font();
            desktop.setPointSize(desktopPoints);
            QApplication::setFont(desktop);
        }
        showPanelIn(locale);
        const QWidget* shown = panel_->control(name);
        QCOMPARE(shown->geometry(), testing::placeOf(qPrintable(name)));
        const QFontMetrics metrics(shown->font());
        const QString text = textOf(shown);
        const int room = roomForText(shown);
        QVERIFY2(metrics.horizontalAdvance(text) <= room,
                 qPrintable(QStringLiteral("\"%1\" is %2 pixels wide in %3 %4 pt, the room is %5")
                                .arg(text)
                                .arg(metrics.horizontalAdvance(text))
                                .arg(QFontInfo(shown->font()).family())
                                .arg(shown->font().pointSizeF())
                                .arg(room)));
        QVERIFY(metrics.height() <= shown->height());
    }

    // Qt's own texts (here the box's context menu) follow the program's language, from Qt's
    // installed catalogues; without a catalogue of the program's they stay English too.
    void shouldTranslateQtsOwnTexts_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("translated");
        QTest::newRow("de_DE") << "de_DE" << true;
        QTest::newRow("fr_FR") << "fr_FR" << true;
        QTest::newRow("ru_RU") << "ru_RU" << true;
        // Qt has a catalogue for Japanese, the program has none.
        QTest::newRow("ja_JP") << "ja_JP" << false;
        QTest::newRow("C") << "C" << false;
    }
    void shouldTranslateQtsOwnTexts() {
        QFETCH(QString, locale);
        QFETCH(bool, translated);
        const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        const QString language = QLocale(locale).name().left(2);
        if (locale != u"C" && !QFile::exists(qtFolder + "/qtbase_" + language + ".qm")) {
            const char* missing =
                "Qt's catalogues are not installed (Debian: qt6-translations-l10n)";
            // The dependencies script installs them: in CI their absence is a fault.
            if (qgetenv("CI") == "true")
                QFAIL(missing);
            QSKIP(missing);
        }
        showPanelIn(locale);
        auto* box = panel_->form.findChild<QLineEdit*>(QStringLiteral("Text1"));
        const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
        const QString selectAll = menu->actions().constLast()->text();
        QCOMPARE(selectAll.startsWith(u"Select All"), !translated);
    }
};

QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
