/*
 * Compares two names from left to right, taking digits in whole runs and other characters one by
 * one, until a difference decides.
 */
#include "natural_order.h"

namespace tessadrive {

namespace {

// Only ASCII digits form runs; digits of other scripts compare by their code.
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

QStringView digitRun(QStringView text, qsizetype from) {
    qsizetype end = from;
    while (end < text.size() && isDigit(text[end]))
        ++end;
    return text.sliced(from, end - from);
}

// Compares two runs of digits by value without converting them, so any length works.
int compareDigitRuns(QStringView a, QStringView b) {
    // The last digit stays even if it is zero, so "000" becomes "0" and not an empty run.
    while (a.size() > 1 && a.front() == u'0')
        a = a.sliced(1);
    while (b.size() > 1 && b.front() == u'0')
        b = b.sliced(1);
    // Without leading zeros the longer run is the larger number: "10" beats "9" before any digit
    // is compared.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

} // namespace

bool naturalLess(QStringView a, QStringView b) {
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            const QStringView runA = digitRun(a, i);
            const QStringView runB = digitRun(b, j);
            if (const int order = compareDigitRuns(runA, runB); order != 0)
                return order < 0;
            // Equal values: the shorter spelling ("2" before "02") keeps the order total.
            if (runA.size() != runB.size())
                return runA.size() < runB.size();
            i += runA.size();
            j += runB.size();
            continue;
        }
        if (a[i] != b[j])
            return a[i] < b[j];
        ++i;
        ++j;
    }
    // At least one name is used up here, so a prefix comes first: "tty" before "ttyUSB". Equal
    // names give false, as sorting requires.
    return a.size() - i < b.size() - j;
}

} // namespace tessadrive
