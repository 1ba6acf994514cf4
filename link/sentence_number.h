#pragma once

#include <QLocale>
#include <QString>

namespace tessadrive {

// A number inside a sentence, in the user's format ("1.000" in German, "1 000" in French); under
// the C locale the bare digits, as the program has always written them there. Port numbers,
// speeds and device paths are not such numbers: they stand as the user types them.
inline QString sentenceNumber(qint64 value) {
    const QLocale locale;
    if (locale.language() == QLocale::C)
        return QString::number(value);
    return locale.toString(value);
}

} // namespace tessadrive
