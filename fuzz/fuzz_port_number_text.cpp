// The text typed into the port box: whatever it is, the conversion either gives a number that
// the text plainly says, or a sentence that quotes it.
#include "fuzz_check.h"
#include "link/failure.h"
#include "panel/port_number_text.h"
#include "shown_text/shown_text.h"

#include <QRegularExpression>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

using tessadrive::Failure;
using tessadrive::toPortNumber;
using tessadrive::fuzzing::require;
using tessadrive::fuzzing::textOf;

// Splits on the outcome of toPortNumber(): an accepted text is checked against its number, a
// refused one against the wording of its sentence. A broken property aborts inside require(), so
// reaching a return means that this input passed.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = textOf(data, size);
    // Static, so the pattern is compiled once and not for each input. Only ASCII digits with at
    // most one sign match.
    static const QRegularExpression plainNumber(QStringLiteral("^[+-]?[0-9]+$"));
    const QString plain = text.trimmed();
    const bool looksPlain = plainNumber.match(plain).hasMatch();
    try {
        const qint16 number = toPortNumber(text);
        require(looksPlain, "only a plain whole number is accepted", text);
        bool ok = false;
        // toInt() reads more than 16 bits, so a number cut to fit would show: "65537" gives 65537
        // here, not 1.
        require(plain.toInt(&ok, 10) == number && ok, "the number is the one the text says", text);
        require(toPortNumber(QString::number(number)) == number,
                "the number's own text reads back to it", text);
    } catch (const Failure& failure) {
        const QString& sentence = failure.sentence();
        require(sentence.endsWith(u'.'), "a refusal is one whole sentence", text);
        // Text made only of whitespace lands here too, since it is empty once trimmed.
        if (plain.isEmpty()) {
            require(sentence.startsWith(QStringLiteral("The port number is missing")),
                    "an empty box is called missing", text);
            return 0;
        }
        // The excerpt is taken from the text as typed, not from the trimmed copy, so surrounding
        // whitespace belongs to the expected quote.
        require(sentence.startsWith(u'"' + tessadrive::shownExcerpt(text, 40)),
                "a refusal quotes what was typed", text);
        // Cutting between the two halves of a surrogate pair would leave a lone half, which is not
        // valid UTF-16.
        require(sentence.isValidUtf16(), "a quote is never cut inside a character", text);
        require(std::ranges::none_of(sentence,
                                     [](QChar c) { return c.category() == QChar::Other_Control; }),
                "a quote shows control characters visibly", text);
        if (looksPlain) {
            // Refused although plain: only because it lies outside the 16-bit range.
            require(sentence.contains(QStringLiteral("is out of range")),
                    "a plain number is refused only for its range", text);
            bool ok = false;
            const qint64 value = plain.toLongLong(&ok, 10);
            // When ok is false the digits overflow even 64 bits, so the refusal is right without
            // comparing. Otherwise 32768 and -32769 may be refused, but 32767 may not.
            require(!ok || value < std::numeric_limits<qint16>::min() ||
                        value > std::numeric_limits<qint16>::max(),
                    "a number in range is not refused", text);
        } else {
            require(sentence.contains(QStringLiteral("is not a port number")),
                    "what is no number is called so", text);
        }
    }
    return 0;
}
