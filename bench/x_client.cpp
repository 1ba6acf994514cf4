/*
 * Joins an X server as one more client beside the measured program, to watch its windows and feed
 * it input. Queries wait for their reply, which an owning pointer then frees. Input requests may
 * stay in the connection's buffer until flush(), so callers queue a group in order and then send
 * it. The constructor selects the events that nextMappedWindow() later reads.
 */
#include "x_client.h"

#include "../tests/end_to_end/virtual_display.h"

#include <QProcessEnvironment>
#include <QThread>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <xcb/xtest.h>

namespace tessadrive::bench {

namespace {

// XCB allocates replies and events with malloc, so they must go to free, not delete. A null reply
// stands for a failed request.
template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

} // namespace

// An empty name is the sign that the server did not start; the exception then carries the
// display's own account of the failure.
QString serverName(const testing::VirtualDisplay& display) {
    if (display.name().isEmpty())
        throw std::runtime_error(display.failure().toStdString());
    return display.name();
}

// Has to be called before the program is started, since QProcess applies the environment only at
// the start.
void showOn(QProcess& program, const QString& display) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORMTHEME"));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

XClient::XClient(const QString& display) {
    connection_ = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    // xcb_connect returns a connection object even when it fails, so the error has to be asked of
    // that object.
    if (xcb_connection_has_error(connection_))
        throw std::runtime_error("cannot connect to the X server " + display.toStdString());
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const Owned<xcb_test_get_version_reply_t> xtest(
        xcb_test_get_version_reply(connection_, xcb_test_get_version(connection_, 2, 2), nullptr),
        &std::free);
    if (!xtest)
        throw std::runtime_error("the X server has no XTEST extension");
    // On the root window this mask reports changes to its direct children, so windows nested
    // inside a program's own window raise no map event here.
    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &events);
    xcb_flush(connection_);
}

XClient::~XClient() {
    xcb_disconnect(connection_);
}

// Returns at the first map event and leaves later ones queued, so another call gives the window
// mapped next. Other events are dropped on the way. XCB_NONE means that the deadline passed or
// that the connection broke.
xcb_window_t XClient::nextMappedWindow(Clock::time_point deadline) {
    while (Clock::now() < deadline) {
        while (
            const Owned<xcb_generic_event_t> event{xcb_poll_for_event(connection_), &std::free}) {
            // The top bit marks an event that another client sent; without it the type code
            // remains.
            if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY)
                return reinterpret_cast<const xcb_map_notify_event_t*>(event.get())->window;
        }
        if (xcb_connection_has_error(connection_))
            return XCB_NONE;
        QThread::usleep(100);
    }
    return XCB_NONE;
}

// Fetches the whole window and stops at the first pixel that differs from pixel 0, so a window
// filled with a single colour counts as not drawn. A failed request also gives false, which leaves
// it to a polling caller to bound its loop.
bool XClient::showsDrawing(xcb_window_t window) {
    const Owned<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr),
        &std::free);
    if (!geometry)
        return false;
    const Owned<xcb_get_image_reply_t> image(
        xcb_get_image_reply(connection_,
                            xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                          geometry->width, geometry->height, ~0U),
                            nullptr),
        &std::free);
    if (!image || image->depth < 16)
        return false;
    const int length = xcb_get_image_data_length(image.get());
    const std::uint8_t* pixels = xcb_get_image_data(image.get());
    constexpr int pixelBytes = 4;
    for (int at = pixelBytes; at + pixelBytes <= length; at += pixelBytes) {
        // Compare colour, not the unused padding byte.
        if (pixels[at] != pixels[0] || pixels[at + 1] != pixels[1] || pixels[at + 2] != pixels[2])
            return true;
    }
    return false;
}

// Translates the window's corner (0, 0) into root coordinates; a failed request gives a null
// point.
QPoint XClient::origin(xcb_window_t window) {
    const Owned<xcb_translate_coordinates_reply_t> place(
        xcb_translate_coordinates_reply(
            connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr),
        &std::free);
    return place ? QPoint(place->dst_x, place->dst_y) : QPoint();
}

// For motion, detail 0 makes the position absolute on the root. Button and key events ignore the
// position, so their callers leave it out.
void XClient::fake(std::uint8_t type, std::uint8_t detail, QPoint at) {
    xcb_test_fake_input(connection_, type, detail, XCB_CURRENT_TIME, root_,
                        static_cast<std::int16_t>(at.x()), static_cast<std::int16_t>(at.y()),
                        XCB_NONE);
}

void XClient::moveTo(QPoint at) {
    fake(XCB_MOTION_NOTIFY, 0, at);
}

void XClient::press() {
    fake(XCB_BUTTON_PRESS, XCB_BUTTON_INDEX_1);
}

void XClient::release() {
    fake(XCB_BUTTON_RELEASE, XCB_BUTTON_INDEX_1);
}

void XClient::click(QPoint at) {
    moveTo(at);
    press();
    release();
}

std::uint8_t XClient::keycodeOf(quint32 keysym) {
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    const std::uint8_t first = setup->min_keycode;
    // Both ends of the range count: keycodes 8 to 255 make 248 keys.
    const auto count = static_cast<std::uint8_t>(setup->max_keycode - first + 1);
    const Owned<xcb_get_keyboard_mapping_reply_t> mapping(
        xcb_get_keyboard_mapping_reply(
            connection_, xcb_get_keyboard_mapping(connection_, first, count), nullptr),
        &std::free);
    if (!mapping)
        throw std::runtime_error("the X server gave no keyboard mapping");
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    const std::size_t perKey = mapping->keysyms_per_keycode;
    for (std::size_t key = 0; key < count; ++key) {
        // The mapping is one flat table with perKey entries for each keycode. Only the first
        // entry, the one typed without modifiers, is compared, so a keysym that needs Shift is not
        // found. With first = 8 and perKey = 7, key 2 reads entry 14 and stands for keycode 10.
        if (keysyms[key * perKey] == keysym)
            return static_cast<std::uint8_t>(first + key);
    }
    throw std::runtime_error("no key types keysym " + std::to_string(keysym));
}

void XClient::typeKey(quint32 keysym) {
    const std::uint8_t key = keycodeOf(keysym);
    fake(XCB_KEY_PRESS, key);
    fake(XCB_KEY_RELEASE, key);
}

void XClient::flush() {
    xcb_flush(connection_);
}

} // namespace tessadrive::bench
