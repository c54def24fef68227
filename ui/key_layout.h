#pragma once

#include <span>
#include <string_view>

#include "key_catalogue.h"
#include "twips.h"

namespace zentavo::ui {

using catalogue::TypingRule;
using catalogue::WindowAction;

// The three keys that carry a background colour of their own.
enum class KeyTint { None, White, WindowBackground, Red };

// Where a key of the catalogue stands on the calculator's key pad.
struct KeyPlace {
    std::string_view objectName;  // the catalogue's name of the key
    TwipsRect place;
    KeyTint tint = KeyTint::None;
};

// Every key of the pad, in the order of the design's rows.
std::span<const KeyPlace> KeyLayout();

// Where key `index` of the functions palette stands in the palette's column, 0 at the top:
// each as large as a function key.
TwipsRect PaletteKeyPlace(int index);

// The size of the palette's client area that holds a column of `keys` keys.
TwipsSize PaletteClientSize(int keys);

}  // namespace zentavo::ui
