#include "chip_trace.h"

#include <QFile>
#include <QRegularExpression>

namespace tessadrive::drivers {

namespace {

// The FTDI request that sets DTR and RTS: a mask of the lines to set in the high byte, their
// levels in the low byte.
constexpr int ftdiSetModemControl = 0x4001;
constexpr int interruptEnableRegister = 1;
constexpr int lineControlRegister = 3;
constexpr int modemControlRegister = 4;
constexpr int divisorLatchAccess = 0x80;
constexpr int modemStatusInterrupt = 0x08;
constexpr int dtrBit = 0x01;
constexpr int rtsBit = 0x02;

QString flowControlName(int index) {
    switch (index) {
    case 0:
        return QStringLiteral("none");
    case 1:
        return QStringLiteral("rts/cts");
    case 2:
        return QStringLiteral("dtr/dsr");
    case 4:
        return QStringLiteral("xon/xoff");
    default:
        return QStringLiteral("unknown %1").arg(index);
    }
}

} // namespace

QString Frame::text() const {
    return QStringLiteral("%1,%2,%3,%4")
        .arg(baud)
        .arg(QLatin1Char(parity))
        .arg(dataBits)
        .arg(stopBits);
}

ChipTrace::ChipTrace(QString path)
    : path_(std::move(path)) {}

void ChipTrace::update() {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(offset_))
        return;
    const QByteArray added = file.readAll();
    offset_ += added.size();
    partial_ += added;
    qsizetype end = 0;
    while ((end = partial_.indexOf('\n')) >= 0) {
        parse(QString::fromLatin1(partial_.left(end)));
        partial_.remove(0, end + 1);
    }
}

const QList<ChipEvent>& ChipTrace::events(Chip chip) const {
    return chip == Chip::Ftdi ? ftdi_ : uart_;
}

ChipState ChipTrace::state(Chip chip) const {
    return chip == Chip::Ftdi ? ftdiState_ : uartState_;
}

void ChipTrace::add(Chip chip, ChipEvent::Kind kind, qint64 at, const ChipState& after,
                    unsigned char byte) {
    (chip == Chip::Ftdi ? ftdi_ : uart_).append(ChipEvent{kind, at, after, byte});
}

void ChipTrace::parse(const QString& line) {
    // pid@seconds.microseconds:event text, with -msg timestamp=on
    static const QRegularExpression shape(QStringLiteral(R"(^\d+@(\d+)\.(\d{6}):(\w+) (.*)$)"));
    static const QRegularExpression baud(QStringLiteral(R"(baud rate (\d+))"));
    static const QRegularExpression data(
        QStringLiteral(R"(parity (\w), data bits (\d+), stop bits (\d+))"));
    static const QRegularExpression flow(QStringLiteral(R"(flow control (\d+))"));
    static const QRegularExpression control(
        QStringLiteral(R"(got control 0x([0-9a-f]+), value 0x([0-9a-f]+))"));
    static const QRegularExpression parameters(
        QStringLiteral(R"(baudrate=(\d+) parity='(\w)' data=(\d+) stop=(\d+))"));
    static const QRegularExpression write(
        QStringLiteral(R"(write addr 0x([0-9a-f]+) val 0x([0-9a-f]+))"));

    const QRegularExpressionMatch parts = shape.match(line);
    if (!parts.hasMatch())
        return;
    const qint64 at = parts.captured(1).toLongLong() * 1'000'000 + parts.captured(2).toLongLong();
    const QString name = parts.captured(3);
    const QString text = parts.captured(4);
    QRegularExpressionMatch values;
    const auto has = [&](const QRegularExpression& pattern) {
        values = pattern.match(text);
        return values.hasMatch();
    };
    const auto number = [&](int index, int base = 10) {
        return values.captured(index).toInt(nullptr, base);
    };

    using Kind = ChipEvent::Kind;
    if (name == u"usb_serial_set_baud" && has(baud)) {
        ftdiState_.frame.baud = number(1);
        add(Chip::Ftdi, Kind::Frame, at, ftdiState_);
    } else if (name == u"usb_serial_set_data" && has(data)) {
        ftdiState_.frame.parity = values.captured(1).at(0).toLatin1();
        ftdiState_.frame.dataBits = number(2);
        ftdiState_.frame.stopBits = number(3);
        add(Chip::Ftdi, Kind::Frame, at, ftdiState_);
    } else if (name == u"usb_serial_set_flow_control" && has(flow)) {
        ftdiState_.flowControl = flowControlName(number(1));
        add(Chip::Ftdi, Kind::FlowControl, at, ftdiState_);
    } else if (name == u"usb_serial_handle_control" && has(control) &&
               number(1, 16) == ftdiSetModemControl) {
        const int value = number(2, 16);
        const int mask = value >> 8;
        if ((mask & dtrBit) != 0)
            ftdiState_.dtr = (value & dtrBit) != 0;
        if ((mask & rtsBit) != 0)
            ftdiState_.rts = (value & rtsBit) != 0;
        add(Chip::Ftdi, Kind::ModemLines, at, ftdiState_);
    } else if (name == u"serial_update_parameters" && has(parameters)) {
        uartState_.frame =
            Frame{number(1), values.captured(2).at(0).toLatin1(), number(3), number(4)};
        add(Chip::Uart, Kind::Frame, at, uartState_);
    } else if (name == u"serial_write" && has(write)) {
        const int address = number(1, 16);
        const int value = number(2, 16);
        const bool divisor = (lineControl_ & divisorLatchAccess) != 0;
        if (address == interruptEnableRegister && !divisor) {
            // The 16550 has no flow control of its own: the 8250 driver watches CTS through the
            // modem status interrupt, which it turns on for RTS/CTS (and for a line without
            // CLOCAL, which Qt always sets).
            const QString now = (value & modemStatusInterrupt) != 0 ? QStringLiteral("rts/cts")
                                                                    : QStringLiteral("none");
            if (now != uartState_.flowControl) {
                uartState_.flowControl = now;
                add(Chip::Uart, Kind::FlowControl, at, uartState_);
            }
        } else if (address == lineControlRegister) {
            lineControl_ = value;
        } else if (address == modemControlRegister) {
            uartState_.dtr = (value & dtrBit) != 0;
            uartState_.rts = (value & rtsBit) != 0;
            add(Chip::Uart, Kind::ModemLines, at, uartState_);
        } else if (address == 0 && !divisor) {
            add(Chip::Uart, Kind::Byte, at, uartState_, static_cast<unsigned char>(value));
        }
    }
}

} // namespace tessadrive::drivers
