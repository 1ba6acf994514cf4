/*
 * Runs an AVR program on simavr and turns what its pins do into levels and duty cycles. The
 * constructor loads the program and gives simavr one Watch for each pin; from then on time passes
 * only in runFor(), which measure() also goes through. While measure() has recording switched on,
 * onPinChange() logs level changes with their cycle, and readingOf() reduces that log to one
 * PinReading. The serial port is reached from both ends: uart() decodes the registers the program
 * has set, and receive() hands it a byte.
 */
#include "emulated_board.h"

#include <algorithm>
#include <avr_ioport.h>
#include <avr_uart.h>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sim_avr.h>
#include <sim_elf.h>
#include <sim_io.h>
#include <sim_irq.h>
#include <stdexcept>

namespace tessadrive::emulated {

namespace {

constexpr std::uint32_t clockHz = 16'000'000;
constexpr std::uint64_t cyclesPerMicrosecond = clockHz / 1'000'000;

// The ATmega328P's serial port registers, in data space.
constexpr std::uint16_t UCSR0A = 0xC0;
constexpr std::uint16_t UCSR0B = 0xC1;
constexpr std::uint16_t UCSR0C = 0xC2;
constexpr std::uint16_t UBRR0L = 0xC4;
constexpr std::uint16_t UBRR0H = 0xC5;
constexpr std::uint8_t U2X0 = 1 << 1;
constexpr std::uint8_t RXEN0 = 1 << 4;
constexpr std::uint8_t UCSZ02 = 1 << 2;
constexpr std::uint8_t UPM01 = 1 << 5;
constexpr std::uint8_t UPM00 = 1 << 4;
constexpr std::uint8_t UCSZ0 = (1 << 2) | (1 << 1);

// simavr's own messages would mix with the record on standard output.
void logToStandardError(avr_t* /*avr*/, int level, const char* format, va_list arguments) {
    if (level > LOG_WARNING)
        return;
    std::fputs("simavr: ", stderr);
    std::vfprintf(stderr, format, arguments);
}

// The clock stands still while the harness waits, so the processor's sleep is no reason to wait
// in real time, which is what simavr would otherwise do.
void sleepWithoutWaiting(avr_t* /*avr*/, avr_cycle_count_t /*howLong*/) {}

} // namespace

struct EmulatedBoard::Watch {
    EmulatedBoard* board = nullptr;
    avr_irq_t* irq = nullptr;
    std::uint16_t ddr = 0;
    int bit = 0;
    bool recording = false;
    std::uint32_t levelAtStart = 0;
    std::vector<std::pair<std::uint64_t, std::uint32_t>> changes; // cycle, new level
};

EmulatedBoard::EmulatedBoard(const std::string& firmware, const std::vector<BoardPin>& pins) {
    avr_global_logger_set(logToStandardError);
    elf_firmware_t program{};
    if (elf_read_firmware(firmware.c_str(), &program) != 0)
        throw std::runtime_error("The emulated board could not load " + firmware +
                                 ": it is not a readable AVR program (ELF file).");
    std::strncpy(program.mmcu, "atmega328p", sizeof program.mmcu - 1);
    program.frequency = clockHz;

    avr_ = avr_make_mcu_by_name(program.mmcu);
    if (avr_ == nullptr || avr_init(avr_) != 0) {
        std::free(program.flash);
        throw std::runtime_error("simavr cannot emulate an ATmega328P here.");
    }
    avr_->log = LOG_WARNING;
    avr_load_firmware(avr_, &program);
    std::free(program.flash);
    std::free(program.eeprom);
    for (std::uint32_t index = 0; index < program.symbolcount; ++index)
        std::free(program.symbol[index]);
    std::free(program.symbol);
    avr_->sleep = sleepWithoutWaiting;

    // No echo of what the program sends on the console, and no pause in real time while it
    // polls for a byte.
    std::uint32_t flags = 0;
    avr_ioctl(avr_, AVR_IOCTL_UART_SET_FLAGS('0'), &flags);

    for (const BoardPin& pin : pins) {
        auto watch = std::make_unique<Watch>();
        watch->board = this;
        watch->irq = avr_io_getirq(avr_, AVR_IOCTL_IOPORT_GETIRQ(pin.port), pin.bit);
        // DDRB, DDRC and DDRD follow one another, three apart.
        watch->ddr = static_cast<std::uint16_t>(0x24 + 3 * (pin.port - 'B'));
        watch->bit = pin.bit;
        // simavr keeps this raw pointer. The Watch lives on the heap, so its address holds when
        // watches_ grows.
        avr_irq_register_notify(watch->irq, onPinChange, watch.get());
        watches_.push_back(std::move(watch));
    }
}

EmulatedBoard::~EmulatedBoard() {
    if (avr_ != nullptr) {
        // avr_terminate() leaves the avr_t itself allocated, hence the free after it. The watches
        // are destroyed only after this body, so simavr's pointers to them are still valid here.
        avr_terminate(avr_);
        std::free(avr_);
    }
}

EmulatedBoard::Duration EmulatedBoard::now() const {
    return Duration(avr_->cycle / cyclesPerMicrosecond);
}

void EmulatedBoard::runFor(Duration time) {
    // The target is an absolute cycle, 48,000 ahead for 3 ms. A step of avr_run() can end past it;
    // the next call starts from the cycle really reached, and now() includes the excess.
    const std::uint64_t until =
        avr_->cycle + static_cast<std::uint64_t>(time.count()) * cyclesPerMicrosecond;
    while (avr_->cycle < until) {
        const int state = avr_run(avr_);
        if (state == cpu_Done || state == cpu_Crashed)
            throw std::runtime_error(
                state == cpu_Crashed
                    ? "The emulated board's program crashed."
                    : "The emulated board's program stopped for good (it ended, or went to "
                      "sleep with interrupts off).");
    }
}

UartSetup EmulatedBoard::uart() const {
    UartSetup setup;
    const std::uint8_t control = data(UCSR0B);
    const std::uint8_t frame = data(UCSR0C);
    setup.receiving = (control & RXEN0) != 0;
    // The register holds the divisor less one: 103 gives 104, and 16 MHz / 16 / 104 is 9615 bit/s.
    const unsigned divisor = static_cast<unsigned>((data(UBRR0H) & 0x0F) << 8 | data(UBRR0L)) + 1;
    setup.speed = static_cast<double>(clockHz) / ((data(UCSR0A) & U2X0) ? 8.0 : 16.0) / divisor;
    // The two low size bits sit at bits 1 and 2 of UCSR0C and the third in UCSR0B: 3 means 8 data
    // bits, 7 means 9, and the reserved values 4 to 6 also come out as 9.
    const int size = ((frame & UCSZ0) >> 1) | ((control & UCSZ02) ? 4 : 0);
    setup.dataBits = size <= 3 ? 5 + size : 9;
    setup.parity = (frame & UPM01) ? ((frame & UPM00) ? 'O' : 'E') : 'N';
    return setup;
}

void EmulatedBoard::receive(std::uint8_t byte) {
    // No emulated time passes here; the program can act on the byte only once runFor() or
    // measure() moves the clock on.
    avr_raise_irq(avr_io_getirq(avr_, AVR_IOCTL_UART_GETIRQ('0'), UART_IRQ_INPUT), byte);
}

std::vector<PinReading> EmulatedBoard::measure(Duration window) {
    const std::uint64_t from = avr_->cycle;
    for (const auto& watch : watches_) {
        watch->changes.clear();
        // Only changes are logged, so the level at the window's start has to be taken before the
        // clock runs.
        watch->levelAtStart = watch->irq->value;
        watch->recording = true;
    }
    runFor(window);
    std::vector<PinReading> readings;
    for (const auto& watch : watches_) {
        watch->recording = false;
        readings.push_back(readingOf(*watch, from, avr_->cycle));
    }
    return readings;
}

void EmulatedBoard::onPinChange(avr_irq_t* /*irq*/, std::uint32_t value, void* param) {
    auto* watch = static_cast<Watch*>(param);
    if (watch->recording)
        watch->changes.emplace_back(watch->board->avr_->cycle, value ? 1 : 0);
}

std::uint8_t EmulatedBoard::data(std::uint16_t address) const {
    return avr_->data[address];
}

PinReading EmulatedBoard::readingOf(const Watch& watch, std::uint64_t from,
                                    std::uint64_t to) const {
    PinReading reading;
    // The direction bit is read after the window, so a pin made an input part-way through reads as
    // Undriven, whatever it did before.
    if ((data(watch.ddr) & (1 << watch.bit)) == 0)
        return reading;

    // Whole periods only, from the first rising edge to the last, when there are two.
    std::vector<std::uint64_t> rises;
    std::uint32_t level = watch.levelAtStart;
    for (const auto& [cycle, next] : watch.changes) {
        if (next && !level)
            rises.push_back(cycle);
        level = next;
    }
    std::uint64_t start = from;
    std::uint64_t end = to;
    if (rises.size() >= 2) {
        start = rises.front();
        end = rises.back();
    }
    std::uint64_t high = 0;
    std::uint64_t since = start;
    level = watch.levelAtStart;
    bool changed = false;
    for (const auto& [cycle, next] : watch.changes) {
        // Clamping makes stretches outside the counted span add nothing. With rises at cycles
        // 1000, 2000 and 3000 and falls at 1785, 2785 and 3785, the span is 1000 to 3000, high is
        // 785 + 785, and the duty is 78.5%.
        const std::uint64_t at = std::clamp(cycle, start, end);
        if (level)
            high += at - since;
        since = at;
        changed = changed || (next != level && cycle > from);
        level = next;
    }
    if (level)
        high += end - since;

    if (!changed) {
        reading.kind = level ? PinReading::Kind::High : PinReading::Kind::Low;
        return reading;
    }
    // One switch within the window is enough to get here: a pin that goes high three quarters of
    // the way through and stays high reads as 25.0%.
    reading.kind = PinReading::Kind::Pulsing;
    reading.dutyPercent = 100.0 * static_cast<double>(high) / static_cast<double>(end - start);
    return reading;
}

} // namespace tessadrive::emulated
