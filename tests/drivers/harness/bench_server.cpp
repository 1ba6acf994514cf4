#include "bench_server.h"

#include "../../firmware/emulated_board_process.h"
#include "../../firmware/robot_wiring.h"
#include "guest_machine.h"
#include "support/private_runtime.h"

#include <QFileInfo>
#include <algorithm>

namespace tessadrive::drivers {

namespace {

// Bits on the wire for one character: the start bit, the data, the parity bit, the stop bits.
int bitsPerCharacter(const Frame& frame) {
    return 1 + frame.dataBits + (frame.parity == 'N' ? 0 : 1) + frame.stopBits;
}

// The frame in force at `at`, from the events of one chip.
std::optional<Frame> frameAt(const QList<ChipEvent>& events, qint64 at) {
    std::optional<Frame> frame;
    for (const ChipEvent& event : events) {
        if (event.at > at)
            break;
        if (event.after.frame.baud > 0)
            frame = event.after.frame;
    }
    return frame;
}

QByteArray hex(unsigned char byte) {
    return QByteArray::number(byte, 16).rightJustified(2, '0');
}

} // namespace

BenchServer::BenchServer(GuestMachine& guest, ChipTrace& trace, FarEnd& ftdi, FarEnd& uart,
                         BoardSetup board)
    : guest_(guest)
    , trace_(trace)
    , ftdi_(ftdi)
    , uart_(uart)
    , boardSetup_(std::move(board)) {}

BenchServer::~BenchServer() = default;

void BenchServer::serve() {
    QLocalSocket& socket = guest_.bench();
    partial_ += socket.readAll();
    qsizetype end = 0;
    while ((end = partial_.indexOf('\n')) >= 0) {
        const QString request = QString::fromUtf8(partial_.left(end)).trimmed();
        partial_.remove(0, end + 1);
        socket.write(answer(request) + '\n');
        socket.waitForBytesWritten(2000);
    }
}

QByteArray BenchServer::answer(const QString& request) {
    const QStringList words = request.split(u' ', Qt::SkipEmptyParts);
    const QString verb = words.value(0);
    const QString line = words.value(1);
    if ((verb == u"chip" || verb == u"received" || verb == u"modem") && line != u"ftdi" &&
        line != u"uart")
        return "error: name the chip, ftdi or uart";
    const Chip chip = line == u"ftdi" ? Chip::Ftdi : Chip::Uart;
    trace_.update();

    if (verb == u"mark") {
        ftdi_.take(50, 1000);
        uart_.take(50, 1000);
        ftdiMark_ = trace_.events(Chip::Ftdi).size();
        uartMark_ = trace_.events(Chip::Uart).size();
        uartBytesMatched_ = 0;
        return "ok";
    }
    if (verb == u"chip") {
        const ChipState state = trace_.state(chip);
        return QStringLiteral("frame=%1 flow=%2 dtr=%3 rts=%4")
            .arg(state.frame.text(), state.flowControl)
            .arg(int{state.dtr})
            .arg(int{state.rts})
            .toUtf8();
    }
    if (verb == u"modem")
        return modemLines(chip);
    if (verb == u"pace") {
        bool number = false;
        const int bytesPerSecond = words.value(2).toInt(&number);
        if (line != u"uart" || !number || bytesPerSecond < 0)
            return "error: pace the uart at a number of bytes a second, or 0";
        uart_.setPace(bytesPerSecond);
        return "ok";
    }
    if (verb == u"received")
        return received(chip);
    if (verb == u"unplug")
        return guest_.unplugAdapter() ? "ok" : "error: QEMU did not take the adapter out";
    if (verb == u"plug")
        return guest_.plugAdapter() ? "ok" : "error: QEMU did not plug the adapter in";
    if (verb == u"board")
        return plugBoard();
    if (verb == u"board-took")
        return boardTook(line);
    return "error: no such request: " + request.toUtf8();
}

QByteArray BenchServer::modemLines(Chip chip) const {
    const QList<ChipEvent>& events = trace_.events(chip);
    QByteArrayList changes;
    std::optional<std::pair<bool, bool>> last;
    for (qsizetype index = 0; index < events.size(); ++index) {
        const ChipEvent& event = events[index];
        if (event.kind != ChipEvent::Kind::ModemLines)
            continue;
        const std::pair lines{event.after.dtr, event.after.rts};
        if (index >= (chip == Chip::Ftdi ? ftdiMark_ : uartMark_) && lines != last)
            changes << QByteArray("dtr=") + (lines.first ? "1" : "0") +
                           ",rts=" + (lines.second ? "1" : "0");
        last = lines;
    }
    return changes.isEmpty() ? QByteArray("none") : changes.join(' ');
}

// Each byte that reached the far end, with the frame it went out in, or "garbled" when the
// chip's frame changed while it was on the wire. A real 16550 sends what was written to it one
// character after the other at its speed; QEMU's hands the bytes on at once and takes the next
// ones at once too, so the wire is timed here from the trace, as a real chip would send, and a
// byte written while a real chip's FIFO and shift register would have been full is "unpaced":
// no real driver writes it then, so how it would have gone out is not known. The FT232's bytes
// are judged as they arrive.
QByteArray BenchServer::received(Chip chip) {
    const QList<Arrival> arrivals = (chip == Chip::Ftdi ? ftdi_ : uart_).take(300, 3000);
    trace_.update();
    const QList<ChipEvent>& events = trace_.events(chip);
    if (arrivals.isEmpty())
        return "none";
    QByteArrayList answer;
    // Paced, the wire is the far end's, and each byte is judged as it arrives.
    if (chip == Chip::Ftdi || uart_.paced()) {
        for (const Arrival& arrival : arrivals) {
            const std::optional<Frame> frame = frameAt(events, arrival.at);
            answer << hex(arrival.byte) + '@' + (frame ? frame->text().toUtf8() : "unknown");
        }
        return answer.join(' ');
    }
    QList<const ChipEvent*> written;
    for (qsizetype index = uartMark_; index < events.size(); ++index) {
        if (events[index].kind == ChipEvent::Kind::Byte)
            written << &events[index];
    }
    constexpr qsizetype heldByTheChip = 16 + 1;
    QList<qint64> ends;
    for (const Arrival& arrival : arrivals) {
        const qsizetype index = uartBytesMatched_++;
        if (index >= written.size() || written[index]->byte != arrival.byte) {
            answer << hex(arrival.byte) + "@unwritten";
            continue;
        }
        const ChipEvent& write = *written[index];
        const Frame frame = write.after.frame;
        const qint64 start = std::max(write.at, ends.isEmpty() ? 0 : ends.back());
        const qint64 end = start + qint64{bitsPerCharacter(frame)} * 1'000'000 / frame.baud;
        const auto pending =
            std::ranges::count_if(ends, [&](qint64 sent) { return sent > write.at; });
        ends << end;
        if (pending >= heldByTheChip) {
            answer << hex(arrival.byte) + "@unpaced";
            continue;
        }
        bool garbled = false;
        for (const ChipEvent& event : events) {
            if (event.kind == ChipEvent::Kind::Frame && event.at > start && event.at < end &&
                !(event.after.frame == frame))
                garbled = true;
        }
        answer << hex(arrival.byte) + '@' + (garbled ? "garbled" : frame.text().toUtf8());
    }
    return answer.join(' ');
}

// The end-to-end drive: the adapter's far end becomes the emulated board running the robot's
// firmware, the guest's ttyUSB0 its serial port.
QByteArray BenchServer::plugBoard() {
    if (!boardSetup_.missing.isEmpty())
        return "error: " + boardSetup_.missing.toUtf8();
    boardFolder_ = std::make_unique<testing::PrivateRuntime>();
    const QString link = boardFolder_->portPath(QStringLiteral("board"));
    board_ = std::make_unique<testing::EmulatedBoardProcess>(boardSetup_.firmware, link);
    if (!board_->ready())
        return "error: the emulated board did not start: " +
               board_->log().toUtf8().replace('\n', ' ');
    const QString device = QFileInfo(link).symLinkTarget();
    if (!guest_.unplugAdapter() || !guest_.addFarEnd(QStringLiteral("board"), device) ||
        !guest_.plugAdapter(QStringLiteral("board")))
        return "error: QEMU did not plug the board's adapter in";
    return "ok";
}

// Whether the board took `letter` next and its motor pins then show that command's motion.
QByteArray BenchServer::boardTook(const QString& letter) {
    if (!board_ || letter.size() != 1)
        return "error: no board, or no one letter";
    const std::optional<testing::BoardReport> report = board_->next();
    if (!report)
        return "error: the board reported nothing: " + board_->log().toUtf8().replace('\n', ' ');
    if (report->kind != u"taken" || !report->byte.endsWith(QStringLiteral("'%1'").arg(letter)))
        return "error: the board reported " + report->kind.toUtf8() + ' ' + report->byte.toUtf8() +
               ": " + report->rest.toUtf8();
    const QString difference = testing::differenceFromMotion(letter.front(), report->pins);
    return difference.isEmpty() ? QByteArray("ok") : "error: " + difference.toUtf8();
}

} // namespace tessadrive::drivers
