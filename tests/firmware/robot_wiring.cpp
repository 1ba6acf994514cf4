/*
 * Holds the one wiring table from which both the board's arguments and the map of pins are built,
 * and judges whether reported pin levels show a motion. Levels stay text from parsing on:
 * direction pins must equal "0" or "1", and just the speed pins are turned into numbers. A pin
 * missing from the report reads as an empty string, which matches nothing.
 */
#include "robot_wiring.h"

#include <QRegularExpression>
#include <array>
#include <cmath>

namespace tessadrive::testing {

namespace {

struct Wire {
    const char* name;
    const char* arduinoPin;
};
constexpr std::array<Wire, 6> wiring{
    {{"ENA", "D5"}, {"IN1", "D7"}, {"IN2", "D8"}, {"ENB", "D6"}, {"IN3", "D9"}, {"IN4", "D10"}}};

// The sketch's speeds, as PWM duty out of 255.
constexpr double driveDuty = 100.0 * 200 / 255;
// 150 of 255 is 58.8 %, and 200 is 78.4 %; starting with a double keeps the division from
// truncating.
constexpr double turnDuty = 100.0 * 150 / 255;
// The Uno's PWM on pins 5 and 6 counts to 256, not 255.
constexpr double dutyTolerance = 1.0;

struct Motion {
    const char* name;
    const char* directions; // IN1 to IN4
    double duty;            // 0: the speed pins held low
};

// B is F with all four direction pins flipped, and R is L flipped. The turns drive IN1/IN2
// opposite to IN3/IN4.
Motion motionOf(QChar command) {
    switch (command.unicode()) {
    case 'F':
        return {"forward", "1010", driveDuty};
    case 'B':
        return {"backward", "0101", driveDuty};
    case 'L':
        return {"left on the spot", "0110", turnDuty};
    case 'R':
        return {"right on the spot", "1001", turnDuty};
    default:
        return {"stopped", "0000", 0};
    }
}

bool dutyMatches(const QString& level, double duty) {
    // Standing still needs the exact text "0": a small duty such as "0.4%" does not pass, although
    // it lies within the tolerance.
    if (duty == 0)
        return level == QLatin1String("0");
    if (!level.endsWith(QLatin1Char('%')))
        return false;
    bool ok = false;
    const double measured = level.chopped(1).toDouble(&ok);
    return ok && std::abs(measured - duty) <= dutyTolerance;
}

} // namespace

QStringList robotPinArguments() {
    QStringList arguments;
    for (const Wire& wire : wiring)
        arguments << QStringLiteral("--pin")
                  << QStringLiteral("%1=%2").arg(QLatin1String(wire.name),
                                                 QLatin1String(wire.arduinoPin));
    return arguments;
}

QMap<QString, QString> robotWiring() {
    QMap<QString, QString> pins;
    for (const Wire& wire : wiring)
        pins.insert(QLatin1String(wire.name), QLatin1String(wire.arduinoPin));
    return pins;
}

PinLevels parsePinLevels(const QString& text) {
    PinLevels levels;
    static const QRegularExpression pair(QStringLiteral("(\\w+)=(\\S+)"));
    for (const QRegularExpressionMatch& match : pair.globalMatch(text))
        levels.insert(match.captured(1), match.captured(2));
    return levels;
}

QString differenceFromMotion(QChar command, const PinLevels& pins) {
    const Motion motion = motionOf(command);
    QString expected;
    bool matches = true;
    for (int index = 0; index < 4; ++index) {
        const QString name = QStringLiteral("IN%1").arg(index + 1);
        const QString level(QLatin1Char(motion.directions[index]));
        // After a mismatch the remaining pins are no longer compared, but expected still grows to
        // the full list for the message.
        matches = matches && pins.value(name) == level;
        expected += QStringLiteral("%1=%2 ").arg(name, level);
    }
    for (const char* name : {"ENA", "ENB"}) {
        matches = matches && dutyMatches(pins.value(QLatin1String(name)), motion.duty);
        expected +=
            motion.duty == 0
                ? QStringLiteral("%1=0 ").arg(QLatin1String(name))
                : QStringLiteral("%1=%2% ").arg(QLatin1String(name)).arg(motion.duty, 0, 'f', 1);
    }
    if (matches)
        return {};
    QStringList shown;
    for (auto pin = pins.cbegin(); pin != pins.cend(); ++pin)
        shown << QStringLiteral("%1=%2").arg(pin.key(), pin.value());
    // One arg() call with all three strings fills them in a single pass, so percent signs in the
    // levels are not taken for placeholders.
    return QStringLiteral("the pins show %1, not %2 (%3)")
        .arg(shown.join(QLatin1Char(' ')), QLatin1String(motion.name), expected.trimmed());
}

} // namespace tessadrive::testing
