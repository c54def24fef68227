#include "x11_selection_read.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <utility>

namespace zentavo::ui {
namespace {

template <typename Reply>
std::unique_ptr<Reply, decltype(&std::free)> Owned(Reply* reply) {
    return {reply, &std::free};
}

// The atoms named, asked for together: one round trip to the X server.
template <std::size_t N>
std::array<xcb_atom_t, N> Atoms(xcb_connection_t* x, const std::array<const char*, N>& names) {
    std::array<xcb_intern_atom_cookie_t, N> cookies{};
    for (std::size_t i = 0; i < N; ++i) {
        cookies[i] = xcb_intern_atom(x, 0, static_cast<uint16_t>(qstrlen(names[i])), names[i]);
    }
    std::array<xcb_atom_t, N> atoms{};
    for (std::size_t i = 0; i < N; ++i) {
        const auto reply = Owned(xcb_intern_atom_reply(x, cookies[i], nullptr));
        atoms[i] = reply ? reply->atom : xcb_atom_t{XCB_NONE};
    }
    return atoms;
}

xcb_window_t Root(xcb_connection_t* x) {
    return xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
}

}  // namespace

X11SelectionRead::X11SelectionRead(xcb_connection_t* x, QClipboard::Mode mode, int maxBytes,
                                   std::chrono::milliseconds patience, QObject& context,
                                   std::function<void(QString)> done)
    : x_(x), maxBytes_(maxBytes), answer_(context, std::move(done)) {
    const auto [clipboard, utf8, incremental, property] =
        Atoms<4>(x_, {"CLIPBOARD", "UTF8_STRING", "INCR", "ZENTAVO_PASTE"});
    selection_ = mode == QClipboard::Selection ? xcb_atom_t{XCB_ATOM_PRIMARY} : clipboard;
    utf8_ = utf8;
    incremental_ = incremental;
    property_ = property;
    // A window of its own to receive the text on, which nothing else in the program watches;
    // an answer that comes after the read has ended finds it gone.
    requestor_ = xcb_generate_id(x_);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(x_, XCB_COPY_FROM_PARENT, requestor_, Root(x_), 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    QCoreApplication::instance()->installNativeEventFilter(this);
    answer_.waitAtMost(patience, [this] { finish({}); });
    ask(utf8_);
}

X11SelectionRead::~X11SelectionRead() {
    letGo();
}

void X11SelectionRead::ask(xcb_atom_t target) {
    xcb_convert_selection(x_, requestor_, selection_, target, property_, XCB_CURRENT_TIME);
    xcb_flush(x_);
}

bool X11SelectionRead::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (answer_.given() || eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & ~0x80) {
        case XCB_SELECTION_NOTIFY: {
            const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event);
            if (notify->requestor != requestor_) {
                return false;
            }
            answered(*notify);
            return true;
        }
        case XCB_PROPERTY_NOTIFY: {
            const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            if (change->window != requestor_) {
                return false;
            }
            if (inPieces_ && change->atom == property_ && change->state == XCB_PROPERTY_NEW_VALUE) {
                readPiece();
            }
            return true;
        }
        default:
            return false;
    }
}

void X11SelectionRead::answered(const xcb_selection_notify_event_t& notify) {
    if (notify.property == XCB_NONE) {
        // The owner has no text in that form, or there is no owner at all.
        if (notify.target == utf8_) {
            ask(XCB_ATOM_STRING);
        } else {
            finish({});
        }
        return;
    }
    // Only the first bytes are read; a text as long as a long piece is refused anyway.
    // Reading an INCR announcement whole deletes it, which asks the owner for the first piece.
    readPiece();
}

void X11SelectionRead::readPiece() {
    const uint32_t words = static_cast<uint32_t>(maxBytes_ + 3) / 4;
    const auto reply = Owned(xcb_get_property_reply(
        x_, xcb_get_property(x_, 1, requestor_, property_, XCB_GET_PROPERTY_TYPE_ANY, 0, words),
        nullptr));
    if (reply && reply->type == incremental_) {
        inPieces_ = true;
        return;
    }
    if (!reply || reply->format != 8) {
        finish({});
        return;
    }
    const auto* bytes = static_cast<const char*>(xcb_get_property_value(reply.get()));
    const int length = std::min(xcb_get_property_value_length(reply.get()), maxBytes_);
    finish(reply->type == XCB_ATOM_STRING ? QString::fromLatin1(bytes, length)
                                          : QString::fromUtf8(bytes, length));
}

void X11SelectionRead::finish(const QString& text) {
    if (answer_.give(text)) {
        letGo();
    }
}

// An owner still handing over pieces sees the window go and stops.
void X11SelectionRead::letGo() {
    answer_.stopWaiting();
    QCoreApplication::instance()->removeNativeEventFilter(this);
    if (requestor_ != XCB_NONE) {
        xcb_destroy_window(x_, std::exchange(requestor_, xcb_window_t{XCB_NONE}));
        xcb_flush(x_);
    }
}

}  // namespace zentavo::ui
