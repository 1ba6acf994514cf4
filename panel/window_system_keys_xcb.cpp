#include "window_system_keys.h"

#include <QGuiApplication>
#include <memory>

// The header names a member "explicit", which C++ reserves.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wkeyword-macro"
#endif
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

namespace tessadrive {

namespace {

xcb_connection_t* x11Connection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

} // namespace

bool reportHeldKeysWithoutReleases() {
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return false;
    // Qt has taken the keyboard extension into use on this connection already.
    const auto flag = static_cast<uint32_t>(XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT);
    const Owned<xcb_xkb_per_client_flags_reply_t> reply(
        xcb_xkb_per_client_flags_reply(
            connection,
            xcb_xkb_per_client_flags(connection, XCB_XKB_ID_USE_CORE_KBD, flag, flag, 0, 0, 0),
            nullptr),
        &std::free);
    return reply && (reply->supported & flag) != 0 && (reply->value & flag) != 0;
}

bool keyIsDown(quint32 nativeScanCode) {
    xcb_connection_t* connection = x11Connection();
    if (!connection || nativeScanCode == 0 || nativeScanCode > 255)
        return true;
    const Owned<xcb_query_keymap_reply_t> keymap(
        xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr), &std::free);
    if (!keymap)
        return true;
    // One bit a key code, eight to a byte.
    return (keymap->keys[nativeScanCode / 8] & (1U << (nativeScanCode % 8))) != 0;
}

} // namespace tessadrive
