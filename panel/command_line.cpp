#include "command_line.h"

#include "link/port_numbering.h"
#include "link/port_table.h"
#include "link/shown_text.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>
#include <algorithm>
#include <array>

namespace tessadrive {

namespace {

// The options QApplication and its platform plugins take from the command line themselves.
constexpr std::array qtOptionsWithValue{"-platform",
                                        "-platformpluginpath",
                                        "-platformtheme",
                                        "-plugin",
                                        "-qwindowgeometry",
                                        "-geometry",
                                        "-qwindowtitle",
                                        "-title",
                                        "-qwindowicon",
                                        "-icon",
                                        "-session",
                                        "-display",
                                        "-name",
                                        "-style",
                                        "-stylesheet"};
constexpr std::array qtOptionsWithJoinedValue{"-style=", "-stylesheet=", "-qmljsdebugger="};
constexpr std::array qtFlags{"-reverse", "-widgetcount", "-nograb",
                             "-dograb",  "-sync",        "-testability"};

bool isOneOf(const QString& option, const auto& names) {
    return std::ranges::any_of(names,
                               [&](const char* name) { return option == QLatin1String(name); });
}

bool startsWithOneOf(const QString& option, const auto& prefixes) {
    return std::ranges::any_of(
        prefixes, [&](const char* prefix) { return option.startsWith(QLatin1String(prefix)); });
}

QString programName() {
    // Whoever started the program chose this name; it goes to a terminal.
    const QString name = QFileInfo(QCoreApplication::arguments().value(0)).fileName();
    return name.isEmpty() ? QStringLiteral("tessadrive") : shownText(name);
}

QString helpText() {
    return QCoreApplication::translate(
               "tessadrive::command_line",
               "Usage: %1 [--list-ports | --help | --version]\n"
               "\n"
               "Drives a robot over a serial line from a small window. Type the number of the\n"
               "serial port into the Port No. box, click Open, and drive with Forward, Backward,\n"
               "Left, Right and Stop: each click sends one letter at 9600 bit/s, 8N1.\n"
               "Close and quitting send nothing, so the robot keeps its last command: click\n"
               "Stop before Close.\n"
               "\n"
               "Options:\n"
               "  --list-ports   Print the serial ports as the panel numbers them now.\n"
               "  -h, --help     Show this text.\n"
               "  -v, --version  Show the version.\n"
               "\n"
               "Qt's own options, such as -platform, -style and -reverse, work as well.\n"
               "More in \"man tessadrive\".\n")
        .arg(programName());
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

CommandLineRequest readCommandLine(const QStringList& arguments) {
    CommandLineRequest request;
    for (qsizetype at = 1; at < arguments.size(); ++at) {
        const QString& argument = arguments[at];
        if (argument == u"--list-ports") {
            if (request.action == CommandLineRequest::Action::ShowPanel)
                request.action = CommandLineRequest::Action::ListPorts;
            continue;
        }
        if (argument == u"-h" || argument == u"--help" || argument == u"-?") {
            request.action = CommandLineRequest::Action::ShowHelp;
            continue;
        }
        if (argument == u"-v" || argument == u"--version") {
            if (request.action != CommandLineRequest::Action::ShowHelp)
                request.action = CommandLineRequest::Action::ShowVersion;
            continue;
        }
        // Qt takes its options with one dash or two.
        const QString option = argument.startsWith(u"--") ? argument.mid(1) : argument;
        if (isOneOf(option, qtOptionsWithValue)) {
            ++at;
            continue;
        }
        if (isOneOf(option, qtFlags) || startsWithOneOf(option, qtOptionsWithJoinedValue))
            continue;
        return {CommandLineRequest::Action::Refuse, argument};
    }
    return request;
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
        QTextStream(stderr) << QCoreApplication::translate(
                                   "tessadrive::command_line",
                                   "%1: \"%2\" is not an option of this program; \"%1 --help\" "
                                   "lists them.\n")
                                   .arg(programName(), shownText(request.refusedArgument));
        return 2;
    case CommandLineRequest::Action::ShowPanel:
        break;
    }
    return 0;
}

} // namespace tessadrive
