#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "display_model.h"
#include "format_memo.h"
#include "value_array.h"

namespace zentavo {

// One change to the stack, as it was made: enough to take it back and to make it again.
namespace stack_change {
struct Value {
    std::size_t element;
    double before;
    double after;
};
struct Count {
    std::int16_t before;
    std::int16_t after;
};
struct MoveUp {
    ValueArray::MovedUp moved;
};
struct MoveDown {
    std::size_t level;
    std::size_t count;
    double removed;
};
// The whole array at once: every element, element 1 first.
struct Replace {
    std::vector<double> before;
    std::vector<double> after;
};
}  // namespace stack_change

using StackChange = std::variant<stack_change::Value, stack_change::Count, stack_change::MoveUp,
                                 stack_change::MoveDown, stack_change::Replace>;

// The value stack: how many values it holds (a 16-bit count, as the design has it), the
// array of values (ValueArray, with its spare elements above the count) and the display's
// level lines. This is the one place that writes a level: each operation below writes the
// count, the values and the lines together, and records what it changed of the first two.
//
// Level line n (1 to 7) shows a text exactly while n <= count(): the display text of its
// value (FormatValue). Whether a level is there is told by its line, which is the same as
// by the count.
//
// Which of the two a key reads is the key's own, and stays as it always was:
// - the value: the arithmetic keys' stack form (levels 1 and 2) and the left operand of their
//   entry form (level 1), SWP's level 2, ENTER's duplicate and +/- of level 1;
// - the number read back from the text, which keeps only the 15 digits shown: every operand
//   of a function key, SWP's level 1, +/- of level 1 (only to refuse a text that cannot be
//   read back) and level 1 taking back what its line shows after a failure.
class Stack {
  public:
    // The stack writes its level lines into `display`, which must outlive it.
    explicit Stack(DisplayModel& display) : display_(display) {}

    // Opening a slot computes the count + 2 in 16 bits, so the stack holds at most this many.
    static constexpr std::int16_t kMostValues = 32766;

    std::int16_t count() const { return count_; }
    // Whether level n is on the stack: its line shows a value.
    bool holds(std::size_t level) const {
        return level >= 1 && level <= static_cast<std::size_t>(count_);
    }
    // Element n of the value array, 1-based; throws EngineError(IndexOutOfRange) beyond it.
    double value(std::size_t n) const { return values_.at(n); }
    // The text of level line n, 1 to 7: "" when the level is not on the stack.
    const std::string& text(std::size_t level) const { return display_.stack(level); }
    std::vector<double> elements() const { return values_.elements(); }
    // Level 1's value, nothing for an empty stack.
    std::optional<double> top() const {
        return count_ > 0 ? std::optional(values_.first()) : std::nullopt;
    }

    // A new level 1 holding value; the others one deeper. Throws EngineError(Overflow),
    // changing nothing, when the stack is full; so do duplicate and pushBeneath.
    void push(double value);
    // A new level 1 that copies level 1 with all its digits.
    void duplicate();
    // A new level 2 holding value, beneath level 1.
    void pushBeneath(double value);
    // Level 1 holds value.
    void replaceTop(double value);
    // Levels 1 and 2 become one level 1 holding value; the deeper ones move up.
    void combineTop(double value);
    // Level 1 goes; the deeper ones move up.
    void drop();
    // Level 1 takes level 2's value, and level 2 holds `formerTop`.
    void swapTop(double formerTop);
    // No level, and the array a single element holding 0.
    void clear();

    // The changes made since they were last handed over, in order.
    const std::vector<StackChange>& changes() const { return changes_; }
    // Puts the changes made into `list`, whose own are dropped (its memory kept for the next).
    void handChanges(std::vector<StackChange>& list) {
        list.swap(changes_);
        changes_.clear();
    }
    // Takes back the changes made after the first `kept` of changes(), latest first.
    void revertTo(std::size_t kept);
    // Takes back one change, or makes it again: the change must be the latest made (undo) or
    // the next to make again (redo). The level lines follow once showLevels() is called.
    void undo(const StackChange& change);
    void redo(const StackChange& change);
    // Writes every level line anew from the count and the values.
    void showLevels();

  private:
    void openSlot();
    void setValue(std::size_t element, double value);
    void setCount(std::int16_t count);
    // Built in its place in the list: a change passed as a StackChange would be moved and
    // destroyed once more on every key.
    template <typename Change>
    void record(Change change) {
        changes_.emplace_back(std::in_place_type<Change>, std::move(change));
    }
    void showLevel(std::size_t level, double value);
    // Level line 7 after the levels moved down: the value that came into view, if any.
    void showTopLine();

    DisplayModel& display_;
    ValueArray values_;
    std::int16_t count_ = 0;
    std::vector<StackChange> changes_;
    FormatMemo formatted_;
};

}  // namespace zentavo
