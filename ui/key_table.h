#pragma once

#include <QString>
#include <span>
#include <string_view>
#include <variant>

#include "command.h"
#include "key_faces.h"
#include "twips.h"

namespace zentavo::ui {

// What a typed character does while a control has the keyboard focus.
enum class TypingRule {
    PassAll,        // every character goes to the keyboard map
    BackspaceOnly,  // Backspace runs the keyboard map, anything else is ignored
    Ignore,         // typing does nothing
};

// The work that is the window's, not the engine's: that of the top-row keys and OFF, and
// of the shortcut keys that copy a result and paste a number.
enum class WindowAction { About, Options, Constants, Help, Exit, CopyResult, Paste };

using KeyAction = std::variant<Command, WindowAction>;

// The three keys that carry a background colour of their own.
enum class KeyTint { None, White, WindowBackground, Red };

struct KeySpec {
    std::string_view control;  // the control (array) name, e.g. "cmdKeyDigit"
    int index;                 // the element of a control array, or kNotAnArray
    TwipsRect place;
    faces::Key face;
    KeyAction action;
    TypingRule typing;
    KeyTint tint = KeyTint::None;
};

inline constexpr int kNotAnArray = -1;

// Every key of the pad, in the order of the design's rows.
std::span<const KeySpec> KeyTable();

// "cmdKeyDigit(7)" for an element of a control array, "cmdKeyEnter" for a single key.
QString ControlName(const KeySpec& key);

}  // namespace zentavo::ui
