#include "joiner_free_clipboard.h"

#include "unbroken_paths.h"

#include <QGuiApplication>

namespace tessadrive {

JoinerFreeClipboard::JoinerFreeClipboard(QObject* parent)
    : QObject(parent) {
    connect(QGuiApplication::clipboard(), &QClipboard::changed, this, &JoinerFreeClipboard::clean);
}

void JoinerFreeClipboard::clean(QClipboard::Mode mode) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Another program's text may hold the joiner too; only a path that carries one is ours.
    const QString text = clipboard->text(mode);
    if (text.contains(QStringLiteral("/\u2060")))
        clipboard->setText(withoutPathJoiners(text), mode);
}

} // namespace tessadrive
