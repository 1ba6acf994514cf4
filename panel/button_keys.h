#pragma once

#include <QKeySequence>
#include <QList>

class QAbstractButton;
class QWidget;

namespace tessadrive {

class KeyRepeats;

// Lets `keys` press `button` from anywhere in its window, as Space does: the button's click()
// runs its Click once, then the button shows itself pressed for a moment. A held key's
// auto-repeat presses nothing more, also where Qt takes a repeat for a press (see KeyRepeats). The
// keys belong to `scope`: while scope is disabled they are not taken, so the focused control gets
// them; while the focused control wants a key itself (the box's Left and Right), it keeps it. A
// disabled button's key does nothing.
void addButtonKeys(QWidget* scope, QAbstractButton* button, const QList<QKeySequence>& keys,
                   const KeyRepeats& repeats);

} // namespace tessadrive
