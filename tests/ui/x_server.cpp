#include "x_server.h"

namespace zentavo::testing {

XServer::XServer() {
    process_.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-noreset", "-nolisten", "tcp",
                                            "-screen", "0", "1024x768x24"});
}

XServer::~XServer() {
    process_.terminate();
    process_.waitForFinished();
}

QString XServer::display() {
    if (display_.isEmpty()) {
        while (!process_.canReadLine() && process_.waitForReadyRead(10000)) {
        }
        const QByteArray number = process_.readLine().trimmed();
        if (!number.isEmpty()) {
            display_ = QStringLiteral(":") + QString::fromLatin1(number);
        }
    }
    return display_;
}

QProcessEnvironment XServer::environment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display());
    return environment;
}

xcb_atom_t Atom(xcb_connection_t* x, const QByteArray& name) {
    const auto reply = Owned(xcb_intern_atom_reply(
        x, xcb_intern_atom(x, 0, static_cast<uint16_t>(name.size()), name.constData()), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_window_t Root(xcb_connection_t* x) {
    return xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
}

void SendClientMessage(xcb_connection_t* x, xcb_window_t destination, uint32_t mask,
                       xcb_window_t window, xcb_atom_t type, uint32_t first, uint32_t second) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = type;
    event.data.data32[0] = first;
    event.data.data32[1] = second;
    xcb_send_event(x, 0, destination, mask, reinterpret_cast<const char*>(&event));
    xcb_flush(x);
}

}  // namespace zentavo::testing
