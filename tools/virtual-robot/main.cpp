#include "headless_report.h"
#include "link/failure.h"
#include "port_link.h"
#include "process/exit_signals.h"
#include "process/runtime_folder.h"
#include "pty_endpoint.h"
#include "robot_window.h"
#include "translations/translations.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QTextStream>
#include <cstring>
#include <memory>

namespace {

constexpr const char* context = "tessadrive::virtual_robot";

const char* const description = QT_TRANSLATE_NOOP(
    "tessadrive::virtual_robot",
    "Tessadrive's virtual robot: try the panel without hardware, and see what it sends.\n"
    "\n"
    "It makes a pseudo-terminal and links it into the virtual ports folder\n"
    "($XDG_RUNTIME_DIR/tessadrive/ports) as virtual-robot, or virtual-robot-2, -3, ... when\n"
    "that name is taken; a link left by an earlier run that died is taken over. It counts its\n"
    "port number as the panel does and says it first, on standard output and in its window:\n"
    "  Virtual robot ready on port N (DEVICE)\n"
    "Type N into the panel's Port No. box and click Open.\n"
    "\n"
    "It reads what the panel sends as a small two-wheeled robot's firmware does: F drives\n"
    "forward, B backward, L and R turn on the spot, S stops, and a command holds until the\n"
    "next one. Any other byte is shown in hex and ignored.\n"
    "\n"
    "Its window shows the robot from above on a floor with a grid and its trail, with a sign\n"
    "when it pushes against a wall, and Put back to set it at the start again; the port\n"
    "number, kept true as serial ports and links come and go; whether the panel has the port\n"
    "open; the last commands with their times, how many bytes arrived, and the line settings\n"
    "the panel set as soon as it sets them, with a warning when they are not 9600 8N1, at\n"
    "which a real robot would read garbage.\n"
    "\n"
    "Closing the port sends nothing, so the robot keeps its last command; when the panel\n"
    "closes the port (or ends) while the robot is moving, it says so.\n"
    "\n"
    "It keeps running while the panel closes and reopens the port. Closing its window,\n"
    "Ctrl+C, SIGTERM or SIGHUP end it and remove its link.");

const char* const headlessDescription = QT_TRANSLATE_NOOP(
    "tessadrive::virtual_robot",
    "No window: print each byte as one line with its time (\"12:00:01.234 F Forward\",\n"
    "\"12:00:01.300 0x41 ignored\"), each opening and closing of the port, and each change of\n"
    "the line settings, with the warning when they are not 9600 8N1. For scripts and tests;\n"
    "needs no display.");

// Qt's own way to choose the application object: only the window needs a display, so neither
// --headless nor the help may ask for one.
bool wantsWindow(int argc, char* argv[]) {
    for (int index = 1; index < argc; ++index) {
        for (const char* option :
             {"--headless", "-h", "-?", "--help", "--help-all", "-v", "--version"}) {
            if (std::strcmp(argv[index], option) == 0)
                return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    tessadrive::settleRuntimeFolder();
    tessadrive::ExitSignals exitSignals;
    const bool window = wantsWindow(argc, argv);
    const std::unique_ptr<QCoreApplication> application =
        window ? std::make_unique<QApplication>(argc, argv)
               : std::make_unique<QCoreApplication>(argc, argv);
    const tessadrive::Translations translations;
    QCoreApplication::setApplicationName(QStringLiteral("tessadrive-virtual-robot"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TESSADRIVE_VERSION));
    // Wayland compositors find the window's icon through the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(TESSADRIVE_ROBOT_APP_ID));

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(context, description));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption headless(QStringLiteral("headless"),
                                      QCoreApplication::translate(context, headlessDescription));
    parser.addOption(headless);
    parser.process(*application);
    exitSignals.quitApplicationOnSignal();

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

        if (parser.isSet(headless)) {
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
                            failure.sentence(), QMessageBox::Ok);
            box.setTextFormat(Qt::PlainText);
            box.exec();
        }
        return 1;
    }
}
