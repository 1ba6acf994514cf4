/*
 * Converts between text and pins: parseBoardPin() maps an Arduino pin name to a port letter and
 * bit number, while the PinReading functions and readingsText() put measured levels into words.
 * The code keeps no state, and a reading belongs to a pin only by having the same index in the
 * other vector.
 */
#include "board_pins.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace tessadrive::emulated {

std::optional<BoardPin> parseBoardPin(const std::string& text) {
    const std::size_t equals = text.find('=');
    // At least one character must follow the '=', which makes index 0 below valid: "ENA=" has size
    // 4 and 3 + 2 > 4, so it is refused.
    if (equals == std::string::npos || equals == 0 || equals + 2 > text.size())
        return std::nullopt;
    BoardPin pin;
    pin.name = text.substr(0, equals);
    pin.arduinoName = text.substr(equals + 1);
    const char kind = pin.arduinoName[0];
    const std::string digits = pin.arduinoName.substr(1);
    if (digits.empty() || digits.size() > 2 ||
        digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    // Only one or two digits get here, so std::stoi can neither throw nor overflow; a leading zero
    // passes, and "D05" is D5.
    const int number = std::stoi(digits);
    // The Uno's and Nano's pin numbering: D0-D7 on port D, D8-D13 on port B, A0-A5 on port C.
    if (kind == 'D' && number <= 7) {
        pin.port = 'D';
        pin.bit = number;
    } else if (kind == 'D' && number <= 13) {
        pin.port = 'B';
        pin.bit = number - 8;
    } else if (kind == 'A' && number <= 5) {
        pin.port = 'C';
        pin.bit = number;
    } else {
        return std::nullopt;
    }
    return pin;
}

std::string PinReading::text() const {
    switch (kind) {
    case Kind::Undriven:
        return "z";
    case Kind::Low:
        return "0";
    case Kind::High:
        return "1";
    case Kind::Pulsing:
        break;
    }
    std::array<char, 16> duty{};
    std::snprintf(duty.data(), duty.size(), "%.1f%%", dutyPercent);
    return duty.data();
}

bool PinReading::sameAs(const PinReading& other) const {
    return kind == other.kind &&
           (kind != Kind::Pulsing || std::abs(dutyPercent - other.dutyPercent) < 0.1);
}

std::string readingsText(const std::vector<BoardPin>& pins,
                         const std::vector<PinReading>& readings) {
    std::string text;
    for (std::size_t index = 0; index < pins.size() && index < readings.size(); ++index) {
        if (!text.empty())
            text += ' ';
        text += pins[index].name + '=' + readings[index].text();
    }
    return text;
}

} // namespace tessadrive::emulated
