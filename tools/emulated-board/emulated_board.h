#pragma once

#include "board_pins.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct avr_t;
struct avr_irq_t;

namespace tessadrive::emulated {

// How the chip's serial port is set up to receive.
struct UartSetup {
    bool receiving = false;
    double speed = 0; // bit/s, from the baud rate register and the clock
    int dataBits = 8;
    char parity = 'N';
    // The stop bits it sends are no matter: a receiver checks only the first.
};

// An ATmega328P at 16 MHz, as on an Arduino Uno or Nano, running a program from an ELF file on
// simavr. Its clock runs only inside runFor() and measure(), so it costs nothing in between.
class EmulatedBoard {
public:
    using Duration = std::chrono::microseconds;

    // Throws std::runtime_error with a sentence when the program cannot be loaded.
    EmulatedBoard(const std::string& firmware, const std::vector<BoardPin>& pins);
    ~EmulatedBoard();

    EmulatedBoard(const EmulatedBoard&) = delete;
    EmulatedBoard& operator=(const EmulatedBoard&) = delete;

    // Emulated time since the board was powered up.
    Duration now() const;
    // Throws std::runtime_error when the program stops or crashes.
    void runFor(Duration time);

    UartSetup uart() const;
    // The byte's bits arrive on the serial port's receive pin, at the speed the port is set to.
    void receive(std::uint8_t byte);

    // Runs for `window` and tells what each watched pin did meanwhile.
    std::vector<PinReading> measure(Duration window);

private:
    struct Watch;
    static void onPinChange(::avr_irq_t* irq, std::uint32_t value, void* param);

    std::uint8_t data(std::uint16_t address) const;
    PinReading readingOf(const Watch& watch, std::uint64_t from, std::uint64_t to) const;

    avr_t* avr_ = nullptr;
    std::vector<std::unique_ptr<Watch>> watches_;
};

} // namespace tessadrive::emulated
