#include "window_gone.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QMetaObject>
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
    // Compared with the window's present id: one that Qt itself destroyed to make the window
    // anew, or at the program's end, is no longer it.
    const auto* destroyed = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
    if (window_.internalWinId() != 0 && destroyed->window == window_.internalWinId()) {
        QMetaObject::invokeMethod(&window_, gone_, Qt::QueuedConnection);
    }
    return false;
}

}  // namespace zentavo::app
