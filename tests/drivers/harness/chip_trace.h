#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace tessadrive::drivers {

// Which emulated chip a trace line is about.
enum class Chip { Ftdi, Uart };

// The frame a chip sends with, as "9600,N,8,1": speed, parity, data bits, stop bits.
struct Frame {
    int baud = 0;
    char parity = '?';
    int dataBits = 0;
    int stopBits = 0;

    QString text() const;
    bool operator==(const Frame&) const = default;
};

// What a chip was told to do, as far as the trace shows it.
struct ChipState {
    Frame frame;
    QString flowControl = QStringLiteral("unknown"); // none, rts/cts, dtr/dsr, xon/xoff
    bool dtr = false;
    bool rts = false;
};

// One thing the guest's driver did to a chip, at the host's wall clock in microseconds, with the
// chip's state after it.
struct ChipEvent {
    enum class Kind { Frame, FlowControl, ModemLines, Byte };
    Kind kind = Kind::Frame;
    qint64 at = 0;
    ChipState after;
    unsigned char byte = 0; // for Byte: written to the 16550's transmit register
};

// Reads QEMU's trace of the emulated FT232 (usb_serial_*) and 16550 (serial_*) as it grows.
// The FT232's requests say what the driver asked for; the 16550's register writes are followed
// through the divisor latch, so that a divisor byte is not taken for a byte sent.
class ChipTrace {
public:
    explicit ChipTrace(QString path);

    // Reads what QEMU has written since the last call.
    void update();

    // Every event of `chip` so far, oldest first.
    const QList<ChipEvent>& events(Chip chip) const;
    // The chip's state after them.
    ChipState state(Chip chip) const;

private:
    void parse(const QString& line);
    void add(Chip chip, ChipEvent::Kind kind, qint64 at, const ChipState& after,
             unsigned char byte = 0);

    QString path_;
    qint64 offset_ = 0;
    QByteArray partial_;
    QList<ChipEvent> ftdi_;
    QList<ChipEvent> uart_;
    ChipState ftdiState_;
    ChipState uartState_;
    // The 16550's line control register: its top bit turns address 0 into the divisor's.
    int lineControl_ = 0;
};

} // namespace tessadrive::drivers
