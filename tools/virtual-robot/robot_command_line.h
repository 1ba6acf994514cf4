#pragma once

#include <QString>
#include <QStringList>

namespace tessadrive {

// What the command line asks of the virtual robot. It is read before any application object
// exists, so that the help, the version and a refusal need no display, and so that only the
// window asks for one.
struct RobotRequest {
    // In rising precedence: the help wins over the version, and both over running.
    enum class Action { ShowWindow, RunHeadless, ShowVersion, ShowHelp, Refuse };
    Action action = Action::ShowWindow;
    QString refusedArgument;
};

// `arguments` as main() gets them, the program first. Qt's own options are left for
// QApplication; any other argument is refused, a word that is no option as well.
RobotRequest readRobotCommandLine(const QStringList& arguments);

// Answers the help, the version or a refusal, and returns the exit status. Needs a
// QCoreApplication, for the translations.
int answerRobotCommandLine(const RobotRequest& request);

} // namespace tessadrive
