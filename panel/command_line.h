#pragma once

#include <QString>
#include <QStringList>

namespace tessadrive {

// What the command line asks of the program. It is read before any application object exists,
// so that the answers need no display and a refused argument never opens a window.
struct CommandLineRequest {
    enum class Action { ShowPanel, ShowHelp, ShowVersion, ListPorts, Refuse };
    Action action = Action::ShowPanel;
    QString refusedArgument;
};

// `arguments` as main() gets them, the program first. Qt's own options are left for
// QApplication; any other argument is refused.
CommandLineRequest readCommandLine(const QStringList& arguments);

// Answers a request other than ShowPanel on standard output, or a refusal on standard error,
// and returns the exit status. Needs a QCoreApplication, for the translations.
int answerCommandLine(const CommandLineRequest& request);

} // namespace tessadrive
