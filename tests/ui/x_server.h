#pragma once

#include <xcb/xcb.h>

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <cstdlib>
#include <memory>

namespace zentavo::testing {

// Xvfb on the first free display, which it names on standard output once it is ready.
class XServer {
  public:
    XServer();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // ":N", or nothing when the server did not start.
    QString display();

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

}  // namespace zentavo::testing
