#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <variant>

#include "command.h"
#include "font.h"
#include "functions.h"
#include "palette_functions.h"

// The key catalogue: every key of the calculator, one row each, with everything that says
// what the key is: what it does, the key player's token for it, how it looks, the name of
// its control and the character typed on the keyboard that presses it. The window, the key
// player, the fuzzers and the tests all take their keys from here; where a key stands on the
// pad is the window's own layout, which checks that it places every key of this table.
namespace zentavo::catalogue {

// The work of a key that is the window's, not the engine's, and of the window's shortcuts.
enum class WindowAction {
    About,
    Options,
    Constants,
    Help,
    Exit,
    CopyResult,
    CopyKeys,  // copies the tape as a script of the key player's tokens
    Paste,
    Functions,
    Tape,
    CloseTool,  // closes the tool window it is pressed in, or from the calculator every one
    Menu,       // pops up the window's menu at the focused control
};

using KeyAction = std::variant<Command, WindowAction>;

// What a character typed while the key has the keyboard focus does.
enum class TypingRule {
    PassAll,        // every character goes to the keyboard map
    BackspaceOnly,  // Backspace goes to the keyboard map, anything else is ignored
    Ignore,         // typing does nothing
};

// A caption, in UTF-8 (the glyph a Unicode display shows), what a screen reader says, and
// what the key does, with the keyboard's way to it in brackets where it has one: the key's
// tooltip and accessible description. A label without a description of its own is described
// by its spoken name.
struct Label {
    std::string_view caption;
    std::string_view accessibleName;
    std::string_view description = "";
};

// Where a key's label comes from: fixed; the function table, by layer; the palette table,
// with the key's own description; the key's own or CLR while a layer is armed; or the angle
// mode, since the Dec/Rad key names the mode a press switches to.
struct FunctionLabels {
    int key;
};
struct PaletteLabels {
    int key;
    std::string_view description;
};
struct LayerLabels {
    Label base;
    Label armed;
};
struct AngleLabels {
    Label inRadians;
    Label inDegrees;
};
using Labels = std::variant<Label, FunctionLabels, PaletteLabels, LayerLabels, AngleLabels>;

// A key's font as designed, in the base layer once a layer has been armed, and in each armed
// layer; and whether arming and disarming the layers sets it at all.
struct Fonts {
    Font design;
    Font afterArming;
    Font left;
    Font right;
    bool setByLayers;
};

constexpr Fonts Fixed(Font font) {
    return {font, font, font, font, false};
}

constexpr Fonts ByLayer(Font design, Font afterArming, Font left, Font right) {
    return {design, afterArming, left, right, true};
}

inline constexpr int kNotTyped = -1;
// The character codes that Backspace and Enter type.
inline constexpr int kBackspace = '\b';
inline constexpr int kCarriageReturn = '\r';

struct KeyRow {
    std::string_view objectName;  // the control's name, "cmdKeyDigit(7)"; "" for none
    KeyAction action;
    std::string_view token;  // the key player's; "" for the window's own keys
    int typed;               // the character code that presses it, or kNotTyped
    TypingRule typing;
    Labels labels;
    Fonts fonts;
    std::string_view alias = "";  // a second token of the key player's, "" for none
};

namespace rows {

constexpr Font kSans{Typeface::Sans, 8.25, false};
constexpr Font kShiftedSans{Typeface::Sans, 8, false};
constexpr Font kBlockSans{Typeface::Sans, 9.75, true};
constexpr Font kShiftSymbol{Typeface::Symbol, 15.75, true};
constexpr Font kOperatorSymbol{Typeface::Symbol, 14.25, true};

constexpr std::array<std::string_view, 10> kDigits{"0", "1", "2", "3", "4",
                                                   "5", "6", "7", "8", "9"};
constexpr std::array<std::string_view, 10> kDigitNames{
    "cmdKeyDigit(0)", "cmdKeyDigit(1)", "cmdKeyDigit(2)", "cmdKeyDigit(3)", "cmdKeyDigit(4)",
    "cmdKeyDigit(5)", "cmdKeyDigit(6)", "cmdKeyDigit(7)", "cmdKeyDigit(8)", "cmdKeyDigit(9)"};

constexpr std::array<std::string_view, 10> kDigitDescriptions{
    "Digit 0 (0)", "Digit 1 (1)", "Digit 2 (2)", "Digit 3 (3)", "Digit 4 (4)",
    "Digit 5 (5)", "Digit 6 (6)", "Digit 7 (7)", "Digit 8 (8)", "Digit 9 (9)"};

constexpr KeyRow Digit(int digit) {
    const auto i = static_cast<std::size_t>(digit);
    return {kDigitNames[i],      Command{Op::Digit, digit},
            kDigits[i],          '0' + digit,
            TypingRule::PassAll, Label{kDigits[i], kDigits[i], kDigitDescriptions[i]},
            Fixed(kBlockSans)};
}

constexpr KeyRow Function(std::string_view name, std::string_view token, int key,
                          Fonts fonts = Fixed(kSans)) {
    return {name,      Command{Op::Function, key}, token,
            kNotTyped, TypingRule::PassAll,        FunctionLabels{key},
            fonts};
}

// A key of the functions palette, which the calculator opens in a window of its own.
constexpr KeyRow Palette(std::string_view name, std::string_view token, int key,
                         std::string_view description, std::string_view alias = "") {
    return {name,
            Command{Op::Palette, key},
            token,
            kNotTyped,
            TypingRule::PassAll,
            PaletteLabels{key, description},
            Fixed(kSans),
            alias};
}

constexpr KeyRow TopRow(std::string_view name, KeyAction action, std::string_view token,
                        Labels labels, Font font = kSans) {
    return {name, action, token, kNotTyped, TypingRule::Ignore, labels, Fixed(font)};
}

}  // namespace rows

inline constexpr auto kKeys = std::to_array<KeyRow>({
    rows::Digit(0),
    rows::Digit(1),
    rows::Digit(2),
    rows::Digit(3),
    rows::Digit(4),
    rows::Digit(5),
    rows::Digit(6),
    rows::Digit(7),
    rows::Digit(8),
    rows::Digit(9),
    {"cmdKeyDecimal", Command{Op::Decimal}, ".", '.', TypingRule::PassAll,
     Label{"\u00B7", "Decimal point", "Decimal point (.)"}, Fixed({Typeface::Sans, 13.5, true})},
    {"cmdKeySciNt(13)", Command{Op::Exponent}, "EEX", kNotTyped, TypingRule::Ignore,
     Label{"EEX", "Exponent", "Exponent: the digits typed next are the power of ten"},
     Fixed(rows::kSans)},
    {"cmdKeyMinus", Command{Op::ChangeSign}, "CHS", kNotTyped, TypingRule::PassAll,
     Label{"+/-", "Change sign", "Change the sign of the entry or of level 1"}, Fixed(rows::kSans)},
    {"cmdKeyPi", Command{Op::Pi}, "PI", kNotTyped, TypingRule::PassAll,
     Label{"\u03C0", "Pi", "Pi into the entry line"}, Fixed({Typeface::Symbol, 12, true})},
    {"cmdKeyEnter", Command{Op::Enter}, "ENTER", kCarriageReturn, TypingRule::PassAll,
     Label{"ENTER", "Enter", "Push the entry onto the stack, or copy level 1 (Enter)"},
     Fixed(rows::kSans)},
    {"cmdKeySwap", Command{Op::Swap}, "SWP", kNotTyped, TypingRule::PassAll,
     Label{"SWP", "Swap", "Swap levels 1 and 2"}, Fixed(rows::kSans)},
    {"cmdArithmetic(0)", Command{Op::Divide}, "/", '/', TypingRule::PassAll,
     Label{"\u00F7", "Divide", "Divide (/)"}, Fixed(rows::kOperatorSymbol)},
    {"cmdArithmetic(1)", Command{Op::Multiply}, "*", '*', TypingRule::PassAll,
     Label{"\u00D7", "Multiply", "Multiply (*)"}, Fixed(rows::kOperatorSymbol)},
    {"cmdArithmetic(2)", Command{Op::Subtract}, "-", '-', TypingRule::PassAll,
     Label{"\u2212", "Subtract", "Subtract (-)"}, Fixed(rows::kOperatorSymbol)},
    {"cmdArithmetic(3)", Command{Op::Add}, "+", '+', TypingRule::PassAll,
     Label{"+", "Add", "Add (+)"}, Fixed({Typeface::Symbol, 14.25, false})},
    rows::Function("cmdFunction(0)", "F0", 0),
    rows::Function("cmdFunction(1)", "F1", 1),
    rows::Function("cmdFunction(2)", "F2", 2),
    // Arming the left layer sets this key's face, to the one it has.
    rows::Function("cmdFunction(3)", "F3", 3,
                   ByLayer(rows::kSans, rows::kSans, rows::kSans, rows::kSans)),
    rows::Function("cmdFunction(4)", "F4", 4),
    // Arming the right layer enlarges LN; every other change of layer sets 8 points.
    rows::Function(
        "cmdFunction(5)", "F5", 5,
        ByLayer(rows::kSans, rows::kShiftedSans, rows::kShiftedSans, {Typeface::Sans, 10, false})),
    // The arrow is drawn at 9.75 points as designed and at 10 once a layer has come and gone.
    {"cmdKeyDrop", Command{Op::Drop}, "DROP", kBackspace, TypingRule::BackspaceOnly,
     LayerLabels{{"\u21D0", "Drop", "Drop / backspace (Backspace)"},
                 {"CLR", "Clear all",
                  "Clear the whole stack (Backspace while a layer is armed) \u2014 Ctrl+Z undoes"}},
     ByLayer({Typeface::Symbol, 9.75, false}, {Typeface::Symbol, 10, false}, rows::kShiftedSans,
             rows::kShiftedSans)},
    {"cmdShift(1)", Command{Op::ShiftLeft}, "SHIFTL", kNotTyped, TypingRule::PassAll,
     Label{"\u2190", "Left shift",
           "Left shift: inverse functions and powers on the next function key"},
     Fixed(rows::kShiftSymbol)},
    {"cmdShift(2)", Command{Op::ShiftRight}, "SHIFTR", kNotTyped, TypingRule::PassAll,
     Label{"\u2192", "Right shift",
           "Right shift: hyperbolic functions and logarithms on the next function key"},
     Fixed(rows::kShiftSymbol)},
    rows::TopRow("cmdFunc(0)", Command{Op::AngleMode}, "DEGRAD",
                 AngleLabels{{"Dec", "Switch to degrees"}, {"Rad", "Switch to radians"}}),
    rows::TopRow("cmdFunc(1)", WindowAction::About, "", Label{"About", "About Zentavo"}),
    rows::TopRow("cmdFunc(2)", WindowAction::Options, "", Label{"options", "Options"}),
    rows::TopRow("cmdFunc(3)", WindowAction::Constants, "",
                 Label{"Constants", "Constants", "Physical constants"}),
    rows::TopRow("cmdFunc(4)", WindowAction::Help, "", Label{"?", "Help", "Help (F1)"},
                 kWindowFont),
    {"cmdExit", WindowAction::Exit, "", kNotTyped, TypingRule::PassAll,
     Label{"OFF", "Off", "Close the calculator (Ctrl+Q)"}, Fixed(rows::kBlockSans)},
    // Keys without a control of their own: the window gives them shortcut keys.
    {"", Command{Op::Undo}, "UNDO", kNotTyped, TypingRule::Ignore,
     Label{"Undo", "Undo", "Undo (Ctrl+Z)"}, Fixed(rows::kSans)},
    {"", Command{Op::Redo}, "REDO", kNotTyped, TypingRule::Ignore,
     Label{"Redo", "Redo", "Redo (Ctrl+Shift+Z, Ctrl+Y)"}, Fixed(rows::kSans)},
    // The functions palette, in the order of its column; the palette adds to each description
    // where the key is and how the palette opens.
    rows::Palette("cmdPalette(0)", "AHSIN", 0, "Inverse hyperbolic sine of x"),
    rows::Palette("cmdPalette(1)", "AHCOS", 1,
                  "Inverse hyperbolic cosine of x, for x of 1 or more"),
    rows::Palette("cmdPalette(2)", "AHTAN", 2,
                  "Inverse hyperbolic tangent of x, for x between -1 and 1"),
    rows::Palette("cmdPalette(3)", "AND", 3, "Bitwise AND of y and x, whole numbers"),
    rows::Palette("cmdPalette(4)", "OR", 4, "Bitwise OR of y and x, whole numbers"),
    rows::Palette("cmdPalette(5)", "NAND", 5, "Bitwise NOT of y AND x, whole numbers"),
    rows::Palette("cmdPalette(6)", "NOR", 6, "Bitwise NOT of y OR x, whole numbers"),
    rows::Palette("cmdPalette(7)", "NOT", 7, "Bitwise NOT of x, a whole number: -x - 1"),
    rows::Palette("cmdPalette(8)", "XOR", 8, "Bitwise exclusive OR of y and x, whole numbers"),
    rows::Palette("cmdPalette(9)", "COMB", 9, "Combinations of x things taken from y"),
    rows::Palette("cmdPalette(10)", "PERM", 10, "Permutations of x things taken from y"),
    rows::Palette("cmdPalette(11)", "RAND", 11,
                  "A random number from 0 to below 1 into the entry line"),
    rows::Palette("cmdPalette(12)", "RDZ", 12, "Round x toward zero to a whole number"),
    rows::Palette("cmdPalette(13)", "FACT", 13,
                  "Factorial of x; of a fraction, the gamma function of x + 1", "!"),
});

// Whether the key has a control of its own, on the calculator or on the functions palette.
constexpr bool HasControl(const KeyRow& key) {
    return !key.objectName.empty();
}

// Whether the key is one of the functions palette's.
constexpr bool OnPalette(const KeyRow& key) {
    const auto* command = std::get_if<Command>(&key.action);
    return command != nullptr && command->op == Op::Palette;
}

// Whether the key has its control on the calculator's own key pad.
constexpr bool OnCalculatorPad(const KeyRow& key) {
    return HasControl(key) && !OnPalette(key);
}

// The row of the key whose control is named `objectName`; the table must have it.
constexpr const KeyRow& KeyNamed(std::string_view objectName) {
    return *std::find_if(kKeys.begin(), kKeys.end(),
                         [&](const KeyRow& row) { return row.objectName == objectName; });
}

// The row of the key that gives `command`, if a key does.
constexpr const KeyRow* KeyOf(Command command) {
    for (const KeyRow& row : kKeys) {
        if (const auto* given = std::get_if<Command>(&row.action); given && *given == command) {
            return &row;
        }
    }
    return nullptr;
}

namespace checks {

constexpr int RowsGiving(Command command) {
    return static_cast<int>(std::count_if(kKeys.begin(), kKeys.end(), [&](const KeyRow& row) {
        const auto* given = std::get_if<Command>(&row.action);
        return given != nullptr && *given == command;
    }));
}

// Keys 0 to keys - 1 of the command `op` have a row each, and no other key has one.
constexpr bool EveryKeyOfTheTableOnce(Op op, int keys) {
    for (int key = 0; key < keys; ++key) {
        if (RowsGiving(Command{op, key}) != 1) {
            return false;
        }
    }
    return keys ==
           static_cast<int>(std::count_if(kKeys.begin(), kKeys.end(), [&](const KeyRow& row) {
               const auto* given = std::get_if<Command>(&row.action);
               return given != nullptr && given->op == op;
           }));
}

// Every palette key shows its own function, and only a palette key shows one.
constexpr bool PaletteLabelsMatchTheirKeys() {
    return std::all_of(kKeys.begin(), kKeys.end(), [](const KeyRow& row) {
        const auto* labels = std::get_if<PaletteLabels>(&row.labels);
        return (labels != nullptr) == OnPalette(row) &&
               (labels == nullptr || std::get<Command>(row.action).index == labels->key);
    });
}

template <typename Field>
constexpr bool Distinct(Field field, decltype(field(kKeys[0])) none) {
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        for (std::size_t j = i + 1; j < kKeys.size(); ++j) {
            if (field(kKeys[i]) != none && field(kKeys[i]) == field(kKeys[j])) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace checks

static_assert(checks::EveryKeyOfTheTableOnce(Op::Function, kFunctionKeys),
              "each key of the function table has one row in the catalogue, and no other");
static_assert(checks::EveryKeyOfTheTableOnce(Op::Palette, kPaletteKeys),
              "each function of the palette table has one row in the catalogue, and no other");
static_assert(checks::PaletteLabelsMatchTheirKeys(),
              "each palette key is labelled by its own function of the palette table");
static_assert(checks::Distinct([](const KeyRow& row) { return row.objectName; }, ""),
              "every key has a control name of its own");
static_assert(checks::Distinct([](const KeyRow& row) { return row.token; }, ""),
              "every token names one key");
static_assert(checks::Distinct([](const KeyRow& row) { return row.alias; }, "") &&
                  std::none_of(kKeys.begin(), kKeys.end(),
                               [](const KeyRow& row) {
                                   return !row.alias.empty() &&
                                          std::any_of(kKeys.begin(), kKeys.end(),
                                                      [&](const KeyRow& other) {
                                                          return other.token == row.alias;
                                                      });
                               }),
              "every alias names one key, and no key's token is an alias");
static_assert(checks::Distinct([](const KeyRow& row) { return row.typed; }, kNotTyped),
              "every typed character presses one key");

}  // namespace zentavo::catalogue
