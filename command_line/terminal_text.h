#pragma once

#include <QString>

namespace tessadrive {

// The columns a terminal has unless it was made wider.
inline constexpr qsizetype terminalColumns = 80;

// The file name the program was started by, as a user types it, with control characters as
// escapes: `fallback` when there is none. Needs a QCoreApplication.
QString programName(const QString& fallback);

// `text` with each line longer than `columns` broken at spaces. Translations come as whole
// paragraphs, one a line, so that no language runs past the terminal's edge. A broken line goes on
// under its own text: under an option's description in a row such as "  -h, --help   Show ...",
// else under its first letter. No-break spaces hold.
QString wrappedForTerminal(const QString& text, qsizetype columns = terminalColumns);

// The one sentence, with its line end, that both programs answer an argument they do not take
// with, on standard error; the argument with control characters as escapes.
QString refusalOfArgument(const QString& program, const QString& argument);

} // namespace tessadrive
