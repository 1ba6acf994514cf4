#include "button_keys.h"

#include "key_repeats.h"

#include <QAbstractButton>
#include <QPointer>
#include <QShortcut>
#include <QTimer>

namespace tessadrive {

namespace {

constexpr auto shownPressed = std::chrono::milliseconds(100);

} // namespace

void addButtonKeys(QWidget* scope, QAbstractButton* button, const QList<QKeySequence>& keys,
                   const KeyRepeats& repeats) {
    auto* shortcut = new QShortcut(scope);
    shortcut->setKeys(keys);
    shortcut->setAutoRepeat(false);
    // The release after the moment the button shows itself pressed; one timer per shortcut, so
    // quick presses extend it rather than release it early.
    auto* release = new QTimer(shortcut);
    release->setSingleShot(true);
    release->setInterval(shownPressed);
    QObject::connect(release, &QTimer::timeout, button, [button] { button->setDown(false); });
    QObject::connect(shortcut, &QShortcut::activated, button,
                     [button, release, repeats = &repeats] {
                         if (!button->isEnabled() || repeats->pressIsRepeat())
                             return;
                         // The click first: the command goes out before anything repaints.
                         const QPointer<QAbstractButton> guard(button);
                         button->click();
                         if (guard && button->isEnabled()) {
                             button->setDown(true);
                             release->start();
                         }
                     });
}

} // namespace tessadrive
