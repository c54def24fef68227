#include "come_forward.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "wayland_token.h"

namespace zentavo::app {
namespace {

// A desktop that grants a request for the focus does so at once; one that refuses it (a
// stale or foreign token, a launch older than the user's last action elsewhere) says nothing.
constexpr int kActivationPatienceMs = 1000;

xcb_connection_t* X11Connection() {
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* x, const char* name) {
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, uint16_t(qstrlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_window_t Root(xcb_connection_t* x) {
    return xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
}

// What a pager asks for on behalf of the user, as EWMH has an application do it with the time
// of the user's action that launched it: the window manager weighs it against the time of
// the user's last action elsewhere.
void ActivateOnX11(xcb_connection_t* x, QWidget& window, quint32 launchTime) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(window.winId());
    event.type = Atom(x, "_NET_ACTIVE_WINDOW");
    event.data.data32[0] = 1;  // from an application
    event.data.data32[1] = launchTime;
    xcb_send_event(x, 0, Root(x),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(x);
}

// A value of a startup-notification message: quoted, with its quotes and backslashes
// escaped, when it holds one of them or a blank.
QByteArray Quoted(const QByteArray& value) {
    if (std::none_of(value.begin(), value.end(),
                     [](char c) { return c == '"' || c == '\\' || c == ' '; })) {
        return value;
    }
    QByteArray quoted = "\"";
    for (const char c : value) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + '"';
}

// The launcher shows that it is starting a program (a busy cursor, a taskbar entry) until a
// window of that program maps or it hears "remove" for the launch's id, by the freedesktop
// startup-notification protocol: the message, NUL-terminated, in client messages of 20 bytes
// to the root window, the first _NET_STARTUP_INFO_BEGIN and the rest _NET_STARTUP_INFO, each
// naming a window of the sender's. A second start maps no window: this one ends its launch.
void EndStartupSequence(xcb_connection_t* x, QWidget& window, const QString& startupId) {
    const QByteArray message = "remove: ID=" + Quoted(startupId.toUtf8()) + '\0';
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 8;
    event.window = xcb_window_t(window.winId());
    event.type = Atom(x, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = Atom(x, "_NET_STARTUP_INFO");
    const qsizetype chunk = sizeof(event.data.data8);
    for (qsizetype sent = 0; sent < message.size(); sent += chunk) {
        std::memset(event.data.data8, 0, sizeof(event.data.data8));
        std::memcpy(event.data.data8, message.constData() + sent,
                    std::size_t(std::min(chunk, message.size() - sent)));
        xcb_send_event(x, 0, Root(x), XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char*>(&event));
        event.type = more;
    }
    xcb_flush(x);
}

bool OnWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Asks for the focus with the launcher's token that fits the platform; false when there is
// none to ask with. On X11 the launch of the startup id is ended whether or not it has a time.
bool AskWithLaunchToken(QWidget& window, const LaunchTokens& tokens) {
    if (OnWayland()) {
        if (tokens.activationToken.isEmpty()) {
            return false;
        }
        // Qt's Wayland platform activates with the token it finds here, and takes it out.
        qputenv("XDG_ACTIVATION_TOKEN", tokens.activationToken.toUtf8());
        window.activateWindow();
        return true;
    }
    xcb_connection_t* x =
        QGuiApplication::platformName() == QLatin1String("xcb") ? X11Connection() : nullptr;
    if (x == nullptr) {
        return false;
    }
    if (!tokens.startupId.isEmpty()) {
        EndStartupSequence(x, window, tokens.startupId);
    }
    const auto time = tokens.startupTime();
    if (time) {
        ActivateOnX11(x, window, *time);
    }
    return time.has_value();
}

// Asks for the focus as the calculator can on its own, and marks the window as wanting
// attention. Qt 6.4's Wayland platform marks nothing, and asks for no token of its own once
// the user's last key or click has passed: the compositor is asked for one here, which it
// gives to the application that asks, and then focuses the window or marks it urgent.
void AskOnItsOwn(QWidget& window) {
    if (OnWayland()) {
        qputenv("XDG_ACTIVATION_TOKEN",
                RequestActivationToken(QGuiApplication::desktopFileName()).toUtf8());
    }
    window.activateWindow();
    QApplication::alert(&window);
}

}  // namespace

void ComeForward(QWidget& window, const LaunchTokens& tokens) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    if (!AskWithLaunchToken(window, tokens)) {
        AskOnItsOwn(window);
        return;
    }
    QTimer::singleShot(kActivationPatienceMs, &window, [&window] {
        if (!window.isActiveWindow()) {
            AskOnItsOwn(window);
        }
    });
}

}  // namespace zentavo::app
