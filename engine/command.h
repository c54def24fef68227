#pragma once

namespace zentavo {

// One press of an engine key, as the window's controls and the key player's tokens name it.
enum class Op {
    Digit,       // cmdKeyDigit(index)
    Decimal,     // cmdKeyDecimal
    Exponent,    // cmdKeySciNt, "EEX"
    ChangeSign,  // cmdKeyMinus, "+/-"
    Pi,          // cmdKeyPi
    Enter,       // cmdKeyEnter
    Swap,        // cmdKeySwap
    Drop,        // cmdKeyDrop: backspace, drop, or CLR while a layer is armed
    Arithmetic,  // cmdArithmetic(index): 0 divide, 1 multiply, 2 subtract, 3 add
    Function,    // cmdFunction(index)
    Shift,       // cmdShift(index): 1 left, 2 right
    AngleMode,   // cmdFunc(0), "Dec"/"Rad"
    Constant,    // mnuConstantsItem(index)
    Keyboard,    // a typed character code handed to KeyBoard
};

struct Command {
    Op op;
    int index = 0;
    bool operator==(const Command&) const = default;
};

}  // namespace zentavo
