#pragma once

#include <QFont>

#include "key_faces.h"

namespace zentavo::ui {

// The real font for a font of the design. Neither design face exists on a Linux desktop:
// the sans face becomes a face of the same metrics, Liberation Sans, and the symbol face one
// that has the arrows, the division and multiplication signs, the minus sign and pi as
// Unicode.
QFont ToQFont(const faces::Font& font);

}  // namespace zentavo::ui
