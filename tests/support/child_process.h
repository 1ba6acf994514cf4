#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

namespace tessadrive::testing {

// Starts `program` so that it ends with the test process, even when the test crashes, and so
// leaves no X server or panel behind.
void startChild(QProcess& process, const QString& program, const QStringList& arguments);

// The same, as a desktop launcher may start a program: the leader of a session of its own that
// has no terminal, so that a terminal it opens without O_NOCTTY becomes its own.
void startChildInOwnSession(QProcess& process, const QString& program,
                            const QStringList& arguments);

// This process's environment as on a machine without any display.
QProcessEnvironment environmentWithoutDisplay();

// `environment` with the LeakSanitizer suppressions in `file` added, for a child built with the
// sanitizers whose libraries leak what is not its own.
QProcessEnvironment withLeakSuppressions(QProcessEnvironment environment, const QString& file);

// Asks the process to end, and kills it when it does not within a few seconds.
void endChild(QProcess& process);

} // namespace tessadrive::testing
