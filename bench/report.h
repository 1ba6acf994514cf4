#pragma once

#include "samples.h"

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <optional>

namespace tessadrive::bench {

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

private:
    void row(const QString& what, const QStringList& values, const QString& target,
             std::optional<bool> met);

    QTextStream& out_;
};

} // namespace tessadrive::bench
