/*
 * Turns a key and the current state into the caption, spoken name and font to draw. A constant
 * table has one row per key, found by the key's number, and each row says which parts of the state
 * its label and font depend on. FaceOf picks the row, then resolves label and font separately.
 * Nothing here is stored between calls, so a face has to be asked for again after the layer or
 * angle mode changes.
 */
#include "key_faces.h"

#include <array>
#include <cstddef>
#include <variant>

namespace zentavo::faces {
namespace {

// Both members are views, so the text they point to must outlive every Label and Face made from
// them.
struct Label {
    std::string_view caption;
    std::string_view accessibleName;
};

// Where a key's label comes from: fixed; the function table, by layer; the drop key's own
// or CLR while a layer is armed; or the angle mode, since the Dec/Rad key names the mode a
// press switches to.
struct FunctionLabels {
    // Only the number is kept, because the caption is looked up again for the layer in force at
    // each call.
    int key;
};
struct LayerLabels {
    Label base;
    Label armed;
};
// Each member is named after the mode in force, not the one its text names: inRadians holds "Dec".
struct AngleLabels {
    Label inRadians;
    Label inDegrees;
};
using Labels = std::variant<Label, FunctionLabels, LayerLabels, AngleLabels>;

// A key's font as designed, in the base layer once a layer has been armed, and in each
// armed layer.
struct Fonts {
    Font design;
    Font afterArming;
    Font left;
    Font right;
};

// For keys whose font no layer changes: all four cases get the same one.
constexpr Fonts Fixed(Font font) {
    return {font, font, font, font};
}

struct Row {
    Key key;
    Labels labels;
    Fonts fonts;
};

constexpr Font kSans{Typeface::Sans, 8.25, false};
// A quarter point smaller than kSans, for labels whose size changes with the layer.
constexpr Font kShiftedSans{Typeface::Sans, 8, false};
constexpr Font kBlockSans{Typeface::Sans, 9.75, true};
constexpr Font kShiftSymbol{Typeface::Symbol, 15.75, true};
constexpr Font kOperatorSymbol{Typeface::Symbol, 14.25, true};

// One number sets both the key and its label source, so the two cannot disagree.
constexpr Row FunctionRow(int key, Fonts fonts = Fixed(kSans)) {
    return {FunctionKey(key), FunctionLabels{key}, fonts};
}

constexpr Row Digit(int digit) {
    constexpr std::array<std::string_view, 10> kDigits{"0", "1", "2", "3", "4",
                                                       "5", "6", "7", "8", "9"};
    // The table is built at compile time, so a digit outside 0 to 9 fails to compile instead of
    // reading past the array.
    return {DigitKey(digit), Label{kDigits[digit], kDigits[digit]}, Fixed(kBlockSans)};
}

// The glyph is a symbol a screen reader may not speak well, so the name is given in words.
constexpr Row Operator(Key key, std::string_view glyph, std::string_view name,
                       Font font = kOperatorSymbol) {
    return {key, Label{glyph, name}, Fixed(font)};
}

// In the order of Key.
constexpr std::array<Row, kKeyCount> kRows{{
    {Key::AngleMode, AngleLabels{{"Dec", "Switch to degrees"}, {"Rad", "Switch to radians"}},
     Fixed(kSans)},
    {Key::Options, Label{"options", "Options"}, Fixed(kSans)},
    {Key::About, Label{"About", "About Zentavo"}, Fixed(kSans)},
    {Key::Help, Label{"?", "Help"}, Fixed(kWindowFont)},
    {Key::Constants, Label{"Constants", "Constants"}, Fixed(kSans)},
    FunctionRow(0),
    FunctionRow(1),
    FunctionRow(2),
    FunctionRow(3),
    FunctionRow(4),
    // Arming the right layer enlarges LN; every other change of layer sets 8 points.
    FunctionRow(5, {kSans, kShiftedSans, kShiftedSans, {Typeface::Sans, 10, false}}),
    {Key::Enter, Label{"ENTER", "Enter"}, Fixed(kSans)},
    {Key::ChangeSign, Label{"+/-", "Change sign"}, Fixed(kSans)},
    {Key::Exponent, Label{"EEX", "Exponent"}, Fixed(kSans)},
    {Key::Swap, Label{"SWP", "Swap"}, Fixed(kSans)},
    // The arrow is drawn at 9.75 points as designed and at 10 once a layer has come and gone.
    {Key::Drop,
     LayerLabels{{"\u21D0", "Drop"}, {"CLR", "Clear all"}},
     {{Typeface::Symbol, 9.75, false}, {Typeface::Symbol, 10, false}, kShiftedSans, kShiftedSans}},
    {Key::ShiftLeft, Label{"\u2190", "Left shift"}, Fixed(kShiftSymbol)},
    {Key::ShiftRight, Label{"\u2192", "Right shift"}, Fixed(kShiftSymbol)},
    Digit(0),
    Digit(1),
    Digit(2),
    Digit(3),
    Digit(4),
    Digit(5),
    Digit(6),
    Digit(7),
    Digit(8),
    Digit(9),
    Operator(Key::Divide, "\u00F7", "Divide"),
    Operator(Key::Multiply, "\u00D7", "Multiply"),
    Operator(Key::Subtract, "\u2212", "Subtract"),
    Operator(Key::Add, "+", "Add", {Typeface::Symbol, 14.25, false}),
    {Key::Off, Label{"OFF", "Off"}, Fixed(kBlockSans)},
    Operator(Key::Decimal, "\u00B7", "Decimal point", {Typeface::Sans, 13.5, true}),
    Operator(Key::Pi, "\u03C0", "Pi", {Typeface::Symbol, 12, true}),
}};

// A row left out is caught too: the array's last element would be zero-filled, and its key would
// read as AngleMode, which is 0 and belongs only at index 0.
constexpr bool InKeyOrder() {
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        if (static_cast<std::size_t>(kRows[i].key) != i) {
            return false;
        }
    }
    return true;
}
// FaceOf uses the key's number as the row index, so a row out of place would give one key
// another's face.
static_assert(InKeyOrder(), "the face table lists the keys in the order of Key");

// Joins several lambdas into one object whose call operator is chosen by argument type. A new
// alternative in Labels without a lambda of its own then fails to compile.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

Label LabelOf(const Labels& labels, const FaceState& state) {
    // std::visit needs one return type from every lambda, which is why each gives a Label by
    // value.
    return std::visit(Overloaded{[](const Label& fixed) { return fixed; },
                                 [&](const FunctionLabels& function) {
                                     const zentavo::Function& f =
                                         FunctionOf(function.key, state.layer);
                                     return Label{f.caption, f.accessibleName};
                                 },
                                 [&](const LayerLabels& layer) {
                                     return state.layer == Layer::Base ? layer.base : layer.armed;
                                 },
                                 [&](const AngleLabels& angle) {
                                     return state.degrees ? angle.inDegrees : angle.inRadians;
                                 }},
                      labels);
}

// An armed layer decides the font alone; the history counts only in the base layer. The drop key
// thus goes from 9.75 points at the start to 8 while a layer is armed, then to 10 back in the base
// layer.
Font FontOf(const Fonts& fonts, const FaceState& state) {
    switch (state.layer) {
        case Layer::Left:
            return fonts.left;
        case Layer::Right:
            return fonts.right;
        case Layer::Base:
            break;
    }
    return state.armedSinceStart ? fonts.afterArming : fonts.design;
}

}  // namespace

std::string_view TypefaceName(Typeface typeface) {
    return typeface == Typeface::Symbol ? "Symbol" : "MS Sans Serif";
}

FaceState StateOf(const CalcEngine& engine) {
    return {engine.ArmedLayer(), engine.DegreesMode(), engine.LayerArmedSinceStart()};
}

Face FaceOf(Key key, const FaceState& state) {
    // at() throws std::out_of_range for a number that is no key, where plain indexing would read
    // outside the table.
    const Row& row = kRows.at(static_cast<std::size_t>(key));
    const Label label = LabelOf(row.labels, state);
    return {label.caption, label.accessibleName, FontOf(row.fonts, state)};
}

}  // namespace zentavo::faces
