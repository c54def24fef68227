#pragma once

#include <QRect>

#include "placement.h"

class QWidget;

namespace zentavo::ui {

// A window's outer frame (its title bar and border included) in twips, measured from
// the top-left corner of the primary screen.
settings::FrameTwips OuterFrameTwips(const QWidget& window);

// The size of the primary screen in twips.
settings::ScreenTwips ScreenSizeTwips();

// Moves the window so that its outer frame's top-left corner lies at the frame's left
// and top edges.
void MoveOuterFrame(QWidget& window, const settings::FrameTwips& frame);

// Whether some part of the title bar of a window whose outer frame is `frame` lies on
// one of the screens, where the user can take hold of it.
bool TitleBarReachable(const QWidget& window, const settings::FrameTwips& frame);

}  // namespace zentavo::ui
