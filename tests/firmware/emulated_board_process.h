#pragma once

#include "robot_wiring.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>

namespace tessadrive::testing {

// One line of what the emulated board reports.
struct BoardReport {
    QString kind; // ready, taken, refused, changed, pins
    QString byte; // "0x46 'F'" for taken and refused
    QString rest; // the pins, or the reason a byte was refused
    PinLevels pins;
};

// The emulated board (tessadrive-emulated-board) running a firmware, its serial port linked at
// `link` in the test's ports folder. It ends with this object, and also by itself when the
// test's folder goes or the test process dies.
class EmulatedBoardProcess {
public:
    EmulatedBoardProcess(const QString& firmware, const QString& link);
    ~EmulatedBoardProcess();

    EmulatedBoardProcess(const EmulatedBoardProcess&) = delete;
    EmulatedBoardProcess& operator=(const EmulatedBoardProcess&) = delete;

    // The "ready" report with the pins after start-up, or empty when the board did not start;
    // then log() says why.
    std::optional<BoardReport> ready() const { return ready_; }

    // The next report, waiting at most `timeout`.
    std::optional<BoardReport> next(std::chrono::milliseconds timeout = std::chrono::seconds(5));

    // The pins now, once every byte written so far has been taken or refused; `before` gets the
    // reports that came first.
    std::optional<BoardReport> askPins(QList<BoardReport>* before = nullptr);

    // Waits at most `timeout` for the board to end by itself; its exit code, or empty when it
    // is still running or crashed.
    std::optional<int> waitForEnd(std::chrono::milliseconds timeout);
    // Asks the board to end; its exit code, as waitForEnd().
    std::optional<int> end();

    // Everything the board said, for a failing test's message.
    QString log() const;

private:
    QProcess process_;
    QStringList lines_;
    qsizetype read_ = 0;
    QByteArray partial_;
    std::optional<BoardReport> ready_;
};

} // namespace tessadrive::testing
