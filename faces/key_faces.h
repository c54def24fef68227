#pragma once

#include <string_view>

#include "calc_engine.h"

// How the keys look: caption, spoken name and font of every key, as the window draws them
// and the key player reports them. Presentation only; the engine keeps the state the faces
// depend on.
namespace zentavo::faces {

// The two typefaces of the design: the sans face for words and digits, the symbol face for
// the arrows, the operators and pi.
enum class Typeface { Sans, Symbol };

// The name the design gives a typeface: "MS Sans Serif" or "Symbol". A front end chooses
// a real face for it.
std::string_view TypefaceName(Typeface typeface);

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

// What a key shows, in UTF-8 (the glyph a Unicode display shows), and what a screen
// reader says of it.
struct Face {
    std::string_view caption;
    std::string_view accessibleName;
    Font font;
    bool operator==(const Face&) const = default;
};

// Every key of the pad.
enum class Key {
    AngleMode,
    Options,
    About,
    Help,
    Constants,
    Function0,
    Function1,
    Function2,
    Function3,
    Function4,
    Function5,
    Enter,
    ChangeSign,
    Exponent,
    Swap,
    Drop,
    ShiftLeft,
    ShiftRight,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Divide,
    Multiply,
    Subtract,
    Add,
    Off,
    Decimal,
    Pi,
};
inline constexpr int kKeyCount = static_cast<int>(Key::Pi) + 1;

constexpr Key FunctionKey(int key) {
    return static_cast<Key>(static_cast<int>(Key::Function0) + key);
}
constexpr Key DigitKey(int digit) {
    return static_cast<Key>(static_cast<int>(Key::Digit0) + digit);
}

// What the faces depend on: the armed layer, the angle mode (the Dec/Rad key names the
// other one) and whether a layer has been armed since the start.
struct FaceState {
    Layer layer = Layer::Base;
    bool degrees = false;
    bool armedSinceStart = false;
};

FaceState StateOf(const CalcEngine& engine);

Face FaceOf(Key key, const FaceState& state);

}  // namespace zentavo::faces
