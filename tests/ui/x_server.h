#pragma once

#include <xcb/xcb.h>

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <cstdlib>
#include <memory>
#include <optional>

namespace zentavo::testing {

// Xvfb on the first free display, which it names on standard output once it is ready. It does
// not reset when its last client leaves (-noreset): a client connecting during a reset fails.
class XServer {
  public:
    XServer();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // ":N", or nothing when the server did not start.
    QString display();
    // Ends the server, as when it crashes or is killed.
    void stop();

    // This process's environment with DISPLAY naming the server, for a program run on it.
    QProcessEnvironment environment();

  private:
    QProcess process_;
    QString display_;
};

struct Disconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using Connection = std::unique_ptr<xcb_connection_t, Disconnect>;

template <typename Reply>
std::unique_ptr<Reply, decltype(&std::free)> Owned(Reply* reply) {
    return {reply, &std::free};
}

xcb_atom_t Atom(xcb_connection_t* x, const QByteArray& name);

xcb_window_t Root(xcb_connection_t* x);

// The first 32-bit item of a window's property, if it has one.
std::optional<uint32_t> Property32(xcb_connection_t* x, xcb_window_t window, xcb_atom_t name);

// Every 32-bit item of a window's property (at most 1024).
QList<uint32_t> Property32List(xcb_connection_t* x, xcb_window_t window, const QByteArray& name);

// A window's title (WM_NAME), as its bytes.
QByteArray Title(xcb_connection_t* x, xcb_window_t window);

// The window manager's list of the windows it manages.
QList<xcb_window_t> ManagedWindows(xcb_connection_t* x);

// A 32-bit client message of `type` about `window`, sent to `destination` for the listeners in
// `mask`, and flushed.
void SendClientMessage(xcb_connection_t* x, xcb_window_t destination, uint32_t mask,
                       xcb_window_t window, xcb_atom_t type, uint32_t first, uint32_t second = 0);

// The startup-notification messages sent to the root window, as a launcher hears them from
// when this is made: each put together from the 20-byte client messages that name the same
// window (_NET_STARTUP_INFO_BEGIN, then _NET_STARTUP_INFO) up to its NUL.
class StartupMessages {
  public:
    explicit StartupMessages(const QString& display);

    // The messages complete so far, in the order they ended, without their NUL.
    QList<QByteArray> received();

  private:
    Connection x_;
    xcb_atom_t begin_ = XCB_ATOM_NONE;
    xcb_atom_t more_ = XCB_ATOM_NONE;
    QHash<xcb_window_t, QByteArray> partial_;
    QList<QByteArray> complete_;
};

}  // namespace zentavo::testing
