/*
 * Makes another X client hold a selection for a test, either by running xclip or by opening a
 * further X connection that a thread serves. Both constructors set owns_ after the server's answer
 * shows the change of owner, and an earlier failure leaves it false, so a test must check owns()
 * before it relies on the selection. The destructors end the child process or join the thread.
 */
#include "selection_owners.h"

#include <signal.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>
#include <chrono>

namespace zentavo::testing {
namespace {

// The window that owns the selection of `mode`, as the test's own X connection sees it.
xcb_window_t SelectionOwner(QClipboard::Mode mode) {
    xcb_connection_t* x =
        qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const xcb_atom_t selection =
        mode == QClipboard::Clipboard ? Atom(x, "CLIPBOARD") : xcb_atom_t{XCB_ATOM_PRIMARY};
    const auto reply =
        Owned(xcb_get_selection_owner_reply(x, xcb_get_selection_owner(x, selection), nullptr));
    return reply ? reply->owner : xcb_window_t{XCB_NONE};
}

}  // namespace

XclipOwner::XclipOwner(QClipboard::Mode mode, const QByteArray& text) {
    if (!file_.open() || file_.write(text) != text.size() || !file_.flush()) {
        return;
    }
    // xclip's window id is not known here, so the owner before the start is the baseline: a
    // different owner afterwards is taken to be xclip.
    const xcb_window_t before = SelectionOwner(mode);
    // -quiet keeps it in the foreground, where it can be stopped and ended.
    xclip_.start(QStringLiteral("xclip"),
                 {"-quiet", "-selection", mode == QClipboard::Clipboard ? "clipboard" : "primary",
                  "-i", file_.fileName()});
    if (!xclip_.waitForStarted()) {
        return;
    }
    QElapsedTimer clock;
    clock.start();
    while (xclip_.state() == QProcess::Running && clock.elapsed() < 10000) {
        if (SelectionOwner(mode) != before) {
            owns_ = true;
            return;
        }
        // qWait runs the event loop, so xclip_ notices when the program exits early and the loop
        // ends before its 10 seconds are up.
        QTest::qWait(20);
    }
}

XclipOwner::~XclipOwner() {
    if (xclip_.state() != QProcess::NotRunning) {
        ::kill(static_cast<pid_t>(xclip_.processId()), SIGCONT);
        xclip_.kill();
        xclip_.waitForFinished();
    }
}

void XclipOwner::freeze() {
    ::kill(static_cast<pid_t>(xclip_.processId()), SIGSTOP);
}

LatinOnlyOwner::LatinOnlyOwner(const QByteArray& text)
    : x_(xcb_connect(nullptr, nullptr)), text_(text) {
    xcb_connection_t* x = x_.get();
    if (xcb_connection_has_error(x) != 0) {
        return;
    }
    window_ = xcb_generate_id(x);
    xcb_create_window(x, XCB_COPY_FROM_PARENT, window_, Root(x), 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t clipboard = Atom(x, "CLIPBOARD");
    xcb_set_selection_owner(x, window_, clipboard, XCB_CURRENT_TIME);
    const auto owner =
        Owned(xcb_get_selection_owner_reply(x, xcb_get_selection_owner(x, clipboard), nullptr));
    // The reply takes a round trip, so the window and its ownership are settled on the server
    // before the thread begins to answer.
    owns_ = owner && owner->owner == window_;
    thread_ = std::thread([this] {
        while (!stop_) {
            const auto event = Owned(xcb_poll_for_event(x_.get()));
            if (!event) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            } else if ((event->response_type & ~0x80) == XCB_SELECTION_REQUEST) {
                answer(*reinterpret_cast<const xcb_selection_request_event_t*>(event.get()));
            }
        }
    });
}

LatinOnlyOwner::~LatinOnlyOwner() {
    stop_ = true;
    if (thread_.joinable()) {
        thread_.join();
    }
}

void LatinOnlyOwner::answer(const xcb_selection_request_event_t& request) {
    xcb_connection_t* x = x_.get();
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    // No property in the answer means that the conversion is refused. The STRING case below
    // replaces it after the text has been put in place.
    notify.property = XCB_NONE;
    if (request.target == XCB_ATOM_STRING) {
        xcb_change_property(x, XCB_PROP_MODE_REPLACE, request.requestor, request.property,
                            XCB_ATOM_STRING, 8, static_cast<uint32_t>(text_.size()),
                            text_.constData());
        notify.property = request.property;
    }
    xcb_send_event(x, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&notify));
    // xcb buffers its output, and the thread goes back to polling, so without the flush the
    // requestor could wait on.
    xcb_flush(x);
}

}  // namespace zentavo::testing
