#include "x_connection.h"

#include <QDeadlineTimer>
#include <QThread>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace tessadrive::testing {

namespace {

// A window that went away while it was asked about is an answer, not a reason to end the test
// process, which is what Xlib's own handler does.
int ignoreError(Display*, XErrorEvent*) {
    return 0;
}

// Motif window manager hints: which of the functions and decorations fields are set, and their
// bits. With the "all" bit set a field lists what is taken away instead.
constexpr unsigned long hintFunctions = 1 << 0;
constexpr unsigned long hintDecorations = 1 << 1;
constexpr unsigned long all = 1 << 0;
constexpr unsigned long functionMinimize = 1 << 3;
constexpr unsigned long functionMaximize = 1 << 4;
constexpr unsigned long functionClose = 1 << 5;
constexpr unsigned long decorationMinimize = 1 << 5;
constexpr unsigned long decorationMaximize = 1 << 6;

// Reads one bit of a Motif field in either of its two senses. A field of 40 (8 + 32) lists
// minimize and close, so maximize (16) is not offered; a field of 17 (1 + 16) means all but
// maximize, so minimize is offered.
bool offered(unsigned long field, unsigned long bit) {
    return (field & all) ? !(field & bit) : (field & bit) != 0;
}

} // namespace

XConnection::XConnection(const QString& display)
    : display_(XOpenDisplay(display.toLocal8Bit().constData())) {
    // Xlib keeps one error handler for the whole process, so this one also serves any other Xlib
    // connection in it.
    XSetErrorHandler(ignoreError);
}

XConnection::~XConnection() {
    if (display_)
        XCloseDisplay(display_);
}

bool XConnection::askToClose(XWindow window) {
    if (!display_)
        return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the message to the client that created the
    // window, whatever events that client selected.
    const Status sent = XSendEvent(display_, window, False, NoEventMask, &event);
    // Waits until the server has processed the request; a window that is already gone raises its
    // error here, where ignoreError takes it.
    XSync(display_, False);
    return sent != 0;
}

bool XConnection::grabKeyboard() {
    if (!display_)
        return false;
    const int grabbed = XGrabKeyboard(display_, DefaultRootWindow(display_), False, GrabModeAsync,
                                      GrabModeAsync, CurrentTime);
    XSync(display_, False);
    return grabbed == GrabSuccess;
}

void XConnection::releaseKeyboard() {
    if (!display_)
        return;
    XUngrabKeyboard(display_, CurrentTime);
    XSync(display_, False);
}

XConnection::SizeLimits XConnection::sizeLimits(XWindow window) {
    SizeLimits limits;
    XSizeHints hints{};
    long supplied = 0;
    if (!display_ || !XGetWMNormalHints(display_, window, &hints, &supplied))
        return limits;
    // The flags say which fields the window filled in; a limit whose flag is missing stays empty
    // instead of becoming a size of 0 × 0.
    if (hints.flags & PMinSize)
        limits.minimum = QSize(hints.min_width, hints.min_height);
    if (hints.flags & PMaxSize)
        limits.maximum = QSize(hints.max_width, hints.max_height);
    return limits;
}

XConnection::FrameOffer XConnection::frameOffer(XWindow window) {
    FrameOffer offer;
    const QList<unsigned long> hints = cardinals(window, "_MOTIF_WM_HINTS");
    // The first three items are the flags, functions and decorations; a shorter or absent property
    // leaves the defaults, with everything offered.
    if (hints.size() < 3)
        return offer;
    const unsigned long flags = hints[0];
    const unsigned long functions = hints[1];
    const unsigned long decorations = hints[2];
    if (flags & hintFunctions) {
        offer.minimize = offered(functions, functionMinimize);
        offer.maximize = offered(functions, functionMaximize);
        offer.close = offered(functions, functionClose);
    }
    // Decorations can only take away from what the functions left: maximize needs both fields to
    // offer it. Close follows the functions alone.
    if (flags & hintDecorations) {
        offer.minimize = offer.minimize && offered(decorations, decorationMinimize);
        offer.maximize = offer.maximize && offered(decorations, decorationMaximize);
    }
    return offer;
}

