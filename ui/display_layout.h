#pragma once

#include <span>
#include <string_view>
#include <variant>

#include "key_layout.h"
#include "twips.h"

namespace zentavo::ui {

// The two arrays of display lines.
enum class LineArray { Stack, Top };  // txtStack and txtTop

struct DisplayLineSpec {
    std::string_view name;  // "txtStack(1)"
    LineArray array;
    int index;
    TwipsRect place;
    int maxLength;  // 0: no limit of its own
    bool arrowPointer;
    TypingRule typing;
    bool editMenu;  // the right button pops up the edit menu
    std::string_view accessibleName;
};

struct LevelLabelSpec {
    std::string_view name;  // "Label1(0)"
    int index;              // Label1(index) names level index + 1
    std::string_view caption;
    TwipsRect place;
};

enum class LineColour { Black, PlatformDefault };

struct FrameLineSpec {
    std::string_view control;
    TwipsPoint from;
    TwipsPoint to;
    LineColour colour;
};

inline constexpr int kFrameLinePixels = 4;

// The window's client area.
inline constexpr int kClientWidthTwips = 3870;
inline constexpr int kClientHeightTwips = 5730;

// Where the window stands before it restores its placement.
inline constexpr TwipsPoint kDesignPosition{5775, 2700};

std::span<const DisplayLineSpec> DisplayLines();
std::span<const LevelLabelSpec> LevelLabels();
std::span<const FrameLineSpec> FrameLines();

// A control that takes the focus: a key of the pad or a display line, by its row.
using TabStop = std::variant<const catalogue::KeyRow*, const DisplayLineSpec*>;

// Every key of the pad and every display line, in the order the keyboard focus moves through
// them.
std::span<const TabStop> TabOrder();

QString ControlName(const DisplayLineSpec& line);
QString ControlName(const LevelLabelSpec& label);

}  // namespace zentavo::ui
