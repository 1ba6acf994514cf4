#include "port_box_keys.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>

namespace tessadrive {

PortBoxKeys::PortBoxKeys(QLineEdit* box, QAbstractButton* open, QList<QKeySequence> drivingKeys)
    : QObject(box)
    , box_(box)
    , open_(open)
    , drivingKeys_(std::move(drivingKeys)) {
    box->installEventFilter(this);
    open->installEventFilter(this);
    box->setReadOnly(!open->isEnabled());
}

bool PortBoxKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched == open_) {
        if (event->type() == QEvent::EnabledChange)
            box_->setReadOnly(!open_->isEnabled());
        return false;
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers();
    if (event->type() == QEvent::ShortcutOverride) {
        // Ignored, the key goes to the window's shortcuts instead of the box's cursor.
        if (box_->isReadOnly() && drivingKeys_.contains(QKeySequence(key->keyCombination()))) {
            key->ignore();
            return true;
        }
        return false;
    }
    // The keypad's Enter is Key_Enter.
    if (key->key() == Qt::Key_Return && modifiers == Qt::NoModifier && open_->isEnabled()) {
        open_->click();
        return true;
    }
    // AltGr arrives as Ctrl+Alt on Windows, and types.
    return modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier);
}

} // namespace tessadrive
