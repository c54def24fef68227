#include "set_top_most.h"

#include <QWidget>

namespace zentavo::ui {

void SetTopMost(QWidget& window, std::int16_t flag) {
    const bool topMost = flag != 0;
    if (window.windowFlags().testFlag(Qt::WindowStaysOnTopHint) == topMost) {
        return;
    }
    // Changing a window flag makes Qt hide the window while it builds it anew.
    const bool wasVisible = window.isVisible();
    window.setWindowFlag(Qt::WindowStaysOnTopHint, topMost);
    if (wasVisible) {
        window.show();
    }
}

}  // namespace zentavo::ui
