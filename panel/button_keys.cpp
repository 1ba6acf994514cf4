#include "button_keys.h"

#include "key_presses.h"

#include <QAbstractButton>
#include <QPointer>
#include <QShortcut>
#include <QTimer>

namespace tessadrive {

namespace {

constexpr auto shownPressed = std::chrono::milliseconds(100);

} // namespace

void addKeys(QWidget* scope, const QList<QKeySequence>& keys, const KeyPresses& presses,
             const std::function<void()>& act) {
    auto* shortcut = new QShortcut(scope);
    shortcut->setKeys(keys);
    // Qt's repeat mark can be wrong (see KeyPresses), so every press comes here to be judged.
    shortcut->setAutoRepeat(true);
    QObject::connect(shortcut, &QShortcut::activated, scope, [act, presses = &presses] {
        if (presses->pressIsNew())
            act();
    });
}

void addButtonKeys(QWidget* scope, QAbstractButton* button, const QList<QKeySequence>& keys,
                   const KeyPresses& presses) {
    button->setProperty("keys", QVariant::fromValue(keys));
    // The release after the moment the button shows itself pressed; one timer per button, so
    // quick presses extend it rather than release it early.
    auto* release = new QTimer(button);
    release->setSingleShot(true);
    release->setInterval(shownPressed);
    QObject::connect(release, &QTimer::timeout, button, [button] { button->setDown(false); });
    const QPointer<QAbstractButton> guard(button);
    addKeys(scope, keys, presses, [guard, release] {
        if (!guard || !guard->isEnabled())
            return;
        // The click first: the command goes out before anything repaints.
        guard->click();
        if (guard && guard->isEnabled()) {
            guard->setDown(true);
            release->start();
        }
    });
}

} // namespace tessadrive
