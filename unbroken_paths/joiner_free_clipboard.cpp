#include "joiner_free_clipboard.h"

#include "unbroken_paths.h"

#include <QGuiApplication>

namespace tessadrive {

JoinerFreeClipboard::JoinerFreeClipboard(QObject* parent)
    : QObject(parent) {
    connect(QGuiApplication::clipboard(), &QClipboard::changed, this, &JoinerFreeClipboard::clean);
}

namespace {

bool ownsMode(const QClipboard& clipboard, QClipboard::Mode mode) {
    switch (mode) {
    case QClipboard::Clipboard:
        return clipboard.ownsClipboard();
    case QClipboard::Selection:
        return clipboard.ownsSelection();
    case QClipboard::FindBuffer:
        return clipboard.ownsFindBuffer();
    }
    return false;
}

} // namespace

void JoinerFreeClipboard::clean(QClipboard::Mode mode) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Another program's copy is none of ours, and reading it on X11 waits on that program (up to
    // seconds, with the window frozen) at every selection made anywhere. The offscreen platform
    // owns nothing, yet keeps every copy in this process.
    if (!ownsMode(*clipboard, mode) && QGuiApplication::platformName() != u"offscreen")
        return;
    // Another program's text may hold the joiner too; only a path that carries one is ours.
    const QString text = clipboard->text(mode);
    if (text.contains(QStringLiteral("/\u2060")))
        clipboard->setText(withoutPathJoiners(text), mode);
}

} // namespace tessadrive
