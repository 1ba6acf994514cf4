#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace tessadrive::testing {

// The robot's wiring as firmware/README.md gives it to users: the emulated board watches these
// pins, under these names.
QStringList robotPinArguments();
// The same as "ENA" -> "D5", ...
QMap<QString, QString> robotWiring();

// What the pins show: "ENA" -> "78.5%", "IN1" -> "1", ...
using PinLevels = QMap<QString, QString>;
PinLevels parsePinLevels(const QString& text);

// Empty when the pins show the motion the sketch means by `command` (F, B, L, R; S and every
// other letter: stopped), otherwise a sentence that says what differs.
QString differenceFromMotion(QChar command, const PinLevels& pins);

} // namespace tessadrive::testing
