#include "headless_report.h"
#include "link/failure.h"
#include "port_link.h"
#include "process/exit_signals.h"
#include "process/runtime_folder.h"
#include "pty_endpoint.h"
#include "robot_command_line.h"
#include "robot_window.h"
#include "translations/translations.h"
#include "unbroken_paths/joiner_free_clipboard.h"
#include "unbroken_paths/unbroken_paths.h"

#include <QApplication>
#include <QMessageBox>
#include <QTextStream>
#include <memory>

int main(int argc, char* argv[]) {
    tessadrive::settleRuntimeFolder();
    const tessadrive::RobotRequest request = tessadrive::readRobotOptions(argc, argv);
    const bool window = request.action == tessadrive::RobotRequest::Action::ShowWindow;
    if (!window && request.action != tessadrive::RobotRequest::Action::RunHeadless) {
        const QCoreApplication application(argc, argv);
        const tessadrive::Translations translations;
        QCoreApplication::setApplicationVersion(QStringLiteral(TESSADRIVE_VERSION));
        return tessadrive::answerRobotCommandLine(request);
    }

    tessadrive::ExitSignals exitSignals;
    // Only the window needs a display.
    const std::unique_ptr<QCoreApplication> application =
        window ? std::make_unique<QApplication>(argc, argv)
               : std::make_unique<QCoreApplication>(argc, argv);
    const tessadrive::Translations translations;
    if (const tessadrive::RobotRequest refusal = tessadrive::readRobotArgumentsLeft();
        refusal.action == tessadrive::RobotRequest::Action::Refuse)
        return tessadrive::answerRobotCommandLine(refusal);
    QCoreApplication::setApplicationName(QStringLiteral("tessadrive-virtual-robot"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TESSADRIVE_VERSION));
    // Wayland compositors find the window's icon through the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(TESSADRIVE_ROBOT_APP_ID));
    exitSignals.quitApplicationOnSignal();

    const tessadrive::JoinerFreeClipboard clipboard;

    try {
        tessadrive::PtyEndpoint line;
        const tessadrive::PortLink link(line.device());
        const int number = link.number();
        if (number == 0)
            throw tessadrive::Failure(
                QCoreApplication::translate(
                    "tessadrive::virtual_robot",
                    "The panel does not count the virtual robot's link %1 among its "
                    "ports, so the virtual robot has ended.")
                    .arg(link.path()));
        QTextStream(stdout) << QCoreApplication::translate("tessadrive::virtual_robot",
                                                           "Virtual robot ready on port %1 (%2)")
                                   .arg(number)
                                   .arg(line.device())
                            << Qt::endl;

        if (!window) {
            const tessadrive::HeadlessReport report(line);
            return QCoreApplication::exec();
        }
        tessadrive::RobotWindow robot(line, link);
        robot.show();
        return QCoreApplication::exec();
    } catch (const tessadrive::Failure& failure) {
        QTextStream(stderr) << failure.sentence() << Qt::endl;
        if (window) {
            // The sentence names folders and devices: plain text, never markup.
            QMessageBox box(QMessageBox::Critical,
                            QCoreApplication::translate("tessadrive::virtual_robot",
                                                        "Tessadrive virtual robot"),
                            tessadrive::withUnbrokenPaths(failure.sentence()), QMessageBox::Ok);
            box.setTextFormat(Qt::PlainText);
            box.exec();
        }
        return 1;
    }
}
