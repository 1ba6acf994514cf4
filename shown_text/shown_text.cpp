#include "shown_text.h"

#include <QList>
#include <QTextBoundaryFinder>

namespace tessadrive {

namespace {

// Characters that would move or hide what follows them in a message box.
bool isInvisibleControl(char32_t c) {
    return QChar::category(c) == QChar::Other_Control || c == 0x2028 || c == 0x2029 ||
           c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

void appendVisible(QString& shown, char32_t c) {
    if (!isInvisibleControl(c)) {
        shown += QString::fromUcs4(&c, 1);
        return;
    }
    switch (c) {
    case U'\n':
        shown += QStringLiteral("\\n");
        break;
    case U'\r':
        shown += QStringLiteral("\\r");
        break;
    case U'\t':
        shown += QStringLiteral("\\t");
        break;
    default:
        shown += QStringLiteral("\\u%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0'));
        break;
    }
}

// Half of a surrogate pair alone is shown as U+FFFD, as toUcs4() makes it.
QString visible(QStringView text) {
    QString shown;
    for (const char32_t c : text.toUcs4())
        appendVisible(shown, c);
    return shown;
}

} // namespace

QString shownText(const QString& text) {
    return visible(text);
}

QString shownExcerpt(const QString& text, qsizetype longest) {
    QString shown;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = graphemes.toNextBoundary(); end > start;
         start = end, end = graphemes.toNextBoundary()) {
        const QString piece = visible(QStringView(text).mid(start, end - start));
        if (shown.size() + piece.size() <= longest) {
            shown += piece;
            continue;
        }
        // A single character longer than all there is room for (a letter under a hundred
        // accents) is cut between its code points, never inside one.
        if (shown.isEmpty()) {
            for (const char32_t c : QStringView(text).mid(start, end - start).toUcs4()) {
                QString next;
                appendVisible(next, c);
                if (shown.size() + next.size() > longest)
                    break;
                shown += next;
            }
        }
        return shown + QStringLiteral("…");
    }
    return shown;
}

} // namespace tessadrive
