#pragma once

#include <QString>

namespace tessadrive {

// Text from outside (what the user typed, a link's name) as a sentence may show it: control and
// direction characters written as escapes (\n, \t, \u202E), so that a pasted newline cannot break
// the sentence over two lines, and cut after at most `longest` characters at a whole character
// (an emoji, a letter with its accents), with "…" where it was cut.
QString shownExcerpt(const QString& text, qsizetype longest);

// The same escapes for the whole text, uncut: what a terminal may be given of a name, so that
// a newline cannot forge a line and an escape sequence cannot reach the terminal.
QString shownText(const QString& text);

} // namespace tessadrive
