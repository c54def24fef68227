#pragma once

class QWidget;

namespace zentavo::ui {

// Keeps the window above ordinary windows (true), or makes it an ordinary window again
// (false). Neither its position nor its size changes, a shown window stays shown, and its
// native window stays the same one.
void SetTopMost(QWidget& window, bool topMost);

}  // namespace zentavo::ui
