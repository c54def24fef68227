#include "key_layout.h"

#include <algorithm>
#include <array>

namespace zentavo::ui {
namespace {

constexpr TwipsRect TopRow(int left, int width) {
    return {left, 2535, width, 255};
}
constexpr int kFunctionKeyWidth = 590;
constexpr int kFunctionKeyHeight = 255;

constexpr TwipsRect FunctionRow(int left) {
    return {left, 2895, kFunctionKeyWidth, kFunctionKeyHeight};
}
constexpr TwipsRect StackRow(int left, int width = 590) {
    return {left, 3165, width, 255};
}
constexpr TwipsRect Block(int left, int top) {
    return {left, top, 615, 375};
}

constexpr std::array kPlaces{
    // The top row: Dec/Rad, options, About, help, Constants.
    KeyPlace{"cmdFunc(0)", TopRow(135, 615)},
    KeyPlace{"cmdFunc(2)", TopRow(810, 680)},
    KeyPlace{"cmdFunc(1)", TopRow(1545, 735)},
    KeyPlace{"cmdFunc(4)", TopRow(2355, 375)},
    KeyPlace{"cmdFunc(3)", TopRow(2790, 935)},

    // The function row.
    KeyPlace{"cmdFunction(0)", FunctionRow(135), KeyTint::WindowBackground},
    KeyPlace{"cmdFunction(1)", FunctionRow(735)},
    KeyPlace{"cmdFunction(2)", FunctionRow(1335)},
    KeyPlace{"cmdFunction(3)", FunctionRow(1935)},
    KeyPlace{"cmdFunction(4)", FunctionRow(2535)},
    KeyPlace{"cmdFunction(5)", FunctionRow(3135), KeyTint::White},

    // The stack row.
    KeyPlace{"cmdKeyEnter", StackRow(135, 1190)},
    KeyPlace{"cmdKeyMinus", StackRow(1335)},
    KeyPlace{"cmdKeySciNt(13)", StackRow(1935)},
    KeyPlace{"cmdKeySwap", StackRow(2535)},
    KeyPlace{"cmdKeyDrop", StackRow(3135)},

    // The number block with the shift keys at its left and the operators at its right.
    KeyPlace{"cmdShift(1)", {135, 3705, 615, 615}},
    KeyPlace{"cmdShift(2)", {135, 4425, 615, 615}},
    KeyPlace{"cmdKeyDigit(7)", Block(945, 3705), KeyTint::Red},
    KeyPlace{"cmdKeyDigit(8)", Block(1665, 3705)},
    KeyPlace{"cmdKeyDigit(9)", Block(2385, 3705)},
    KeyPlace{"cmdArithmetic(0)", Block(3105, 3705)},
    KeyPlace{"cmdKeyDigit(4)", Block(945, 4185)},
    KeyPlace{"cmdKeyDigit(5)", Block(1665, 4185)},
    KeyPlace{"cmdKeyDigit(6)", Block(2385, 4185)},
    KeyPlace{"cmdArithmetic(1)", Block(3105, 4185)},
    KeyPlace{"cmdKeyDigit(1)", Block(945, 4665)},
    KeyPlace{"cmdKeyDigit(2)", Block(1665, 4665)},
    KeyPlace{"cmdKeyDigit(3)", Block(2385, 4665)},
    KeyPlace{"cmdArithmetic(2)", Block(3105, 4665)},
    KeyPlace{"cmdExit", Block(135, 5145)},
    KeyPlace{"cmdKeyDigit(0)", Block(945, 5145)},
    KeyPlace{"cmdKeyDecimal", Block(1665, 5145)},
    KeyPlace{"cmdKeyPi", Block(2385, 5145)},
    KeyPlace{"cmdArithmetic(3)", Block(3105, 5145)},
};

// A key of the catalogue without a place here would be a key nobody can press; the palette's
// keys stand in its column, by their index.
constexpr bool EveryKeyPlacedOnce() {
    std::size_t controls = 0;
    for (const catalogue::KeyRow& key : catalogue::kKeys) {
        if (!catalogue::OnCalculatorPad(key)) {
            continue;
        }
        ++controls;
        const auto places = std::count_if(kPlaces.begin(), kPlaces.end(), [&](const KeyPlace& p) {
            return p.objectName == key.objectName;
        });
        if (places != 1) {
            return false;
        }
    }
    return kPlaces.size() == controls;
}
static_assert(EveryKeyPlacedOnce(), "every key of the catalogue has one place on the pad");

// The palette's column: the pad's margin around it, and between its keys the gap from the
// function row to the stack row.
constexpr int kPaletteMargin = 135;
constexpr int kPalettePitch = 270;
// The function keys' height and font, a little wider: their width would clip "AHCOS".
constexpr int kPaletteKeyWidth = 690;

}  // namespace

std::span<const KeyPlace> KeyLayout() {
    return kPlaces;
}

TwipsRect PaletteKeyPlace(int index) {
    return {kPaletteMargin, kPaletteMargin + index * kPalettePitch, kPaletteKeyWidth,
            kFunctionKeyHeight};
}

TwipsSize PaletteClientSize(int keys) {
    return {2 * kPaletteMargin + kPaletteKeyWidth,
            2 * kPaletteMargin + (keys - 1) * kPalettePitch + kFunctionKeyHeight};
}

}  // namespace zentavo::ui
