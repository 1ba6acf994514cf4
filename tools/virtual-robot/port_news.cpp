#include "port_news.h"

#include "link/device_access.h"
#include "log_line.h"

#include <QCoreApplication>

namespace tessadrive {

bool isMoving(DriveCommand command) {
    return command != DriveCommand::Stop;
}

PortOpener openerOf(const QString& device) {
    const auto holder = lockHolder(lockFilePath(device));
    if (!holder || !holder->running || holder->program.isEmpty())
        return {};
    // Qt writes the application's name, which the panel sets.
    if (holder->program.compare(u"Tessadrive", Qt::CaseInsensitive) == 0)
        return {PortOpener::Kind::Panel, holder->program, holder->pid};
    return {PortOpener::Kind::Program, holder->program, holder->pid};
}

QString openedNews(const PortOpener& opener) {
    switch (opener.kind) {
    case PortOpener::Kind::Panel:
        return QCoreApplication::translate("tessadrive::port_news", "The panel opened the port.");
    case PortOpener::Kind::Program:
        return QCoreApplication::translate("tessadrive::port_news",
                                           "%1 (process %2) opened the port.")
            .arg(opener.program, QString::number(opener.pid));
    case PortOpener::Kind::Unknown:
        break;
    }
    return QCoreApplication::translate("tessadrive::port_news",
                                       "A program other than the panel opened the port.");
}

QString closedNews(DriveCommand held, const PortOpener& opener) {
    const bool panel = opener.kind == PortOpener::Kind::Panel;
    if (!isMoving(held))
        return panel ? QCoreApplication::translate("tessadrive::port_news",
                                                   "The panel closed the port.")
                     : QCoreApplication::translate("tessadrive::port_news", "The port was closed.");
    return (panel ? QCoreApplication::translate("tessadrive::port_news",
                                                "The panel closed the port while the robot was "
                                                "driving %1; a real robot would go on driving.")
                  : QCoreApplication::translate("tessadrive::port_news",
                                                "The port was closed while the robot was driving "
                                                "%1; a real robot would go on driving."))
        .arg(commandName(held));
}

} // namespace tessadrive
