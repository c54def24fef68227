#pragma once

#include <string_view>

namespace zentavo::catalogue {

// The two typefaces of the design: the sans face for words and digits, the symbol face for
// the arrows, the operators and pi.
enum class Typeface { Sans, Symbol };

// The name the design gives a typeface: "MS Sans Serif" or "Symbol". A front end chooses
// a real face for it.
constexpr std::string_view TypefaceName(Typeface typeface) {
    return typeface == Typeface::Symbol ? "Symbol" : "MS Sans Serif";
}

struct Font {
    Typeface typeface;
    double points;
    bool bold;
    bool operator==(const Font&) const = default;
};

// The window's own font, which the display lines and every key without a font of its own
// take.
inline constexpr Font kWindowFont{Typeface::Sans, 8.25, true};
// The product name in the About box.
inline constexpr Font kTitleFont{Typeface::Sans, 24, true};
// The dialogs' own font, which every control on them takes: the design's, whatever the size
// of the desktop's font.
inline constexpr Font kDialogFont{Typeface::Sans, 8.25, false};

}  // namespace zentavo::catalogue
