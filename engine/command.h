#pragma once

namespace zentavo {

// One press of an engine key. The window's controls and the key player's tokens each map
// onto these through a table of their own.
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
    Function,  // index: the function key, 0 to 5 from the left
    ShiftLeft,
    ShiftRight,
    AngleMode,  // Dec/Rad
    Constant,   // index: the item of the constants menu
    Keyboard,   // index: a typed character code handed to the keyboard map
};

struct Command {
    Op op;
    int index = 0;
    bool operator==(const Command&) const = default;
};

}  // namespace zentavo
