#pragma once

#include "posix/file_descriptor.h"

#include <QString>
#include <QStringList>

namespace tessadrive::testing {

// The far ends of the guest's serial chips, as the test harness on the host sees them, asked
// over the guest's channel named "bench" (its device in TESSADRIVE_BENCH). A chip is "ftdi"
// (the FT232 behind /dev/ttyUSB0) or "uart" (the 16550A of /dev/ttyS1).
class Bench {
public:
    Bench();

    // Empty when the harness can be asked, or why not.
    QString failure() const { return failure_; }

    // From now on: what the far ends received and how the modem lines went.
    void mark() { ask(QStringLiteral("mark")); }
    // What the chip's driver programmed into it, from QEMU's trace:
    // "frame=9600,N,8,1 flow=none dtr=1 rts=1".
    QString chip(const QString& chip) { return ask(QStringLiteral("chip ") + chip); }
    // Each change of DTR and RTS since the mark, "dtr=1,rts=1 dtr=0,rts=0", or "none".
    QString modemLines(const QString& chip) { return ask(QStringLiteral("modem ") + chip); }
    // Each byte that reached the far end since the mark (or the last call), once the line has
    // gone quiet, with the frame it went out in: "46@9600,N,8,1", "53@garbled" (the frame
    // changed while it was on the wire), "53@unpaced" (more than a 16550 holds was written at
    // once, which QEMU's allows and a real one does not); empty for none.
    QStringList received(const QString& chip);
    // Has the 16550's far end take at most `bytesPerSecond` on average, so that the driver holds
    // the rest as at a real line's pace, and its bytes judged as they arrive; 0 for as they come.
    QString pace(int bytesPerSecond) {
        return problemIn(ask(QStringLiteral("pace uart %1").arg(bytesPerSecond)));
    }
    // Pulls the adapter's plug, or plugs it back in; empty, or why it did not work.
    QString unplug() { return problemIn(ask(QStringLiteral("unplug"))); }
    QString plug() { return problemIn(ask(QStringLiteral("plug"))); }
    // Makes the emulated board with the robot's firmware the far end of the adapter.
    QString plugBoard() { return problemIn(ask(QStringLiteral("board"))); }
    // Empty when the board took `letter` next and its motor pins then show that command.
    QString boardTook(QChar letter) {
        return problemIn(ask(QStringLiteral("board-took ") + letter));
    }

    QString ask(const QString& request);

private:
    static QString problemIn(const QString& answer) {
        return answer == QLatin1String("ok") ? QString() : answer;
    }

    FileDescriptor channel_;
    QString failure_;
};

} // namespace tessadrive::testing
