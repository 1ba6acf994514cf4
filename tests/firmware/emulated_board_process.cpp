/*
 * Runs the emulated board as a child process and turns its output into reports. Bytes gather in
 * partial_ until a newline completes a line, which moves to lines_; read_ marks how far next() has
 * parsed. Parsed lines stay in lines_, so log() can show the whole run. The constructor already
 * takes the first report, so later calls to next() start after it.
 */
#include "emulated_board_process.h"

#include "support/child_process.h"

#include <QDeadlineTimer>
#include <QRegularExpression>

namespace tessadrive::testing {

namespace {

// A line such as "taken 0x46 'F': IN1=1" gives kind "taken", byte "0x46 'F'" and rest "IN1=1".
// Text of another form gives nothing: next() skips it, but log() still shows it.
std::optional<BoardReport> parseReport(const QString& line) {
    static const QRegularExpression form(
        QStringLiteral("^(ready|taken|refused|changed|pins)( 0x[0-9A-F]{2}(?: '.')?)?: (.*)$"));
    const QRegularExpressionMatch match = form.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    BoardReport report;
    report.kind = match.captured(1);
    report.byte = match.captured(2).trimmed();
    report.rest = match.captured(3);
    if (report.kind != QLatin1String("refused"))
        report.pins = parsePinLevels(report.rest);
    return report;
}

} // namespace

EmulatedBoardProcess::EmulatedBoardProcess(const QString& firmware, const QString& link) {
    // What the board says about its own trouble goes with its reports, in order.
    process_.setProcessChannelMode(QProcess::MergedChannels);
    // Under the sanitizers: what simavr allocates for a chip's lifetime and never frees is not
    // the board's leak.
    process_.setProcessEnvironment(withLeakSuppressions(QProcessEnvironment::systemEnvironment(),
                                                        QStringLiteral(TESSADRIVE_SIMAVR_LEAKS)));
    startChild(process_, QStringLiteral(TESSADRIVE_EMULATED_BOARD),
               QStringList{QStringLiteral("--firmware"), firmware, QStringLiteral("--link"), link} +
                   robotPinArguments());
    if (!process_.waitForStarted(5000)) {
        lines_ << process_.errorString();
        return;
    }
    const std::optional<BoardReport> first = next(std::chrono::seconds(10));
    if (first && first->kind == QLatin1String("ready"))
        ready_ = first;
}

EmulatedBoardProcess::~EmulatedBoardProcess() {
    endChild(process_);
}

std::optional<BoardReport> EmulatedBoardProcess::next(std::chrono::milliseconds timeout) {
    const QDeadlineTimer deadline(timeout);
    while (true) {
        // Lines already received come before the deadline and state checks, so reports of a board
        // that has ended can still be read.
        while (read_ < lines_.size()) {
            std::optional<BoardReport> report = parseReport(lines_[read_++]);
            if (report)
                return report;
        }
        if (deadline.hasExpired() || process_.state() != QProcess::Running)
            return std::nullopt;
        // At least 1 ms, since a deadline that never expires has -1 left, which would block here
        // without limit.
        process_.waitForReadyRead(static_cast<int>(qMax<qint64>(1, deadline.remainingTime())));
        partial_ += process_.readAll();
        qsizetype end = 0;
        // A read may stop in the middle of a line; the rest stays in partial_ for the next round.
        while ((end = partial_.indexOf('\n')) >= 0) {
            lines_ << QString::fromUtf8(partial_.left(end));
            partial_.remove(0, end + 1);
        }
    }
}

std::optional<BoardReport> EmulatedBoardProcess::askPins(QList<BoardReport>* before) {
    process_.write("pins\n");
    // Each report gets its own five seconds, so a board that keeps reporting can make this last
    // longer.
    while (std::optional<BoardReport> report = next()) {
        if (report->kind == QLatin1String("pins"))
            return report;
        if (before != nullptr)
            before->append(*report);
    }
    return std::nullopt;
}

std::optional<int> EmulatedBoardProcess::waitForEnd(std::chrono::milliseconds timeout) {
    // waitForFinished() also returns false for a process that has already ended, so the state is
    // checked first.
    if (process_.state() != QProcess::NotRunning &&
        !process_.waitForFinished(static_cast<int>(timeout.count())))
        return std::nullopt;
    partial_ += process_.readAll();
    lines_ << QString::fromUtf8(partial_).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    partial_.clear();
    if (process_.exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    return process_.exitCode();
}

std::optional<int> EmulatedBoardProcess::end() {
    process_.terminate();
    return waitForEnd(std::chrono::seconds(5));
}

QString EmulatedBoardProcess::log() const {
    return QStringLiteral("the emulated board said:\n  ") +
           (lines_ + QStringList{QString::fromUtf8(partial_)}).join(QStringLiteral("\n  "));
}

} // namespace tessadrive::testing
