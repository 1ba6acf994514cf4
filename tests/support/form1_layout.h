#pragma once

#include <QByteArray>
#include <QRect>
#include <QSize>
#include <array>

namespace tessadrive::testing {

// Where the window's controls belong, in pixels at 96 dots per inch inside the client area.
struct ControlPlace {
    const char* name;
    QRect geometry;
};

inline constexpr QSize clientArea{313, 265};

inline constexpr std::array<ControlPlace, 10> controlPlaces{{
    {"Label2", {16, 16, 281, 41}},
    {"Label1", {24, 64, 89, 25}},
    {"Text1", {104, 64, 33, 33}},
    {"Command1", {152, 64, 65, 33}},
    {"Command2", {224, 64, 73, 33}},
    {"Command3", {112, 120, 89, 41}},
    {"Command4", {112, 216, 89, 41}},
    {"Command5", {16, 168, 89, 41}},
    {"Command6", {208, 168, 89, 41}},
    {"Command7", {112, 168, 89, 41}},
}};

// The drive buttons, and the letter each one sends.
struct DriveButton {
    const char* name;
    char letter;
};

inline constexpr std::array<DriveButton, 5> driveButtons{{
    {"Command3", 'F'},
    {"Command4", 'B'},
    {"Command5", 'L'},
    {"Command6", 'R'},
    {"Command7", 'S'},
}};

inline QRect placeOf(const char* name) {
    for (const ControlPlace& place : controlPlaces) {
        if (qstrcmp(place.name, name) == 0)
            return place.geometry;
    }
    qFatal("no control %s", name);
}

} // namespace tessadrive::testing