QImage XConnection::icon(XWindow window, int size) {
    // Icons follow one another: width, height, then width × height ARGB pixels, row by row.
    const QList<unsigned long> icons = cardinals(window, "_NET_WM_ICON");
    for (qsizetype at = 0; at + 2 <= icons.size();) {
        const auto width = static_cast<qsizetype>(icons[at]);
        const auto height = static_cast<qsizetype>(icons[at + 1]);
        const qsizetype pixels = at + 2;
        // A size of zero or pixels running past the end stop the search, so no read leaves the
        // list.
        if (width <= 0 || height <= 0 || pixels + width * height > icons.size())
            break;
        if (width == size && height == size) {
            QImage image(size, size, QImage::Format_ARGB32);
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x)
                    image.setPixel(x, y, static_cast<QRgb>(icons[pixels + y * width + x]));
            }
            return image;
        }
        // Steps over the pixels to the next header: after a 16 × 16 icon at 0, the pixels start at
        // 2 and the next icon at 2 + 256 = 258.
        at = pixels + width * height;
    }
    return {};
}

QList<unsigned long> XConnection::cardinals(XWindow window, const char* property) {
    QList<unsigned long> values;
    if (!display_)
        return values;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const Atom name = XInternAtom(display_, property, False);
    // The length is in 32-bit units; Xlib hands 32-bit items over as longs.
    if (XGetWindowProperty(display_, window, name, 0, 1 << 20, False, AnyPropertyType, &type,
                           &format, &count, &after, &data) == Success &&
        data && format == 32) {
        // On 64-bit systems each item takes 8 bytes although the format says 32, hence the cast to
        // unsigned long. The values are copied because Xlib's buffer is freed below.
        const auto* items = reinterpret_cast<const unsigned long*>(data);
        values = QList<unsigned long>(items, items + count);
    }
    if (data)
        XFree(data);
    return values;
}

QString XConnection::clipboardText() {
    if (!display_)
        return {};
    const Atom clipboard = XInternAtom(display_, "CLIPBOARD", False);
    const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
    const Atom property = XInternAtom(display_, "TESSADRIVE_PASTED", False);
    // The selection's owner puts its answer in a property of a window named by the asker, so a
    // tiny window, never shown, exists just for this call; every path from here destroys it.
    const Window requestor =
        XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
    XConvertSelection(display_, clipboard, utf8, property, requestor, CurrentTime);
    XFlush(display_);
    QString text;
    // The owner answers from its event loop; SelectionNotify reaches the requestor unasked.
    const QDeadlineTimer deadline(5000);
    XEvent event{};
    // Takes only this window's SelectionNotify and leaves other events queued. The check does not
    // block, so an owner that never answers costs five seconds and gives an empty text.
    while (!XCheckTypedWindowEvent(display_, requestor, SelectionNotify, &event)) {
        if (deadline.hasExpired()) {
            XDestroyWindow(display_, requestor);
            return {};
        }
        QThread::msleep(10);
    }
    // None here means the conversion was refused or the clipboard has no owner; the text then
    // stays empty.
    if (event.xselection.property != None) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long remaining = 0;
        unsigned char* data = nullptr;
        // Passing True deletes the property once it has been read to its end.
        if (XGetWindowProperty(display_, requestor, property, 0, 1 << 20, True, AnyPropertyType,
                               &type, &format, &count, &remaining, &data) == Success &&
            data) {
            text = QString::fromUtf8(reinterpret_cast<const char*>(data),
                                     static_cast<qsizetype>(count));
            XFree(data);
        }
    }
    XDestroyWindow(display_, requestor);
    return text;
}

} // namespace tessadrive::testing
