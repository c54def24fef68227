#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace zentavo {

// The text lines of the display. Text set into a line is cut to the line's capacity.
class DisplayModel {
  public:
    static constexpr std::size_t kVisibleLevels = 7;
    static constexpr std::size_t kStackLines = kVisibleLevels + 2;  // entry, levels, spare
    static constexpr std::size_t kSpareLine = kVisibleLevels + 1;
    static constexpr std::size_t kTopLines = 2;  // status, clock
    static constexpr std::size_t kStatusLine = 0;
    static constexpr std::size_t kClockLine = 1;
    static constexpr std::size_t kEntryCapacity = 100;
    // Levels 1 to 6; the top visible level has no limit of its own.
    static constexpr std::size_t kLevelCapacity = 35;

    const std::string& stack(std::size_t line) const { return stack_.at(line); }
    void setStack(std::size_t line, std::string_view text);
    // Level lines from..6 move one line up the display, to from + 1..7; the text of level 7
    // goes, and line `from` is left for the caller to write.
    void openLevelLine(std::size_t from);
    // Level lines from + 1..7 move one line down, to from..6; line 7 is left for the caller.
    void closeLevelLine(std::size_t from);
    const std::string& top(std::size_t line) const { return top_.at(line); }
    void setTop(std::size_t line, std::string_view text) { top_.at(line) = text; }

    // The most characters a stack line keeps, std::string::npos for no limit.
    static constexpr std::size_t capacity(std::size_t stackLine) {
        if (stackLine == 0) {
            return kEntryCapacity;
        }
        return stackLine < kVisibleLevels ? kLevelCapacity : std::string::npos;
    }

  private:
    std::array<std::string, kStackLines> stack_;
    std::array<std::string, kTopLines> top_;
};

}  // namespace zentavo
