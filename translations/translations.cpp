#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace tessadrive {

namespace {

// The texts of Qt's command-line help that the virtual robot prints. Qt 6.4's catalogues lack
// some of them in French, Spanish, Italian and Polish, and word "Usage" otherwise than the panel
// does in Italian and Polish; the program's catalogue gives them all, as the panel's own help
// words them, and is asked before Qt's.
[[maybe_unused]] constexpr const char* qtHelpTexts[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "[options]"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Options:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays version information."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'."),
};

} // namespace

Translations::Translations(const QLocale& locale) {
    // LANGUAGE counts only for a real locale, as with gettext: LANG=C means untranslated.
    if (locale.language() == QLocale::C)
        return;
    if (!program_.load(locale, QStringLiteral("tessadrive"), QStringLiteral("_"),
                       QStringLiteral(":/i18n")))
        return;
    language_ = program_.language();

    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (qtBase_.load(QStringLiteral("qtbase_") + language_, qtFolder))
        QCoreApplication::installTranslator(&qtBase_);
    if (qtSerialPort_.load(QStringLiteral("qtserialport_") + language_, qtFolder))
        QCoreApplication::installTranslator(&qtSerialPort_);
    // Installed last, so asked first: its word for one of Qt's texts stands over Qt's.
    QCoreApplication::installTranslator(&program_);
}

} // namespace tessadrive
