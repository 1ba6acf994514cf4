#include "line_breaks.h"

#include "unbroken_paths/unbroken_paths.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTextLayout>
#include <algorithm>

namespace tessadrive::testing {

namespace {

QStringList pathsIn(const QString& text) {
    static const QRegularExpression path(
        QStringLiteral(R"((?:^|(?<=[\s(«„“"']))/[^\s).,;:»“”"']+(?:[.,][^\s).,;:»“”"']+)*)"));
    QStringList paths;
    for (const QRegularExpressionMatch& match : path.globalMatch(text))
        paths.append(match.captured());
    return paths;
}

QStringList linesAt(const QString& shown, const QFont& font, int width) {
    QTextLayout layout(shown, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.append(withoutPathJoiners(shown.mid(line.textStart(), line.textLength())));
    }
    layout.endLayout();
    return lines;
}

} // namespace

int widthThatBreaksAPath(const QString& shown, const QFont& font, int widest) {
    const QStringList paths = pathsIn(withoutPathJoiners(shown));
    for (int width = 1; width <= widest; ++width) {
        const QStringList lines = linesAt(shown, font, width);
        for (const QString& path : paths) {
            if (std::none_of(lines.begin(), lines.end(),
                             [&](const QString& line) { return line.contains(path); }))
                return width;
        }
    }
    return 0;
}

} // namespace tessadrive::testing
