#pragma once

#include <QStringList>

class QWidget;

namespace zentavo::testing {

// Runs xdotool on the X server of DISPLAY, as the keyboard and the pointer do there, and gives
// Qt a moment to read what the server then sends.
bool Xdotool(const QStringList& arguments);

// Presses keys (xdotool's names: "2", "Return", "ctrl+z") on the focused window.
bool Keys(const QStringList& keys);

// Clicks the pointer button (1 left, 2 middle, 3 right) at the middle of `control`.
bool ClickAt(const QWidget& control, int button);

}  // namespace zentavo::testing
