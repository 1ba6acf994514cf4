#include "port_number_text.h"

#include "link/failure.h"
#include "shown_text/shown_text.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <limits>

namespace tessadrive {

namespace {

constexpr qsizetype longestQuote = 40;

// What the user typed, in the quotation marks of the user's language.
QString quoted(const QString& text) {
    //: The user's text, quoted inside a sentence.
    return QCoreApplication::translate("tessadrive::port_number_text", "\"%1\"")
        .arg(shownExcerpt(text, longestQuote));
}

// The limits are written grouped in every locale, the C locale included ("-32,768").
QString rangeLimit(qint16 limit) {
    QLocale locale;
    // The C locale omits group separators by default, so the option is cleared on this copy of the
    // locale.
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return locale.toString(limit);
}

} // namespace

qint16 toPortNumber(const QString& text) {
    const QString number = text.trimmed();
    if (number.isEmpty())
        throw Failure(
            QCoreApplication::translate("tessadrive::port_number_text",
                                        "The port number is missing: type the number of the port, "
                                        "such as 4, then click Open."));

    qsizetype at = 0;
    const bool negative = number[0] == u'-';
    if (negative || number[0] == u'+')
        ++at;
    const QStringView digits = QStringView(number).sliced(at);
    if (digits.isEmpty() ||
        !std::ranges::all_of(digits, [](QChar c) { return c >= u'0' && c <= u'9'; }))
        throw Failure(
            QCoreApplication::translate("tessadrive::port_number_text",
                                        "%1 is not a port number: type a whole number, such as 4.")
                .arg(quoted(text)));

    // Counts past the range stop early, so any number of digits is safe.
    constexpr qint64 beyondRange = qint64{std::numeric_limits<qint16>::max()} + 2;
    qint64 magnitude = 0;
    for (const QChar c : digits)
        magnitude = std::min(magnitude * 10 + (c.unicode() - u'0'), beyondRange);
    const qint64 value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        throw Failure(
            QCoreApplication::translate("tessadrive::port_number_text",
                                        "%1 is out of range: a port number lies between %2 and %3.")
                .arg(quoted(text), rangeLimit(std::numeric_limits<qint16>::min()),
                     rangeLimit(std::numeric_limits<qint16>::max())));
    return static_cast<qint16>(value);
}

} // namespace tessadrive
