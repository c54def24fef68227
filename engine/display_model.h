#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace zentavo {

struct FontSpec {
    std::string face;  // "MS Sans Serif" or "Symbol"; the front end picks a real face
    double points = 8.25;
    bool bold = false;
    bool operator==(const FontSpec&) const = default;
};

// How a key looks: what it reads, what a screen reader says, and its font.
struct KeyFace {
    std::string caption;  // UTF-8
    std::string accessibleName;
    FontSpec font;
    bool operator==(const KeyFace&) const = default;
};

// The keys whose face changes while the calculator runs.
enum class LabelledKey : std::size_t {
    Function0,
    Function1,
    Function2,
    Function3,
    Function4,
    Function5,
    Drop,
    AngleMode,
};
inline constexpr std::size_t kLabelledKeyCount = 8;

// The text lines of the display and the faces of the labelled keys. Text set into a line
// is cut to the line's capacity.
class DisplayModel {
  public:
    static constexpr std::size_t kStackLines = 9;  // entry, levels 1 to 7, spare
    static constexpr std::size_t kTopLines = 2;    // status, clock
    static constexpr std::size_t kEntryCapacity = 100;
    static constexpr std::size_t kLevelCapacity = 35;

    DisplayModel();

    const std::string& stack(std::size_t line) const { return stack_.at(line); }
    void setStack(std::size_t line, std::string_view text);
    const std::string& top(std::size_t line) const { return top_.at(line); }
    void setTop(std::size_t line, std::string_view text) { top_.at(line) = text; }

    const KeyFace& face(LabelledKey key) const { return faces_[static_cast<std::size_t>(key)]; }
    KeyFace& face(LabelledKey key) { return faces_[static_cast<std::size_t>(key)]; }

    static std::size_t capacity(std::size_t stackLine);

  private:
    std::array<std::string, kStackLines> stack_;
    std::array<std::string, kTopLines> top_;
    std::array<KeyFace, kLabelledKeyCount> faces_;
};

}  // namespace zentavo
