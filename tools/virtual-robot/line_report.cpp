/*
 * Puts line settings into words and compares them with the one setting a robot reads. lineNews
 * chooses between a neutral sentence and the warning, and both embed lineDescription, so a change
 * to that wording shows in either.
 */
#include "line_report.h"

#include <QCoreApplication>

namespace tessadrive {

QString lineDescription(const LineSettings& settings) {
    return QCoreApplication::translate("tessadrive::line_report", "%1 bit/s, %2 data bits, %3, %4")
        .arg(settings.baudRate)
        .arg(static_cast<int>(settings.dataBits))
        .arg(QCoreApplication::translate("tessadrive::line_report", wordsFor(settings.parity).name),
             QCoreApplication::translate("tessadrive::line_report",
                                         wordsFor(settings.stopBits).name));
}

bool suitsRobot(const LineSettings& settings) {
    // The defaults are the robot's line, 9600 8N1.
    return settings == LineSettings{};
}

QString lineWarning(const LineSettings& settings) {
    if (suitsRobot(settings))
        return {};
    return QCoreApplication::translate(
               "tessadrive::line_report",
               "Warning: the line is set to %1; a real robot reads 9600 8N1 and would "
               "see garbage.")
        .arg(lineDescription(settings));
}

QString lineNews(const LineSettings& settings) {
    // At 115200 8N1 the comparison with the defaults fails, and the warning replaces the plain
    // news.
    if (!suitsRobot(settings))
        return lineWarning(settings);
    return QCoreApplication::translate("tessadrive::line_report", "Line set to %1")
        .arg(lineDescription(settings));
}

} // namespace tessadrive
