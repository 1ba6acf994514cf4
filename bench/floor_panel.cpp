// The floor: the least a panel can do on X11. A bare window with the panel's buttons as plain
// rectangles on the same places as Form1; a release of the left button on one of them opens,
// closes or writes with system calls. No toolkit, no redrawing of a pressed state.
#include "support/form1_layout.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <termios.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

// Form1's places, without linking Qt: the floor loads no library beyond xcb.
QRect placeOf(const char* name) {
    // A linear search on each call is enough for a handful of controls.
    for (const auto& place : tessadrive::testing::controlPlaces) {
        if (std::strcmp(place.name, name) == 0)
            return place.geometry;
    }
    // An unknown name gives an empty rectangle: nothing visible to hit, as inside() is false for a
    // width of 0.
    return {};
}

bool inside(const QRect& place, int x, int y) {
    // The right and bottom edges are exclusive: with x 10 and width 5, the columns 10 to 14 are
    // inside and 15 is not.
    return x >= place.x() && x < place.x() + place.width() && y >= place.y() &&
           y < place.y() + place.height();
}

int openLine(const char* device) {
    // O_NOCTTY keeps the device from becoming this process's controlling terminal.
    const int line = ::open(device, O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (line < 0)
        return -1;
    termios settings{};
    ::tcgetattr(line, &settings);
    ::cfmakeraw(&settings);
    ::cfsetispeed(&settings, B9600);
    ::cfsetospeed(&settings, B9600);
    // cfmakeraw has already chosen eight bits without parity. Clearing CSTOPB gives one stop bit,
    // clearing CRTSCTS turns hardware flow control off, and CLOCAL makes the line ignore the
    // modem's carrier.
    settings.c_cflag = (settings.c_cflag & ~static_cast<tcflag_t>(CSTOPB | CRTSCTS)) | CLOCAL;
    ::tcsetattr(line, TCSANOW, &settings);
    return line;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2)
        return 2;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    // xcb_connect reports a failure through the connection it returns, not with a null pointer.
    if (xcb_connection_has_error(connection))
        return 1;
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    // The values must stand in the order of their mask bits, the back pixel before the event mask.
    // Presses are selected although the loop ignores them: they give this window the automatic
    // grab, so that it also gets the release.
    const std::array<std::uint32_t, 2> attributes{
        screen->white_pixel,
        XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE};
    const QSize area = tessadrive::testing::clientArea;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0,
                      static_cast<std::uint16_t>(area.width()),
                      static_cast<std::uint16_t>(area.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK,
                      attributes.data());
    const xcb_gcontext_t pen = xcb_generate_id(connection);
    xcb_create_gc(connection, pen, window, XCB_GC_FOREGROUND, &screen->black_pixel);
    xcb_map_window(connection, window);
    // Requests wait in a local buffer until flushed; the loop below would otherwise wait on a
    // window the server has not heard of.
    xcb_flush(connection);

    // Letter 0 stands for Open, 1 for Close.
    using Control = tessadrive::testing::DriveButton;
    // The drive buttons fill the places from 2 on. This runs at compile time, so a list too long
    // for the array fails to build instead of writing past its end.
    constexpr std::array<Control, 7> controls = [] {
        std::array<Control, 7> all{{{"Command1", 0}, {"Command2", 1}}};
        std::ranges::copy(tessadrive::testing::driveButtons, all.begin() + 2);
        return all;
    }();
    // -1 means that the port is closed; the branches below rely on it.
    int line = -1;
    // A null event means that the connection is broken, which is how the loop ends.
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        // xcb allocates each event with malloc and leaves freeing it to the caller.
        const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
        // The top bit only marks events sent by another client, so it is masked off before the
        // type is compared.
        const int type = event->response_type & 0x7F;
        if (type == XCB_EXPOSE) {
            for (const Control& control : controls) {
                const QRect place = placeOf(control.name);
                const xcb_rectangle_t frame{static_cast<std::int16_t>(place.x()),
                                            static_cast<std::int16_t>(place.y()),
                                            static_cast<std::uint16_t>(place.width()),
                                            static_cast<std::uint16_t>(place.height())};
                xcb_poly_rectangle(connection, window, pen, 1, &frame);
            }
            xcb_flush(connection);
        } else if (type == XCB_BUTTON_RELEASE) {
            const auto* release = reinterpret_cast<const xcb_button_release_event_t*>(event);
            for (const Control& control : controls) {
                if (!inside(placeOf(control.name), release->event_x, release->event_y))
                    continue;
                // Open on an open line, Close on a closed one and a drive letter without a line
                // match no branch and do nothing.
                if (control.letter == 0 && line < 0) {
                    line = openLine(argv[1]);
                } else if (control.letter == 1 && line >= 0) {
                    ::close(line);
                    line = -1;
                } else if (control.letter > 1 && line >= 0) {
                    [[maybe_unused]] const ssize_t written = ::write(line, &control.letter, 1);
                }
            }
        }
    }
    xcb_disconnect(connection);
    return 0;
}
