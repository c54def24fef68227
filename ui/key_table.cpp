/*
 * Builds the pad's key table at compile time: each entry joins a control's name and index with its
 * place, face, action and typing rule. The row helpers fix the top and height that a row of keys
 * shares, and the key helpers fill in what a family of keys has in common, so that an entry states
 * only what differs. KeyTable hands out a view of the constant table, and ControlName joins an
 * entry's name and index into one text.
 */
#include "key_table.h"

#include <array>

namespace zentavo::ui {
namespace {

constexpr TwipsRect TopRow(int left, int width) {
    return {left, 2535, width, 255};
}
constexpr TwipsRect FunctionRow(int left) {
    return {left, 2895, 590, 255};
}
// The width varies for a key that spans two places: 1190 is two keys of 590 and the gap of 10
// between them, so such a key at 135 ends at 1325, just before the next at 1335.
constexpr TwipsRect StackRow(int left, int width = 590) {
    return {left, 3165, width, 255};
}
// The digit columns step by 720 and the rows by 480, which leaves 105 between keys both ways: a
// key at left 945 ends at 1560, and the next starts at 1665.
constexpr TwipsRect Block(int left, int top) {
    return {left, top, 615, 375};
}

// The one index picks the control element, the face and the command's argument, which keeps the
// three in step.
constexpr KeySpec Function(int index, int left, KeyTint tint = KeyTint::None) {
    return {"cmdFunction",
            index,
            FunctionRow(left),
            faces::FunctionKey(index),
            Command{Op::Function, index},
            TypingRule::PassAll,
            tint};
}

constexpr KeySpec Digit(int digit, int left, int top, KeyTint tint = KeyTint::None) {
    return {"cmdKeyDigit",
            digit,
            Block(left, top),
            faces::DigitKey(digit),
            Command{Op::Digit, digit},
            TypingRule::PassAll,
            tint};
}

// cmdArithmetic(0) to (3): divide, multiply, subtract, add, from the top.
constexpr KeySpec Arithmetic(int index, int top, faces::Key face, Op operation) {
    return {"cmdArithmetic",    index, Block(3105, top), face, Command{operation},
            TypingRule::PassAll};
}

// An index names a control element and is no position in the table: cmdFunc(2) stands second,
// before cmdFunc(1). cmdKeyMinus changes the sign; subtraction is cmdArithmetic(2).
constexpr std::array kKeys{
    // The top row: Dec/Rad, options, About, help, Constants.
    KeySpec{"cmdFunc", 0, TopRow(135, 615), faces::Key::AngleMode, Command{Op::AngleMode},
            TypingRule::Ignore},
    KeySpec{"cmdFunc", 2, TopRow(810, 680), faces::Key::Options, WindowAction::Options,
            TypingRule::Ignore},
    KeySpec{"cmdFunc", 1, TopRow(1545, 735), faces::Key::About, WindowAction::About,
            TypingRule::Ignore},
    KeySpec{"cmdFunc", 4, TopRow(2355, 375), faces::Key::Help, WindowAction::Help,
            TypingRule::Ignore},
    KeySpec{"cmdFunc", 3, TopRow(2790, 935), faces::Key::Constants, WindowAction::Constants,
            TypingRule::Ignore},

    // The function row.
    Function(0, 135, KeyTint::WindowBackground),
    Function(1, 735),
    Function(2, 1335),
    Function(3, 1935),
    Function(4, 2535),
    Function(5, 3135, KeyTint::White),

    // The stack row.
    KeySpec{"cmdKeyEnter", kNotAnArray, StackRow(135, 1190), faces::Key::Enter, Command{Op::Enter},
            TypingRule::PassAll},
    KeySpec{"cmdKeyMinus", kNotAnArray, StackRow(1335), faces::Key::ChangeSign,
            Command{Op::ChangeSign}, TypingRule::PassAll},
    KeySpec{"cmdKeySciNt", 13, StackRow(1935), faces::Key::Exponent, Command{Op::Exponent},
            TypingRule::Ignore},
    KeySpec{"cmdKeySwap", kNotAnArray, StackRow(2535), faces::Key::Swap, Command{Op::Swap},
            TypingRule::PassAll},
    KeySpec{"cmdKeyDrop", kNotAnArray, StackRow(3135), faces::Key::Drop, Command{Op::Drop},
            TypingRule::BackspaceOnly},

    // The number block with the shift keys at its left and the operators at its right.
    KeySpec{"cmdShift",
            1,
            {135, 3705, 615, 615},
            faces::Key::ShiftLeft,
            Command{Op::ShiftLeft},
            TypingRule::PassAll},
    KeySpec{"cmdShift",
            2,
            {135, 4425, 615, 615},
            faces::Key::ShiftRight,
            Command{Op::ShiftRight},
            TypingRule::PassAll},
    Digit(7, 945, 3705, KeyTint::Red),
    Digit(8, 1665, 3705),
    Digit(9, 2385, 3705),
    Arithmetic(0, 3705, faces::Key::Divide, Op::Divide),
    Digit(4, 945, 4185),
    Digit(5, 1665, 4185),
    Digit(6, 2385, 4185),
    Arithmetic(1, 4185, faces::Key::Multiply, Op::Multiply),
    Digit(1, 945, 4665),
    Digit(2, 1665, 4665),
    Digit(3, 2385, 4665),
    Arithmetic(2, 4665, faces::Key::Subtract, Op::Subtract),
    KeySpec{"cmdExit", kNotAnArray, Block(135, 5145), faces::Key::Off, WindowAction::Exit,
            TypingRule::PassAll},
    Digit(0, 945, 5145),
    KeySpec{"cmdKeyDecimal", kNotAnArray, Block(1665, 5145), faces::Key::Decimal,
            Command{Op::Decimal}, TypingRule::PassAll},
    KeySpec{"cmdKeyPi", kNotAnArray, Block(2385, 5145), faces::Key::Pi, Command{Op::Pi},
            TypingRule::PassAll},
    Arithmetic(3, 5145, faces::Key::Add, Op::Add),
};

}  // namespace

std::span<const KeySpec> KeyTable() {
    // The table has static storage, so the view and references to its entries stay valid while the
    // program runs.
    return kKeys;
}

QString ControlName(const KeySpec& key) {
    const QString name = QString::fromUtf8(key.control.data(), qsizetype(key.control.size()));
    // Compared with -1 because 0 is a real element: index 0 of cmdFunc gives "cmdFunc(0)".
    if (key.index == kNotAnArray) {
        return name;
    }
    return QStringLiteral("%1(%2)").arg(name).arg(key.index);
}

}  // namespace zentavo::ui
