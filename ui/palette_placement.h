#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace zentavo::ui {

// Where the functions palette's outer frame of `palette` size opens, beside the calculator's
// outer frame, within `screen`, the part of the calculator's screen that windows may take:
// at its right, top edges level; at its left where the right has no room; where neither
// has, at the nearest edge of the screen, over the calculator. It never lies off the screen, even
// where the calculator does, unless it is larger than the screen: its top-left corner is
// then on it.
QPoint PaletteFramePosition(const QRect& calculator, QSize palette, const QRect& screen);

}  // namespace zentavo::ui
