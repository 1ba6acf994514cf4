/*
 * Words the opening and closing of the port. Nothing is remembered here: the caller keeps the last
 * command and hands it to closedNews.
 */
#include "port_news.h"

#include "log_line.h"

#include <QCoreApplication>

namespace tessadrive {

bool isMoving(DriveCommand command) {
    return command != DriveCommand::Stop;
}

QString openedNews() {
    return QCoreApplication::translate("tessadrive::port_news", "The panel opened the port.");
}

QString closedNews(DriveCommand held) {
    // After F the text says "driving Forward"; after S the plain sentence is enough.
    if (!isMoving(held))
        return QCoreApplication::translate("tessadrive::port_news", "The panel closed the port.");
    return QCoreApplication::translate("tessadrive::port_news",
                                       "The panel closed the port while the robot was driving "
                                       "%1; a real robot would go on driving.")
        .arg(commandName(held));
}

} // namespace tessadrive
