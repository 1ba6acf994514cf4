#include "robot_command_line.h"

#include "command_line/program_arguments.h"
#include "command_line/terminal_text.h"

#include <QCoreApplication>
#include <QTextStream>

namespace tessadrive {

namespace {

QString programName() {
    return tessadrive::programName(QStringLiteral("tessadrive-virtual-robot"));
}

QString helpText() {
    return wrappedForTerminal(
        QCoreApplication::translate(
            "tessadrive::virtual_robot",
            "Usage: %1 [--headless | --help | --version]\n"
            "\n"
            "Tessadrive's virtual robot: try the panel without hardware, and see what it sends.\n"
            "\n"
            "It makes a pseudo-terminal and links it into the virtual ports folder "
            "($XDG_RUNTIME_DIR/tessadrive/ports) as virtual-robot, or virtual-robot-2, -3, ... "
            "when that name is taken; a link left by an earlier run that died is taken over. It "
            "counts its port number as the panel does and says it first, on standard output and "
            "in its window:\n"
            "  Virtual robot ready on port N (DEVICE)\n"
            "Type N into the panel's Port No. box and click Open.\n"
            "\n"
            "It reads what the panel sends as a small two-wheeled robot's firmware does: F drives "
            "forward, B backward, L and R turn on the spot, S stops, and a command holds until "
            "the next one. Any other byte is shown in hex and ignored.\n"
            "\n"
            "Its window shows the robot from above on a floor with a grid and its trail, with a "
            "sign when it pushes against a wall, and Put back to set it at the start again; the "
            "port number, kept true as serial ports and links come and go; whether the panel has "
            "the port open; the last commands with their times, how many bytes arrived, and the "
            "line settings the panel set as soon as it sets them, with a warning when they are "
            "not 9600 8N1, at which a real robot would read garbage.\n"
            "\n"
            "Closing the port sends nothing, so the robot keeps its last command; when the panel "
            "closes the port (or ends) while the robot is moving, it says so.\n"
            "\n"
            "It keeps running while the panel closes and reopens the port. Closing its window, "
            "Ctrl+C, SIGTERM or SIGHUP end it and remove its link.\n"
            "\n"
            "Options:\n"
            "  --headless     No window: print each byte as one line with its time "
            "(\"12:00:01.234 F Forward\", \"12:00:01.300 0x41 ignored\"), each opening and "
            "closing of the port, and each change of the line settings, with the warning when "
            "they are not 9600 8N1. For scripts and tests; needs no display.\n"
            "  -h, --help     Show this text.\n"
            "  -v, --version  Show the version.\n"
            "\n"
            "Qt's own options, such as -platform, -style and -reverse, work with the window; "
            "--headless refuses them.\n"
            "More in \"man tessadrive-virtual-robot\".\n")
            .arg(programName()));
}

} // namespace

RobotRequest readRobotOptions(int argc, const char* const* argv) {
    if (givenOnCommandLine(argc, argv, {"-h", "--help", "-?"}))
        return {RobotRequest::Action::ShowHelp, {}};
    if (givenOnCommandLine(argc, argv, {"-v", "--version"}))
        return {RobotRequest::Action::ShowVersion, {}};
    if (givenOnCommandLine(argc, argv, {"--headless"}))
        return {RobotRequest::Action::RunHeadless, {}};
    return {};
}

RobotRequest readRobotArgumentsLeft() {
    if (const std::optional<QString> argument = firstArgumentLeft({u"--headless"}))
        return {RobotRequest::Action::Refuse, *argument};
    return {};
}

int answerRobotCommandLine(const RobotRequest& request) {
    switch (request.action) {
    case RobotRequest::Action::ShowHelp:
        QTextStream(stdout) << helpText();
        return 0;
    case RobotRequest::Action::ShowVersion:
        QTextStream(stdout) << QStringLiteral("%1 %2\n").arg(
            programName(), QCoreApplication::applicationVersion());
        return 0;
    case RobotRequest::Action::Refuse:
        QTextStream(stderr) << refusalOfArgument(programName(), request.refusedArgument);
        return 2;
    case RobotRequest::Action::ShowWindow:
    case RobotRequest::Action::RunHeadless:
        break;
    }
    return 0;
}

} // namespace tessadrive
