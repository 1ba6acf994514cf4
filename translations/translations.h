#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

namespace tessadrive {

// The catalogues of one language for the whole program: its own texts (built in) and Qt's
// (qtbase, qtserialport, from Qt's translations folder). The language is the first of the
// locale's languages that the program speaks; Qt's catalogues follow that choice, so a language
// the program does not speak stays English throughout, Qt's menus and buttons included. Under the
// C locale nothing is loaded. Installed while this object lives; made before the first window.
class Translations {
public:
    explicit Translations(const QLocale& locale = QLocale::system());

    // The language chosen, such as "de" or "pt_BR"; empty for English.
    QString language() const { return language_; }

private:
    // Each translator takes itself out of the application when it goes.
    QString language_;
    QTranslator program_;
    QTranslator qtBase_;
    QTranslator qtSerialPort_;
};

} // namespace tessadrive
