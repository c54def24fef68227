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

// The frame may arrive with the showing, with a move, or only by the first paint. The window
// is placed again once the platform has finished with the event that brought the frame, so
// that the platform does not put it back where it was.
bool FramePlacement::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    const bool framed = type == QEvent::Show || type == QEvent::Move || type == QEvent::Paint;
    if (watched == &window_ && framed && window_.isVisible() &&
        window_.frameGeometry().size() != placedFrame_) {
        window_.removeEventFilter(this);
        QMetaObject::invokeMethod(this, &FramePlacement::place, Qt::QueuedConnection);
    }
    return false;
}

}  // namespace zentavo::ui
