#include "startup.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace tessadrive::bench {

namespace {

using Clock = std::chrono::steady_clock;

struct ConnectionCloser {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using Connection = std::unique_ptr<xcb_connection_t, ConnectionCloser>;

template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// An undrawn window shows the plain root behind it; a drawn one shows at least two colours.
bool showsDrawing(xcb_connection_t* connection, xcb_window_t window) {
    const Owned<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr),
        &std::free);
    if (!geometry)
        return false;
    const Owned<xcb_get_image_reply_t> image(
        xcb_get_image_reply(connection,
                            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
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

qint64 peakResidentKiB(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

} // namespace

std::optional<Startup> measureStartup(const QString& program) {
    const Connection connection(xcb_connect(nullptr, nullptr));
    if (xcb_connection_has_error(connection.get()))
        return std::nullopt;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection.get())).data->root;
    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection.get(), root, XCB_CW_EVENT_MASK, &events);
    xcb_flush(connection.get());

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORMTHEME"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);

    const Clock::time_point started = Clock::now();
    child.start(program, {});
    std::optional<Startup> startup;
    xcb_window_t window = XCB_NONE;
    while (child.state() != QProcess::NotRunning &&
           Clock::now() - started < std::chrono::seconds(20)) {
        while (const Owned<xcb_generic_event_t> event{xcb_poll_for_event(connection.get()),
                                                      &std::free}) {
            if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY && window == XCB_NONE)
                window = reinterpret_cast<const xcb_map_notify_event_t*>(event.get())->window;
        }
        if (window != XCB_NONE && showsDrawing(connection.get(), window)) {
            startup = Startup{Clock::now() - started, 0};
            break;
        }
        QThread::usleep(200);
    }
    if (startup) {
        // Settle first: the peak then counts what the program does right after its first frame.
        QThread::msleep(500);
        startup->peakResidentKiB = peakResidentKiB(child.processId());
    }
    child.terminate();
    if (!child.waitForFinished(5000)) {
        child.kill();
        child.waitForFinished(5000);
    }
    return startup;
}

} // namespace tessadrive::bench
