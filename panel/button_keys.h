#pragma once

#include <QKeySequence>
#include <QList>
#include <functional>

class QAbstractButton;
class QWidget;

namespace tessadrive {

class KeyPresses;

// Lets `keys` press `button` from anywhere in its window, as Space does: the button's click()
// runs its Click once, then the button shows itself pressed for a moment. Only a new press
// counts (see KeyPresses): a held key presses once, and a key a screen reader keeps for itself
// never reaches the button. The keys belong to `scope`: while scope is disabled they are not
// taken, so the focused control gets them; while the focused control wants a key itself (the
// box's Left and Right while it can be edited), it keeps it. A disabled button's key does
// nothing. The keys are kept in the button's "keys" property, for those who tell them.
void addButtonKeys(QWidget* scope, QAbstractButton* button, const QList<QKeySequence>& keys,
                   const KeyPresses& presses);

// Lets `keys` call `act` while `scope` is enabled, on the same terms: once for each new press,
// and never for a key the focused control or a screen reader keeps.
void addKeys(QWidget* scope, const QList<QKeySequence>& keys, const KeyPresses& presses,
             const std::function<void()>& act);

} // namespace tessadrive
