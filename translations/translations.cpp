/*
 * Loads the program's own catalogue first; if that fails, nothing is installed and the language
 * stays empty.
 */
#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace tessadrive {

Translations::Translations(const QLocale& locale) {
    // LANGUAGE counts only for a real locale, as with gettext: LANG=C means untranslated.
    if (locale.language() == QLocale::C)
        return;
    if (!program_.load(locale, QStringLiteral("tessadrive"), QStringLiteral("_"),
                       QStringLiteral(":/i18n")))
        return;
    // Taken from the loaded catalogue, not the locale: if de_AT finds a catalogue marked de, the
    // file sought below is qtbase_de.
    language_ = program_.language();
    QCoreApplication::installTranslator(&program_);

    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Each Qt catalogue is optional: a missing one leaves the others installed.
    if (qtBase_.load(QStringLiteral("qtbase_") + language_, qtFolder))
        QCoreApplication::installTranslator(&qtBase_);
    if (qtSerialPort_.load(QStringLiteral("qtserialport_") + language_, qtFolder))
        QCoreApplication::installTranslator(&qtSerialPort_);
}

} // namespace tessadrive
