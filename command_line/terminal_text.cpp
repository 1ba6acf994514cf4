#include "terminal_text.h"

#include "shown_text/shown_text.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

namespace tessadrive {

namespace {

qsizetype leadingBlanks(const QString& line) {
    qsizetype count = 0;
    while (count < line.size() && line[count] == u' ')
        ++count;
    return count;
}

// Where the text of a row begins: after the gap of two blanks or more that follows an option's
// names, else after the row's leading blanks.
qsizetype hangingIndent(const QString& line, qsizetype columns) {
    const qsizetype start = leadingBlanks(line);
    const qsizetype gap = line.indexOf(QLatin1String("  "), start);
    if (gap < 0)
        return start;
    const qsizetype text = gap + leadingBlanks(line.mid(gap));
    // A gap far to the right is part of the text, not a column.
    return text < line.size() && text <= columns / 2 ? text : start;
}

QString wrappedLine(const QString& line, qsizetype columns) {
    if (line.size() <= columns)
        return line;
    const qsizetype indent = hangingIndent(line, columns);
    QString wrapped = line.left(indent);
    qsizetype lineStart = 0;
    bool lineHasWord = false;
    for (const QString& word : line.mid(indent).split(u' ', Qt::SkipEmptyParts)) {
        if (lineHasWord && wrapped.size() - lineStart + 1 + word.size() > columns) {
            wrapped += u'\n';
            lineStart = wrapped.size();
            wrapped += QString(indent, u' ');
            lineHasWord = false;
        }
        if (lineHasWord)
            wrapped += u' ';
        wrapped += word;
        lineHasWord = true;
    }
    return wrapped;
}

} // namespace

QString programName(const QString& fallback) {
    // Whoever started the program chose this name; it goes to a terminal.
    const QString name = QFileInfo(QCoreApplication::arguments().value(0)).fileName();
    return name.isEmpty() ? fallback : shownText(name);
}

QString wrappedForTerminal(const QString& text, qsizetype columns) {
    QStringList lines = text.split(u'\n');
    for (QString& line : lines)
        line = wrappedLine(line, columns);
    return lines.join(u'\n');
}

QString refusalOfArgument(const QString& program, const QString& argument) {
    return QCoreApplication::translate(
               "tessadrive::command_line",
               "%1: \"%2\" is not an option of this program; \"%1 --help\" lists them.\n")
        .arg(program, shownText(argument));
}

} // namespace tessadrive
