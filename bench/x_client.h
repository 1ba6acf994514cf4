#pragma once

#include <QPoint>
#include <QProcess>
#include <QString>
#include <chrono>
#include <xcb/xcb.h>

namespace tessadrive::testing {
class VirtualDisplay;
}

namespace tessadrive::bench {

// The display's name, ":5"; throws when its X server did not start.
QString serverName(const testing::VirtualDisplay& display);

// Makes `program` show its windows on `display` through Qt's X11 platform, without a desktop
// theme, its errors on the benchmark's.
void showOn(QProcess& program, const QString& display);

// The benchmark's own connection to an X server: it watches windows appear and draw, and sends
// input through the XTEST extension, which the server handles as if it came from the mouse
// and the keyboard.
class XClient {
public:
    using Clock = std::chrono::steady_clock;

    // Throws when the server cannot be reached or has no XTEST.
    explicit XClient(const QString& display);
    ~XClient();

    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    // The next top-level window mapped after this connection was made, or XCB_NONE at deadline.
    xcb_window_t nextMappedWindow(Clock::time_point deadline);
    // Whether the window shows more than one colour, so has drawn something.
    bool showsDrawing(xcb_window_t window);
    // Where the window's client area begins on the screen.
    QPoint origin(xcb_window_t window);

    // Queued until flush(): a press and release of the left button at `at` (screen pixels).
    void click(QPoint at);
    void moveTo(QPoint at);
    void press();
    void release();
    // A press and release of the key that types `keysym` (X11 keysym: '0'..'9', 0xff08 BackSpace).
    void typeKey(quint32 keysym);
    void flush();

private:
    void fake(std::uint8_t type, std::uint8_t detail, QPoint at = {});
    std::uint8_t keycodeOf(quint32 keysym);

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_NONE;
};

} // namespace tessadrive::bench
