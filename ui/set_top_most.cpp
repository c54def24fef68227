#include "set_top_most.h"

#include <QWidget>
#include <QWindow>

namespace zentavo::ui {

// QWidget::setWindowFlags would hide the window and make its native window anew, under
// another id on X11; the window would also have to be shown again. The widget takes the flag
// without that, and its native window, where it has one already, is told as it stands: on
// X11 that asks the window manager to change the window's _NET_WM_STATE_ABOVE. A native
// window made later takes the widget's flags.
void SetTopMost(QWidget& window, bool topMost) {
    Qt::WindowFlags flags = window.windowFlags();
    if (flags.testFlag(Qt::WindowStaysOnTopHint) == topMost) {
        return;
    }
    flags.setFlag(Qt::WindowStaysOnTopHint, topMost);
    window.overrideWindowFlags(flags);
    if (QWindow* native = window.windowHandle()) {
        native->setFlags(flags);
    }
}

}  // namespace zentavo::ui
