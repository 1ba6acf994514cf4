#pragma once

#include <QString>

namespace tessadrive {

// What the command line asks of the program.
struct CommandLineRequest {
    enum class Action { ShowPanel, ShowHelp, ShowVersion, ListPorts, Refuse };
    Action action = Action::ShowPanel;
    QString refusedArgument;
};

// The panel's own options, from main()'s arguments before any application object exists, so that
// their answers need no display: the help wins over the version, and both over the port list,
// whatever else the command line holds. ShowPanel when it asks for none of them.
CommandLineRequest readOwnOptions(int argc, const char* const* argv);

// Once QApplication has taken Qt's own options: the first argument left is refused, before any
// window; ShowPanel when none is left.
CommandLineRequest readArgumentsLeft();

// Answers a request other than ShowPanel on standard output, or a refusal on standard error,
// and returns the exit status. Needs a QCoreApplication, for the translations.
int answerCommandLine(const CommandLineRequest& request);

} // namespace tessadrive
