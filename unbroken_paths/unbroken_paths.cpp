#include "unbroken_paths.h"

namespace tessadrive {

namespace {

// Where a path may begin: at the start, after a blank, or after an opening bracket or quote.
bool opensWord(QChar before) {
    return before.isSpace() || before.category() == QChar::Punctuation_Open ||
           before.category() == QChar::Punctuation_InitialQuote || before == u'"' ||
           before == u'\'';
}

} // namespace

QString withUnbrokenPaths(const QString& sentence) {
    QString shown;
    shown.reserve(sentence.size() + sentence.count(u'/'));
    bool inPath = false;
    for (qsizetype at = 0; at < sentence.size(); ++at) {
        const QChar c = sentence[at];
        if (c.isSpace())
            inPath = false;
        else if (c == u'/' && (at == 0 || opensWord(sentence[at - 1])))
            inPath = true;
        shown += c;
        const bool more = at + 1 < sentence.size() && !sentence[at + 1].isSpace();
        if (inPath && more && (c == u'/' || c == u'-'))
            shown += pathJoiner;
    }
    return shown;
}

QString withoutPathJoiners(QString text) {
    return text.remove(pathJoiner);
}

} // namespace tessadrive
