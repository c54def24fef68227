#include "frame_placement.h"

#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <utility>

namespace zentavo::ui {

FramePlacement::FramePlacement(QWidget& window, std::function<void()> place)
    : QObject(&window), window_(window), place_(std::move(place)) {
    window_.installEventFilter(this);
    this->place();
}

void FramePlacement::place() {
    place_();
    placedFrame_ = window_.frameGeometry().size();
}

void FramePlacement::finish() {
    window_.removeEventFilter(this);
    deleteLater();
}

// The frame may arrive with the showing, with a move, or only by the first paint. The window
// is placed again once the platform has finished with the event that brought the frame, so
// that the platform does not put it back where it was. A frame larger than the client area
// is the window manager's: one of the size the rule expected leaves nothing to do.
bool FramePlacement::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_) {
        return false;
    }
    const QEvent::Type type = event->type();
    if (type == QEvent::Hide) {
        finish();
        return false;
    }
    const bool framed = type == QEvent::Show || type == QEvent::Move || type == QEvent::Paint;
    if (!framed || !window_.isVisible()) {
        return false;
    }
    const QRect frame = window_.frameGeometry();
    if (frame.size() != placedFrame_) {
        window_.removeEventFilter(this);
        QMetaObject::invokeMethod(
            this,
            [this] {
                place();
                deleteLater();
            },
            Qt::QueuedConnection);
    } else if (frame != window_.geometry()) {
        finish();
    }
    return false;
}

}  // namespace zentavo::ui
