#pragma once

#include "xdotool.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <optional>

struct _XDisplay;

namespace tessadrive::testing {

// What a window manager reads from a window and sends it, which xdotool does not do: the size
// limits, the frame's buttons and the icon a window asks for, and the request to close.
class XConnection {
public:
    explicit XConnection(const QString& display);
    ~XConnection();

    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;

    bool isOpen() const { return display_ != nullptr; }

    // Asks the window to close, as a window manager does when the user clicks its close button
    // (WM_DELETE_WINDOW); the program decides what happens.
    bool askToClose(XWindow window);

    // Takes the whole keyboard, as a screen reader does for the keys it keeps, and gives it back:
    // keys pressed or let go meanwhile reach no window.
    bool grabKeyboard();
    void releaseKeyboard();

    struct SizeLimits {
        std::optional<QSize> minimum;
        std::optional<QSize> maximum;
    };
    SizeLimits sizeLimits(XWindow window);

    // What the frame may offer, from the Motif hints the window sets; without them, everything.
    struct FrameOffer {
        bool minimize = true;
        bool maximize = true;
        bool close = true;
    };
    FrameOffer frameOffer(XWindow window);

    // The window's icon of the given size (_NET_WM_ICON), or a null image.
    QImage icon(XWindow window, int size);

    // The text on the clipboard, as a program that pastes it gets it; empty when there is none.
    QString clipboardText();

private:
    QList<unsigned long> cardinals(XWindow window, const char* property);

    _XDisplay* display_ = nullptr;
};

} // namespace tessadrive::testing
