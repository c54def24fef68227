#pragma once

#include <cstdint>

class QWidget;

namespace zentavo::ui {

// A nonzero flag keeps the window above ordinary windows; 0 makes it an ordinary window
// again. Neither its position nor its size changes, and a shown window stays shown.
void SetTopMost(QWidget& window, std::int16_t flag);

}  // namespace zentavo::ui
