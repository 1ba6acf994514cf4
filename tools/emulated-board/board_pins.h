#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tessadrive::emulated {

// A pin of an Arduino Uno or Nano the harness watches, under the name the wiring gives it.
struct BoardPin {
    std::string name;        // ENA, IN1, ...
    std::string arduinoName; // D5, A0, ...
    char port = 'D';         // the ATmega328P's port: B, C or D
    int bit = 0;
};

// "ENA=D5" (digital pins D0 to D13, analog pins A0 to A5); empty when it is no such pin.
std::optional<BoardPin> parseBoardPin(const std::string& text);

// What a pin did over a stretch of time.
struct PinReading {
    enum class Kind { Undriven, Low, High, Pulsing };
    Kind kind = Kind::Undriven;
    double dutyPercent = 0; // the share of time it was high, for a pulsing pin

    // "z" for a pin that is not an output, "0", "1", or the duty cycle such as "78.5%".
    std::string text() const;
    // The same within a tenth of a percent of duty.
    bool sameAs(const PinReading& other) const;
};

// "ENA=78.5% IN1=1 ...", in the order of `pins`.
std::string readingsText(const std::vector<BoardPin>& pins,
                         const std::vector<PinReading>& readings);

} // namespace tessadrive::emulated
