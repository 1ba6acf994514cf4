#pragma once

#include "chip_trace.h"
#include "far_end.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

namespace tessadrive::testing {
class EmulatedBoardProcess;
class PrivateRuntime;
} // namespace tessadrive::testing

namespace tessadrive::drivers {

class GuestMachine;

// Where the end-to-end drive's board comes from; empty when its parts are not built.
struct BoardSetup {
    QString firmware;
    QString missing; // why there is no board, in one sentence
};

// Answers the tests inside the guest: what the far end of each chip received and what the chip
// was told (from QEMU's trace), and it pulls and plugs the adapter. One request a line, one
// answer a line (see bench.h in the guest for the requests).
class BenchServer {
public:
    BenchServer(GuestMachine& guest, ChipTrace& trace, FarEnd& ftdi, FarEnd& uart,
                BoardSetup board);
    ~BenchServer();

    BenchServer(const BenchServer&) = delete;
    BenchServer& operator=(const BenchServer&) = delete;

    // Answers every whole request that has come.
    void serve();

private:
    QByteArray answer(const QString& request);
    QByteArray received(Chip chip);
    QByteArray modemLines(Chip chip) const;
    QByteArray plugBoard();
    QByteArray boardTook(const QString& letter);

    GuestMachine& guest_;
    ChipTrace& trace_;
    FarEnd& ftdi_;
    FarEnd& uart_;
    BoardSetup boardSetup_;
    QByteArray partial_;
    // Events of each chip before these indexes came before the last mark.
    qsizetype ftdiMark_ = 0;
    qsizetype uartMark_ = 0;
    // The 16550's bytes already matched to what the far end received.
    qsizetype uartBytesMatched_ = 0;
    std::unique_ptr<testing::PrivateRuntime> boardFolder_;
    std::unique_ptr<testing::EmulatedBoardProcess> board_;
};

} // namespace tessadrive::drivers
