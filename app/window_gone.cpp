#include "window_gone.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <QWindow>
#include <utility>

namespace zentavo::app {

WindowGoneWatch::WindowGoneWatch(QWidget& window, std::function<void()> gone)
    : window_(window), gone_(std::move(gone)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

bool WindowGoneWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY) {
        return false;
    }
    const auto* destroyed = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
    if (destroyed->window == presentWindowId()) {
        QMetaObject::invokeMethod(&window_, gone_, Qt::QueuedConnection);
    }
    return false;
}

// The id of the native window that the widget has at this moment, 0 when it has none. One
// that Qt destroyed itself, at the program's end or to make the window anew, is no longer it
// by the time its destruction is told: Qt's X11 platform makes a shown window anew under
// another id when its stays-on-top flag has changed since it was last shown. The widget's
// own internalWinId() keeps the first id then, so it cannot tell.
WId WindowGoneWatch::presentWindowId() const {
    const QWindow* native = window_.windowHandle();
    if (native == nullptr || native->handle() == nullptr) {
        return 0;
    }
    return native->winId();
}

}  // namespace zentavo::app
