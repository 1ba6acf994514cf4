/*
 * Writes fixed-width text tables to a stream it only borrows, so the stream must outlive the
 * report. Headings print blanks as wide as the label column before their titles, and rows pad
 * their cells to the same widths, which keeps the columns lined up. Rows and notes flush, so
 * figures show as soon as they are known; a heading waits for the next flush.
 */
#include "report.h"

namespace tessadrive::bench {

namespace {

// QString::arg pads to a width but does not cut, so a longer text pushes the rest of its row to
// the right. A negated width aligns left, a positive one right.
constexpr int whatWidth = 48;
constexpr int valueWidth = 11;
constexpr int comparisonWidth = 16;

} // namespace

QString milliseconds(Duration duration) {
    const double value = duration.count();
    // The unrounded value picks the precision: 17.24 gives "17.2 ms", while 9.9996 still gets
    // three decimals and prints "10.000 ms".
    return QStringLiteral("%1 ms").arg(value, 0, 'f', value < 10 ? 3 : 1);
}

Report::Report(QTextStream& out)
    : out_(out) {}

void Report::heading(const QString& text) {
    out_ << '\n' << text << '\n';
    out_ << QStringLiteral("%1").arg(QString(), -whatWidth)
         << QStringLiteral("%1%2%3")
                .arg("median", valueWidth)
                .arg("p99", valueWidth)
                .arg("max", valueWidth)
         << "   target\n";
}

void Report::timings(const QString& what, const Samples& samples, const QString& target,
                     std::optional<bool> met) {
    row(what,
        {milliseconds(samples.median()), milliseconds(samples.p99()),
         milliseconds(samples.maximum())},
        target, met);
}

void Report::single(const QString& what, const QString& value, const QString& target,
                    std::optional<bool> met) {
    // The two empty cells are padded like full ones, so the target stays in its column.
    row(what, {value, {}, {}}, target, met);
}

void Report::note(const QString& text) {
    out_ << "  " << text << '\n';
    out_.flush();
}

void Report::comparisonHeading(const QString& text, const QStringList& programs) {
    out_ << '\n' << text << '\n' << QStringLiteral("%1").arg(QString(), -whatWidth);
    for (const QString& program : programs)
        out_ << QStringLiteral("%1").arg(program, comparisonWidth);
    out_ << "   compared\n";
}

void Report::comparison(const QString& what, const QStringList& values, const QString& ratio) {
    out_ << QStringLiteral("%1").arg(what, -whatWidth);
    for (const QString& value : values)
        out_ << QStringLiteral("%1").arg(value, comparisonWidth);
    if (!ratio.isEmpty())
        out_ << "   " << ratio;
    out_ << '\n';
    out_.flush();
}

void Report::row(const QString& what, const QStringList& values, const QString& target,
                 std::optional<bool> met) {
    out_ << QStringLiteral("%1").arg(what, -whatWidth);
    for (const QString& value : values)
        out_ << QStringLiteral("%1").arg(value, valueWidth);
    if (!target.isEmpty())
        out_ << "   " << target;
    // An empty optional means that no verdict applies, which is not the same as false.
    if (met)
        out_ << (*met ? "  (met)" : "  (MISSED)");
    out_ << '\n';
    out_.flush();
}

} // namespace tessadrive::bench
