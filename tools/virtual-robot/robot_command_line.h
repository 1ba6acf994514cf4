#pragma once

#include <QString>

namespace tessadrive {

// What the command line asks of the virtual robot.
struct RobotRequest {
    enum class Action { ShowWindow, RunHeadless, ShowVersion, ShowHelp, Refuse };
    Action action = Action::ShowWindow;
    QString refusedArgument;
};

// The robot's own options, from main()'s arguments before any application object exists, so that
// the help and the version need no display, whatever else the command line holds, and so that
// only the window asks for one.
RobotRequest readRobotOptions(int argc, const char* const* argv);

// Once the application object has taken what is Qt's: the first argument left other than
// --headless, refused before the robot makes its port; a request to refuse nothing when none is
// left. Without a window there is no QApplication, so Qt's window options are refused then.
RobotRequest readRobotArgumentsLeft();

// Answers the help, the version or a refusal, and returns the exit status. Needs a
// QCoreApplication, for the translations.
int answerRobotCommandLine(const RobotRequest& request);

} // namespace tessadrive
