#include "key_presses.h"

#include "window_system_keys.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>
#include <algorithm>

namespace tessadrive {

namespace {

bool isScreenReaderModifier(int key) {
    return key == Qt::Key_Insert || key == Qt::Key_CapsLock;
}

// A ShortcutOverride goes to the window first, which hands it to the focused control, whence it
// climbs through the parents, passing this watch at each step: the window's is the press itself.
bool isFirstReceiver(const QObject* watched) {
    return qobject_cast<const QWindow*>(watched) != nullptr;
}

} // namespace

KeyPresses::KeyPresses(QObject* parent)
    : QObject(parent)
    , repeatsWithoutReleases_(reportHeldKeysWithoutReleases()) {
    QCoreApplication::instance()->installEventFilter(this);
    // A key let go while another window has the focus sends no release here, nor does one let
    // go while a message box blocks the window (Qt drops it): the next press of it is new.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this] { down_.clear(); });
}

bool KeyPresses::isForScreenReader(const QKeyEvent& press) {
    if (press.modifiers().testFlag(Qt::KeypadModifier) || isScreenReaderModifier(press.key()))
        return true;
    // Its modifier's release may have gone to the screen reader alone: ask whether it is held.
    down_.removeIf([](const auto& key) {
        return isScreenReaderModifier(key.key()) && !keyIsDown(key.value());
    });
    return std::ranges::any_of(down_.keys(), isScreenReaderModifier);
}

bool KeyPresses::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease) {
        // Where held keys come without releases, Qt's repeat mark on a release is its own guess.
        const auto* release = static_cast<QKeyEvent*>(event);
        if (repeatsWithoutReleases_ || !release->isAutoRepeat())
            down_.remove(release->key());
    } else if (event->type() == QEvent::ShortcutOverride && isFirstReceiver(watched)) {
        // A press reaches the shortcuts as a ShortcutOverride first; accepting it hands the key
        // on as an ordinary press.
        auto* press = static_cast<QKeyEvent*>(event);
        if (isForScreenReader(*press)) {
            // Its release may never come here: only the screen reader's modifier is kept.
            if (isScreenReaderModifier(press->key()))
                down_.insert(press->key(), press->nativeScanCode());
            pressIsNew_ = false;
            press->accept();
            return true;
        }
        pressIsNew_ =
            !down_.contains(press->key()) && (repeatsWithoutReleases_ || !press->isAutoRepeat());
        down_.insert(press->key(), press->nativeScanCode());
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tessadrive
