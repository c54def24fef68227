/*
 * Runs a private Xvfb and wraps the xcb requests that tests make of an X server. The property and
 * atom helpers send a request and wait at once for its reply, so each call costs a round trip, and
 * a missing reply becomes an empty result. StartupMessages keeps a connection of its own, on which
 * events queue up until received() sorts them and joins their pieces.
 */
#include "x_server.h"

namespace zentavo::testing {

XServer::XServer() {
    // Returns without waiting for the server; display() does the waiting.
    process_.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-noreset", "-nolisten", "tcp",
                                            "-screen", "0", "1024x768x24"});
}

XServer::~XServer() {
    stop();
}

void XServer::stop() {
    // Makes a second call harmless, as when the destructor follows an explicit stop().
    if (process_.state() != QProcess::NotRunning) {
        process_.terminate();
        process_.waitForFinished();
    }
}

QString XServer::display() {
    // The number can be read from the pipe only once, so it is kept for later calls.
    if (display_.isEmpty()) {
        // Goes on until a whole line is there, since a first chunk "9" of "99" would name the
        // wrong display. It gives up when the server ends or 10 s bring nothing new.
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
    // The 0 has the server create an atom that does not exist yet, so a property can be asked for
    // before anyone has set it.
    const auto reply = Owned(xcb_intern_atom_reply(
        x, xcb_intern_atom(x, 0, static_cast<uint16_t>(name.size()), name.constData()), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_window_t Root(xcb_connection_t* x) {
    // Needs a connection without error: the setup data is used unchecked. The root is that of the
    // first screen.
    return xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
}

std::optional<uint32_t> Property32(xcb_connection_t* x, xcb_window_t window, xcb_atom_t name) {
    const auto reply = Owned(xcb_get_property_reply(
        x, xcb_get_property(x, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 64), nullptr));
    // A property that is not set still gets a reply, with format 0. The length is in bytes, so
    // under 4 there is no whole item.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4) {
        return std::nullopt;
    }
    return *static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
}

QList<uint32_t> Property32List(xcb_connection_t* x, xcb_window_t window, const QByteArray& name) {
    const auto reply = Owned(xcb_get_property_reply(
        x, xcb_get_property(x, 0, window, Atom(x, name), XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
        nullptr));
    QList<uint32_t> items;
    if (reply && reply->format == 32) {
        const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
        // The length is in bytes: 12 of them are 3 items.
        for (int i = 0; i < xcb_get_property_value_length(reply.get()) / 4; ++i) {
            items.append(values[i]);
        }
    }
    return items;
}

QByteArray Title(xcb_connection_t* x, xcb_window_t window) {
    const auto reply = Owned(xcb_get_property_reply(
        x, xcb_get_property(x, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
        nullptr));
    if (!reply) {
        return {};
    }
    // The value has no NUL at its end, so its length is passed along. The request counts in 4-byte
    // units, so 256 cuts a title at 1024 bytes.
    return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

QList<xcb_window_t> ManagedWindows(xcb_connection_t* x) {
    return Property32List(x, Root(x), "_NET_CLIENT_LIST");
}

void SendClientMessage(xcb_connection_t* x, xcb_window_t destination, uint32_t mask,
                       xcb_window_t window, xcb_atom_t type, uint32_t first, uint32_t second) {
    // Zeroed, so the three data words not set below go out as 0.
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

StartupMessages::StartupMessages(const QString& display)
    : x_(xcb_connect(display.toLatin1().constData(), nullptr)) {
    if (xcb_connection_has_error(x_.get()) != 0) {
        return;
    }
    begin_ = Atom(x_.get(), "_NET_STARTUP_INFO_BEGIN");
    more_ = Atom(x_.get(), "_NET_STARTUP_INFO");
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // A round trip: the root window is listened to once this is made.
    std::free(xcb_request_check(x_.get(), xcb_change_window_attributes_checked(
                                              x_.get(), Root(x_.get()), XCB_CW_EVENT_MASK, &mask)));
}

QList<QByteArray> StartupMessages::received() {
    while (const auto event = Owned(xcb_poll_for_event(x_.get()))) {
        // The top bit marks an event that a client sent: a client message, 33, then arrives as
        // 161, and the mask brings it back to 33.
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) {
            continue;
        }
        const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event.get());
        if (message->format != 8 || (message->type != begin_ && message->type != more_)) {
            continue;
        }
        // Kept apart by window, so that pieces of two messages may arrive mixed.
        QByteArray& text = partial_[message->window];
        if (message->type == begin_) {
            text.clear();
        }
        const auto* bytes = reinterpret_cast<const char*>(message->data.data8);
        const qsizetype end = qstrnlen(bytes, sizeof(message->data.data8));
        text.append(bytes, end);
        // A piece with a NUL in it is the last. A text of 45 bytes comes as 20, 20 and 5; one of
        // 40 needs a third piece that starts with the NUL and adds nothing.
        if (end < qsizetype(sizeof(message->data.data8))) {
            // take() removes the entry, so text must not be used after this.
            complete_.append(partial_.take(message->window));
        }
    }
    return complete_;
}

}  // namespace zentavo::testing
