#pragma once

namespace zentavo {

// What one press of an engine key asks for. The key catalogue names the key that gives each
// command; the window, the key player and the fuzzers run them.
enum class Op {
    Digit,  // index: the digit
    Decimal,
    Exponent,    // EEX
    ChangeSign,  // +/-
    Pi,
    Enter,
    Swap,
    Drop,  // backspace, drop, or CLR while a layer is armed
    Divide,
    Multiply,
    Subtract,
    Add,
    Function,  // index: the function key, 0 from the left
    Palette,   // index: the key of the functions palette, 0 from the top
    ShiftLeft,
    ShiftRight,
    AngleMode,  // Dec/Rad
    Constant,   // index: the item of the constants menu
    Undo,       // takes back the last key that changed anything
    Redo,       // makes again the last key taken back
};

struct Command {
    Op op;
    int index = 0;
    bool operator==(const Command&) const = default;
};

}  // namespace zentavo
