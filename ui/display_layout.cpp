/*
 * Lays out the calculator's display as constant tables, in twips: the text lines, the level
 * labels, the frame's strokes and the order in which Tab visits the controls. The lines and labels
 * come partly from small constexpr functions that turn a level or index into a place. The tab
 * order is written as names, which are resolved while compiling into pointers to rows of the key
 * catalogue or of the line table, and a static_assert then checks the result against both. Callers
 * get read-only spans over these tables, which have static storage, so the spans and the pointers
 * in them stay valid for the whole run.
 */
#include "display_layout.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "display_model.h"

namespace zentavo::ui {
namespace {

constexpr int kLevelLength = DisplayModel::kLevelCapacity;
constexpr int kEntryLength = DisplayModel::kEntryCapacity;

// The position in the array is the number in the name: 0 is the entry line, 1 to 7 are the levels
// and 8 is the spare line. Level() relies on this when it takes its name by level number.
constexpr std::array<std::string_view, DisplayModel::kStackLines> kStackNames{
    "txtStack(0)", "txtStack(1)", "txtStack(2)", "txtStack(3)", "txtStack(4)",
    "txtStack(5)", "txtStack(6)", "txtStack(7)", "txtStack(8)"};
constexpr std::array<std::string_view, DisplayModel::kTopLines> kTopNames{"txtTop(0)", "txtTop(1)"};
constexpr std::array<std::string_view, DisplayModel::kVisibleLevels> kLabelNames{
    "Label1(0)", "Label1(1)", "Label1(2)", "Label1(3)", "Label1(4)", "Label1(5)", "Label1(6)"};

// Level n's line; level 1 is at the bottom and the levels are 240 twips apart. The top
// level, which shares its place with the clock line, has neither a length limit nor the
// arrow pointer of the others.
constexpr DisplayLineSpec Level(int n, std::string_view accessibleName) {
    const bool belowTop = n < static_cast<int>(DisplayModel::kVisibleLevels);
    // The top edge falls as n grows: level 1 gives 1800 and level 7 gives 1800 - 240 * 6 = 360,
    // the same top as the "Clock" row below. A length of 0 stands for no limit.
    return {kStackNames[static_cast<std::size_t>(n)],
            LineArray::Stack,
            n,
            {720, 1800 - 240 * (n - 1), 3015, 225},
            belowTop ? kLevelLength : 0,
            belowTop,
            TypingRule::PassAll,
            true,
            accessibleName};
}

// Every row here must also be named once in kTabOrderNames, or EveryControlOnce() stops the build.
constexpr std::array kLines{
    DisplayLineSpec{kTopNames[0],
                    LineArray::Top,
                    0,
                    {120, 120, 3615, 255},
                    0,
                    true,
                    TypingRule::Ignore,
                    false,
                    "Status line"},
    DisplayLineSpec{kStackNames[8],
                    LineArray::Stack,
                    8,
                    {720, 120, 3015, 225},
                    0,
                    false,
                    TypingRule::PassAll,
                    false,
                    "Spare line"},
    DisplayLineSpec{kTopNames[1],
                    LineArray::Top,
                    1,
                    {120, 360, 3615, 225},
                    0,
                    true,
                    TypingRule::Ignore,
                    false,
                    "Clock"},
    Level(7, "Level 7"),
    Level(6, "Level 6"),
    Level(5, "Level 5"),
    Level(4, "Level 4"),
    Level(3, "Level 3"),
    Level(2, "Level 2"),
    Level(1, "Level 1"),
    DisplayLineSpec{kStackNames[0],
                    LineArray::Stack,
                    0,
                    {120, 2040, 3615, 225},
                    kEntryLength,
                    false,
                    TypingRule::PassAll,
                    true,
                    "Entry line"},
};

// The index counts from 0, so it is one less than the level: index 6 has the caption "7:" and the
// top 1800 - 240 * 6 = 360, level with Level(7).
constexpr LevelLabelSpec Label(int index, std::string_view caption) {
    return {kLabelNames[static_cast<std::size_t>(index)],
            index,
            caption,
            {120, 1800 - 240 * index, 615, 225}};
}

constexpr std::array kLabels{
    Label(6, "7:"), Label(5, "6:"), Label(4, "5:"), Label(3, "4:"),
    Label(2, "3:"), Label(1, "2:"), Label(0, "1:"),
};

// The two points are in no fixed order: "Line2(2)" runs from right to left and "Line2(0)" from the
// bottom up, so the first point can't be taken as the top left corner.
constexpr std::array kFrameLines{
    FrameLineSpec{"Line2(2)", {3775, 90}, {75, 90}, LineColour::Black},
    FrameLineSpec{"Line2(0)", {75, 2315}, {75, 75}, LineColour::Black},
    FrameLineSpec{"Line2(1)", {3780, 2315}, {3780, 75}, LineColour::Black},
    FrameLineSpec{"Line1", {75, 2310}, {3775, 2310}, LineColour::Black},
    FrameLineSpec{"Line5", {75, 2400}, {3780, 2400}, LineColour::PlatformDefault},
    FrameLineSpec{"Line6", {75, 2400}, {75, 5640}, LineColour::PlatformDefault},
    FrameLineSpec{"Line7", {3780, 2400}, {3780, 5640}, LineColour::PlatformDefault},
    FrameLineSpec{"Line8", {75, 5640}, {3780, 5640}, LineColour::PlatformDefault},
};

// The design's tab order, without the level labels, which take no focus.
constexpr auto kTabOrderNames = std::to_array<std::string_view>({
    "cmdKeyEnter",      "txtStack(0)",      "txtTop(1)",        "txtTop(0)",
    "txtStack(7)",      "txtStack(6)",      "txtStack(5)",      "txtStack(4)",
    "txtStack(2)",      "txtStack(1)",      "txtStack(3)",      "cmdFunction(2)",
    "cmdKeyDigit(0)",   "cmdKeyDigit(1)",   "cmdKeyDigit(2)",   "cmdKeyDigit(3)",
    "cmdKeyDigit(4)",   "cmdKeyDigit(5)",   "cmdKeyDigit(6)",   "cmdKeyDigit(7)",
    "cmdKeyDigit(8)",   "cmdKeyDigit(9)",   "cmdKeyDecimal",    "cmdKeyPi",
    "cmdArithmetic(0)", "cmdArithmetic(1)", "cmdArithmetic(2)", "cmdArithmetic(3)",
    "cmdFunction(0)",   "cmdFunction(1)",   "cmdFunction(3)",   "cmdFunction(4)",
    "cmdFunction(5)",   "cmdKeyMinus",      "cmdKeySciNt(13)",  "cmdKeySwap",
    "cmdKeyDrop",       "cmdShift(1)",      "cmdShift(2)",      "cmdExit",
    "cmdFunc(0)",       "cmdFunc(1)",       "cmdFunc(2)",       "cmdFunc(3)",
    "cmdFunc(4)",       "txtStack(8)",
});

// The row of the key or the line that bears the name. A name of neither is no constant, and
// the tab order below does not compile.
constexpr TabStop StopNamed(std::string_view name) {
    // Taken by reference, since the address of the row itself is returned; a copy would be gone
    // after the loop.
    for (const catalogue::KeyRow& key : catalogue::kKeys) {
        if (catalogue::OnCalculatorPad(key) && key.objectName == name) {
            return &key;
        }
    }
    for (const DisplayLineSpec& line : kLines) {
        if (line.name == name) {
            return &line;
        }
    }
    throw std::invalid_argument("the tab order names no key of the pad and no display line");
}

// Being constexpr, the table is filled while compiling, so a name that StopNamed() can't find
// fails the build instead of throwing at run time.
constexpr auto kTabOrder = [] {
    std::array<TabStop, kTabOrderNames.size()> stops{};
    std::transform(kTabOrderNames.begin(), kTabOrderNames.end(), stops.begin(), StopNamed);
    return stops;
}();

// A control left out would take the focus wherever its making put it in the chain.
constexpr bool EveryControlOnce() {
    const auto padKeys =
        std::count_if(catalogue::kKeys.begin(), catalogue::kKeys.end(), catalogue::OnCalculatorPad);
    for (auto stop = kTabOrder.begin(); stop != kTabOrder.end(); ++stop) {
        // Looks only at the stops before this one. Finding none returns `stop` itself, so any
        // other result is a duplicate.
        if (std::find(kTabOrder.begin(), stop, *stop) != stop) {
            return false;
        }
    }
    // StopNamed() yields only pad keys and display lines, so with no duplicates an equal count
    // means that none is left out. The 46 names less the 11 lines leave 35, which must be the
    // number of keys on the pad.
    return kTabOrder.size() == static_cast<std::size_t>(padKeys) + kLines.size();
}
static_assert(EveryControlOnce(), "the tab order holds every key of the pad and every line once");

}  // namespace

std::span<const DisplayLineSpec> DisplayLines() {
    return kLines;
}
std::span<const LevelLabelSpec> LevelLabels() {
    return kLabels;
}
std::span<const FrameLineSpec> FrameLines() {
    return kFrameLines;
}
// A stop that is a line points at the very row that DisplayLines() hands out, so the two can be
// matched by address.
std::span<const TabStop> TabOrder() {
    return kTabOrder;
}

QString ControlName(const DisplayLineSpec& line) {
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(line.name.data(), qsizetype(line.name.size()));
}

QString ControlName(const LevelLabelSpec& label) {
    return QString::fromUtf8(label.name.data(), qsizetype(label.name.size()));
}

}  // namespace zentavo::ui
