#include "key_table.h"

#include <array>

namespace zentavo::ui {
namespace {

constexpr DesignFont kSans{"MS Sans Serif", 8.25, false};
constexpr DesignFont kDigitFont{"MS Sans Serif", 9.75, true};
constexpr DesignFont kShiftFont{"Symbol", 15.75, true};

constexpr TwipsRect TopRow(int left, int width) {
    return {left, 2535, width, 255};
}
constexpr TwipsRect FunctionRow(int left) {
    return {left, 2895, 590, 255};
}
constexpr TwipsRect StackRow(int left, int width = 590) {
    return {left, 3165, width, 255};
}
constexpr TwipsRect Block(int left, int top) {
    return {left, top, 615, 375};
}

constexpr KeySpec Function(int index, int left, KeyTint tint = KeyTint::None) {
    return {"cmdFunction",
            index,
            FunctionRow(left),
            static_cast<LabelledKey>(index),
            Command{Op::Function, index},
            TypingRule::PassAll,
            tint};
}

constexpr KeySpec Digit(int digit, int left, int top, KeyTint tint = KeyTint::None) {
    constexpr std::array<std::string_view, 10> kDigits{"0", "1", "2", "3", "4",
                                                       "5", "6", "7", "8", "9"};
    return {"cmdKeyDigit",
            digit,
            Block(left, top),
            FixedFace{kDigits[digit], kDigits[digit], kDigitFont},
            Command{Op::Digit, digit},
            TypingRule::PassAll,
            tint};
}

constexpr KeySpec Arithmetic(int index, int top, std::string_view glyph, std::string_view name,
                             bool bold = true) {
    return {"cmdArithmetic",
            index,
            Block(3105, top),
            FixedFace{glyph, name, {"Symbol", 14.25, bold}},
            Command{Op::Arithmetic, index},
            TypingRule::PassAll};
}

constexpr std::array kKeys{
    // The top row: Dec/Rad, options, About, help, Constants.
    KeySpec{"cmdFunc", 0, TopRow(135, 615), LabelledKey::AngleMode, Command{Op::AngleMode},
            TypingRule::Ignore},
    KeySpec{"cmdFunc", 2, TopRow(810, 680), FixedFace{"options", "Options", kSans},
            WindowAction::Options, TypingRule::Ignore},
    KeySpec{"cmdFunc", 1, TopRow(1545, 735), FixedFace{"About", "About Zentavo", kSans},
            WindowAction::About, TypingRule::Ignore},
    KeySpec{"cmdFunc", 4, TopRow(2355, 375), FixedFace{"?", "Help", kWindowFont},
            WindowAction::Help, TypingRule::Ignore},
    KeySpec{"cmdFunc", 3, TopRow(2790, 935), FixedFace{"Constants", "Constants", kSans},
            WindowAction::Constants, TypingRule::Ignore},

    // The function row.
    Function(0, 135, KeyTint::WindowBackground),
    Function(1, 735),
    Function(2, 1335),
    Function(3, 1935),
    Function(4, 2535),
    Function(5, 3135, KeyTint::White),

    // The stack row.
    KeySpec{"cmdKeyEnter", kNotAnArray, StackRow(135, 1190), FixedFace{"ENTER", "Enter", kSans},
            Command{Op::Enter}, TypingRule::PassAll},
    KeySpec{"cmdKeyMinus", kNotAnArray, StackRow(1335), FixedFace{"+/-", "Change sign", kSans},
            Command{Op::ChangeSign}, TypingRule::PassAll},
    KeySpec{"cmdKeySciNt", 13, StackRow(1935), FixedFace{"EEX", "Exponent", kSans},
            Command{Op::Exponent}, TypingRule::Ignore},
    KeySpec{"cmdKeySwap", kNotAnArray, StackRow(2535), FixedFace{"SWP", "Swap", kSans},
            Command{Op::Swap}, TypingRule::PassAll},
    KeySpec{"cmdKeyDrop", kNotAnArray, StackRow(3135), LabelledKey::Drop, Command{Op::Drop},
            TypingRule::BackspaceOnly},

    // The number block with the shift keys at its left and the operators at its right.
    KeySpec{"cmdShift",
            1,
            {135, 3705, 615, 615},
            FixedFace{"\u2190", "Left shift", kShiftFont},
            Command{Op::Shift, 1},
            TypingRule::PassAll},
    KeySpec{"cmdShift",
            2,
            {135, 4425, 615, 615},
            FixedFace{"\u2192", "Right shift", kShiftFont},
            Command{Op::Shift, 2},
            TypingRule::PassAll},
    Digit(7, 945, 3705, KeyTint::Red),
    Digit(8, 1665, 3705),
    Digit(9, 2385, 3705),
    Arithmetic(0, 3705, "\u00F7", "Divide"),
    Digit(4, 945, 4185),
    Digit(5, 1665, 4185),
    Digit(6, 2385, 4185),
    Arithmetic(1, 4185, "\u00D7", "Multiply"),
    Digit(1, 945, 4665),
    Digit(2, 1665, 4665),
    Digit(3, 2385, 4665),
    Arithmetic(2, 4665, "\u2212", "Subtract"),
    KeySpec{"cmdExit", kNotAnArray, Block(135, 5145), FixedFace{"OFF", "Off", kDigitFont},
            WindowAction::Exit, TypingRule::PassAll},
    Digit(0, 945, 5145),
    KeySpec{"cmdKeyDecimal", kNotAnArray, Block(1665, 5145),
            FixedFace{"\u00B7", "Decimal point", {"MS Sans Serif", 13.5, true}},
            Command{Op::Decimal}, TypingRule::PassAll},
    KeySpec{"cmdKeyPi", kNotAnArray, Block(2385, 5145),
            FixedFace{"\u03C0", "Pi", {"Symbol", 12, true}}, Command{Op::Pi}, TypingRule::PassAll},
    Arithmetic(3, 5145, "+", "Add", false),
};

}  // namespace

std::span<const KeySpec> KeyTable() {
    return kKeys;
}

QString ControlName(const KeySpec& key) {
    const QString name = QString::fromUtf8(key.control.data(), qsizetype(key.control.size()));
    if (key.index == kNotAnArray) {
        return name;
    }
    return QStringLiteral("%1(%2)").arg(name).arg(key.index);
}

}  // namespace zentavo::ui
