#pragma once

#include <QFont>

#include "font.h"

namespace zentavo::ui {

// The real font for a font of the design. Neither design face exists on a Linux desktop:
// both become Liberation Sans, which has the sans face's metrics and, as Unicode, the symbol
// face's arrows, division and multiplication signs, minus sign and pi.
QFont ToQFont(const catalogue::Font& font);

}  // namespace zentavo::ui
