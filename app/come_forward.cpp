#include "come_forward.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <memory>

#include "wayland_token.h"

namespace zentavo::app {
namespace {

xcb_atom_t Atom(xcb_connection_t* x, const char* name) {
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, uint16_t(qstrlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// What a pager asks for on behalf of the user, as EWMH has an application do it with the time
// of the user's action that launched it: the window manager weighs it against the time of
// the user's last action elsewhere.
bool ActivateOnX11(QWidget& window, quint32 launchTime) {
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* x = x11 != nullptr ? x11->connection() : nullptr;
    if (x == nullptr) {
        return false;
    }
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(window.winId());
    event.type = Atom(x, "_NET_ACTIVE_WINDOW");
    event.data.data32[0] = 1;  // from an application
    event.data.data32[1] = launchTime;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    xcb_send_event(x, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(x);
    return true;
}

}  // namespace

void ComeForward(QWidget& window, const LaunchTokens& tokens) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    const QString platform = QGuiApplication::platformName();
    if (platform.startsWith(QLatin1String("wayland"))) {
        // Qt's Wayland platform activates with the token it finds here, and takes it out; it
        // asks for none of its own once the user's last key or click has passed.
        const QString token = tokens.activationToken.isEmpty()
                                  ? RequestActivationToken(QGuiApplication::desktopFileName())
                                  : tokens.activationToken;
        qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
        window.activateWindow();
        if (tokens.activationToken.isEmpty()) {
            QApplication::alert(&window);
        }
        return;
    }
    if (const auto time = tokens.startupTime();
        platform == QLatin1String("xcb") && time && ActivateOnX11(window, *time)) {
        return;
    }
    window.activateWindow();
    QApplication::alert(&window);
}

}  // namespace zentavo::app
