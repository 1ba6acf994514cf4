#include "command_line.h"

#include "command_line/port_table.h"
#include "command_line/program_arguments.h"
#include "command_line/terminal_text.h"
#include "link/port_numbering.h"
#include "shown_text/shown_text.h"

#include <QCoreApplication>
#include <QTextStream>

namespace tessadrive {

namespace {

QString programName() {
    return tessadrive::programName(QStringLiteral("tessadrive"));
}

QString helpText() {
    return wrappedForTerminal(
        QCoreApplication::translate(
            "tessadrive::command_line",
            "Usage: %1 [--list-ports | --help | --version]\n"
            "\n"
            "Drives a robot over a serial line from a small window. Type the number of the serial "
            "port into the Port No. box, click Open, and drive with Forward, Backward, Left, Right "
            "and Stop: each click sends one letter at 9600 bit/s, 8N1. Close and quitting send "
            "nothing, so the robot keeps its last command: click Stop before Close.\n"
            "\n"
            "Options:\n"
            "  --list-ports   Print the serial ports as the panel numbers them now.\n"
            "  -h, --help     Show this text.\n"
            "  -v, --version  Show the version.\n"
            "\n"
            "Qt's own options, such as -platform, -style and -reverse, work as well.\n"
            "More in \"man tessadrive\".\n")
            .arg(programName()) +
        QCoreApplication::translate(
            "tessadrive::command_line",
            "\n"
            "Keys in the window:\n"
            "  Alt+O   Open (Enter in the Port No. box as well)\n"
            "  Alt+C   Close\n"
            "  Alt+P   Go to the Port No. box, its number selected\n"
            "While the port is open, Up, Down, Left, Right and Escape send Forward, Backward, "
            "Left, Right and Stop. Digits and the keypad never drive: the keypad is left to screen "
            "readers.\n"));
}

QString portListText() {
    const PortNumbering numbering = PortNumbering::scan();
    // The panel's own sentence, so that it is translated once.
    QString text = numbering.ports().isEmpty()
                       ? QCoreApplication::translate("tessadrive::port_status",
                                                     "This computer has no serial port.") +
                             QLatin1Char('\n')
                       : portTableText(portTableRows(numbering));
    // The note names folders, which may hold anything but a slash.
    if (!numbering.virtualFolderNote().isEmpty())
        text += shownText(numbering.virtualFolderNote()) + QLatin1Char('\n');
    return text;
}

} // namespace

CommandLineRequest readOwnOptions(int argc, const char* const* argv) {
    if (givenOnCommandLine(argc, argv, {"-h", "--help", "-?"}))
        return {CommandLineRequest::Action::ShowHelp, {}};
    if (givenOnCommandLine(argc, argv, {"-v", "--version"}))
        return {CommandLineRequest::Action::ShowVersion, {}};
    if (givenOnCommandLine(argc, argv, {"--list-ports"}))
        return {CommandLineRequest::Action::ListPorts, {}};
    return {};
}

CommandLineRequest readArgumentsLeft() {
    if (const std::optional<QString> argument = firstArgumentLeft())
        return {CommandLineRequest::Action::Refuse, *argument};
    return {};
}

int answerCommandLine(const CommandLineRequest& request) {
    QTextStream out(stdout);
    switch (request.action) {
    case CommandLineRequest::Action::ShowHelp:
        out << helpText();
        return 0;
    case CommandLineRequest::Action::ShowVersion:
        out << QStringLiteral("%1 %2\n").arg(programName(), QCoreApplication::applicationVersion());
        return 0;
    case CommandLineRequest::Action::ListPorts:
        out << portListText();
        return 0;
    case CommandLineRequest::Action::Refuse:
        QTextStream(stderr) << refusalOfArgument(programName(), request.refusedArgument);
        return 2;
    case CommandLineRequest::Action::ShowPanel:
        break;
    }
    return 0;
}

} // namespace tessadrive
