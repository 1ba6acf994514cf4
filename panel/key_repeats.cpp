/*
 * Filters the application's key events, noting the last release and judging each press against it
 * before shortcuts act; no event is held back.
 */
#include "key_repeats.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace tessadrive {

KeyRepeats::KeyRepeats(QObject* parent)
    : QObject(parent) {
    QCoreApplication::instance()->installEventFilter(this);
}

// A press reaches the shortcuts as a ShortcutOverride first; a release arrives as itself.
bool KeyRepeats::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        lastRelease_ = Release{key->key(), key->timestamp()};
    } else if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A release and a press of one key both at 5000 make a repeat, a press at 5001 does not;
        // time 0 is left out because events without a timestamp would all match.
        pressIsRepeat_ = key->isAutoRepeat() ||
                         (lastRelease_ && lastRelease_->key == key->key() &&
                          lastRelease_->time == key->timestamp() && key->timestamp() != 0);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tessadrive
