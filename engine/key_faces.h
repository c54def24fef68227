#pragma once

#include <array>

#include "display_model.h"

namespace zentavo {

// The three layers of the function keys.
enum class Layer { Base, Left, Right };

inline constexpr const char* kSansFace = "MS Sans Serif";
inline constexpr const char* kSymbolFace = "Symbol";
inline constexpr const char* kDropArrow = "\u21D0";  // the double left arrow

// The faces of the labelled keys as the window is designed.
std::array<KeyFace, kLabelledKeyCount> DesignFaces();

// Relabels the function keys and the drop key for `layer` as the shift keys do.
void ApplyLayerFaces(DisplayModel& display, Layer layer);

// The Dec/Rad key names the mode a press switches to.
void ApplyAngleModeFace(DisplayModel& display, bool degreesMode);

}  // namespace zentavo
