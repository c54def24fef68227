#pragma once

#include <QFont>
#include <string_view>

namespace zentavo::ui {

// A font as the calculator's design names it: "MS Sans Serif" or "Symbol", a size in
// points and a weight.
struct DesignFont {
    std::string_view face;
    double points;
    bool bold;
};

// The window's own font, which every control without a font of its own takes.
inline constexpr DesignFont kWindowFont{"MS Sans Serif", 8.25, true};

// The real font for a design font. Neither design face exists on a Linux desktop:
// "MS Sans Serif" becomes the desktop's sans-serif face, and "Symbol" a face that has
// the arrows, the division and multiplication signs, the minus sign and pi as Unicode.
QFont ToQFont(const DesignFont& font);

}  // namespace zentavo::ui
