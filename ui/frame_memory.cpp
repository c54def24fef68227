/*
 * Watches the window through an event filter and, on showing, moving or resizing, takes its frame
 * and the screen size together, so that the two match.
 */
#include "frame_memory.h"

#include <QEvent>
#include <QWidget>

#include "window_geometry.h"

namespace zentavo::ui {

FrameMemory::FrameMemory(QWidget& window) : QObject(&window), window_(window) {
    window_.installEventFilter(this);
    remember();
}

bool FrameMemory::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == &window_ &&
        (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize)) {
        remember();
    }
    // The window still has to handle the event itself.
    return false;
}

void FrameMemory::remember() {
    frame_ = OuterFrameTwips(window_);
    screen_ = ScreenSizeTwips();
}

}  // namespace zentavo::ui
