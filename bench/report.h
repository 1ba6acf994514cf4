#pragma once

#include "samples.h"

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <optional>

namespace tessadrive::bench {

// "0.545 ms", "17.2 ms".
QString milliseconds(Duration duration);

// The benchmark's table: one row per figure, with the target it is held against.
class Report {
public:
    explicit Report(QTextStream& out);

    void heading(const QString& text);
    void timings(const QString& what, const Samples& samples, const QString& target = {},
                 std::optional<bool> met = std::nullopt);
    void single(const QString& what, const QString& value, const QString& target = {},
                std::optional<bool> met = std::nullopt);
    void note(const QString& text);

    // A table that sets programs side by side: one column each, then how they compare.
    void comparisonHeading(const QString& text, const QStringList& programs);
    void comparison(const QString& what, const QStringList& values, const QString& ratio = {});

private:
    void row(const QString& what, const QStringList& values, const QString& target,
             std::optional<bool> met);

    QTextStream& out_;
};

} // namespace tessadrive::bench
