#pragma once

#include <QHash>
#include <QObject>

class QKeyEvent;

namespace tessadrive {

// Decides which key presses may press a button through the window's keys. The window's
// shortcuts take a press before a screen reader or the focused control sees it, so this watch
// looks at every press first (as the ShortcutOverride that comes before it) and keeps from them:
// - the keys a screen reader keeps for itself: every key of the keypad (Orca reviews the screen
//   with it while Num Lock is off) and every key while Insert or Caps Lock, Orca's modifier, is
//   held. Such a press goes on as an ordinary key press, to the screen reader and then to the
//   focused control, as if the window had no keys of its own;
// - a held key's repeats: a second press of a key with no release between, and, where the
//   window system sends repeats with releases, a press it marks as a repeat. Two presses in the
//   same millisecond with a release between are two presses (scripted input and remote desktops
//   send them).
class KeyPresses : public QObject {
    Q_OBJECT

public:
    // Watches the key events of the whole application, as long as it lives.
    explicit KeyPresses(QObject* parent);

    // Whether the press being handled is a new press of its key, not a repeat.
    bool pressIsNew() const { return pressIsNew_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isForScreenReader(const QKeyEvent& press);

    const bool repeatsWithoutReleases_;
    QHash<int, quint32> down_; // keys pressed and not yet released, with their native scan codes
    bool pressIsNew_ = true;
};

} // namespace tessadrive
