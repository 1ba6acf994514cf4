#pragma once

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <chrono>
#include <optional>

namespace tessadrive::testing {

using XWindow = quint64;

// The user's mouse and keyboard on a display, through xdotool. Every call waits for xdotool to
// finish, at most a few seconds; a call that fails says why in the test log.
class Xdotool {
public:
    explicit Xdotool(QString display)
        : display_(std::move(display)) {}

    // The mapped windows whose title is exactly `title`, in the order the server lists them.
    QList<XWindow> windowsTitled(const QString& title) const;

    // Where the window is on the screen and its size, without any frame.
    std::optional<QRect> geometry(XWindow window) const;

    // Moves the pointer to `at` inside the window and clicks the left button there.
    bool click(XWindow window, QPoint at) const;

    // Gives the window the keyboard focus, as a window manager does when the user picks it.
    bool focus(XWindow window) const;

    // Presses keys such as "Tab", "shift+Tab" or "ctrl+a" on the focused window.
    bool key(const QString& keys) const;

    // Presses and releases each of `keys` in turn with no pause, as scripted input does.
    bool keysAtOnce(const QStringList& keys) const;

    // Presses a key, or lets it go, alone.
    bool keyDown(const QString& key) const;
    bool keyUp(const QString& key) const;

    // Holds a key down for `duration`, long enough for the server's auto-repeat, then lets go.
    bool hold(const QString& key, std::chrono::milliseconds duration) const;

    // Types text on the focused window.
    bool type(const QString& text) const;

private:
    std::optional<QByteArray> run(const QStringList& arguments, bool emptyIsFine = false) const;

    QString display_;
};

} // namespace tessadrive::testing
