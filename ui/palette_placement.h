#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace zentavo::ui {

// Where the outer frame of a tool window of `palette` size opens (the functions palette, the
// tape), beside `calculator`, the calculator's outer frame together with those of its tools
// already open, within `screen`, the part of the calculator's screen that windows may take:
// at its right, top edges level; at its left where the right has no room; where neither has,
// at the nearest edge of the screen, over the calculator. It never lies off the screen, even
// where the calculator does, unless it is larger than the screen: its top-left corner is then
// on it.
QPoint PaletteFramePosition(const QRect& calculator, QSize palette, const QRect& screen);

}  // namespace zentavo::ui
