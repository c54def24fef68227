/*
 * Carries out the stack's operations on the value array, the count and the level lines, and
 * records each change to the first two. Adding a level opens a slot, then sets the value, the
 * count and the line; removing one moves the array down before the count falls. undo and redo
 * apply a recorded change without recording it again and leave the lines to showLevels.
 */
#include "stack.h"

#include <bit>
#include <cstdint>
#include <utility>

#include "engine_error.h"
#include "overloaded.h"

namespace zentavo {
namespace {

constexpr std::size_t kShown = DisplayModel::kVisibleLevels;

}  // namespace

void Stack::showLevel(std::size_t level, double value) {
    display_.setStack(level, formatted_.format(value));
}

void Stack::showTopLine() {
    if (holds(kShown)) {
        showLevel(kShown, values_.at(kShown));
    } else {
        display_.setStack(kShown, "");
    }
}

void Stack::showLevels() {
    for (std::size_t level = 1; level <= kShown; ++level) {
        if (holds(level)) {
            showLevel(level, values_.at(level));
        } else {
            display_.setStack(level, "");
        }
    }
}

void Stack::openSlot() {
    // At 32766 the count + 2 would be 32768, one more than 16 bits hold. The test precedes any
    // change, so a throw leaves the stack as it was.
    if (count_ >= kMostValues) {
        throw EngineError(ErrorKind::Overflow);  // the new size no longer fits in 16 bits
    }
    record(stack_change::MoveUp{values_.moveUp(static_cast<std::size_t>(count_))});
}

// A write that changes nothing is no change: a failed key's level 1 taking back the value
// it already holds changes nothing the user could take back.
void Stack::setValue(std::size_t element, double value) {
    const double before = values_.at(element);
    values_.set(element, value);
    // Compares bits because 0 and -0 are equal as numbers, yet undo must bring back the right one.
    if (std::bit_cast<std::uint64_t>(before) != std::bit_cast<std::uint64_t>(value)) {
        record(stack_change::Value{element, before, value});
    }
}

void Stack::setCount(std::int16_t count) {
    if (count != count_) {
        record(stack_change::Count{count_, count});
        count_ = count;
    }
}

void Stack::push(double value) {
    openSlot();
    setValue(1, value);
    setCount(static_cast<std::int16_t>(count_ + 1));
    display_.openLevelLine(1);
    showLevel(1, value);
}

void Stack::duplicate() {
    openSlot();
    setCount(static_cast<std::int16_t>(count_ + 1));
    display_.openLevelLine(1);
    display_.setStack(1, display_.stack(2));
}

// Needs a level 1. The move up leaves the old top in elements 1 and 2, so overwriting element 2
// keeps level 1 intact.
void Stack::pushBeneath(double value) {
    openSlot();
    setValue(2, value);
    setCount(static_cast<std::int16_t>(count_ + 1));
    display_.openLevelLine(2);
    showLevel(2, value);
}

void Stack::replaceTop(double value) {
    setValue(1, value);
    showLevel(1, value);
}

// Needs two levels. Levels 5, 3, 8 combined to 15 become 15, 3, 8 and then, with element 2 closed
// over, 15, 8.
void Stack::combineTop(double value) {
    setValue(1, value);
    // The move needs the count from before the decrement, and so does its record.
    const auto count = static_cast<std::size_t>(count_);
    if (const auto removed = values_.moveDown(2, count)) {
        record(stack_change::MoveDown{2, count, *removed});
    }
    setCount(static_cast<std::int16_t>(count_ - 1));
    showLevel(1, value);
    display_.closeLevelLine(2);
    showTopLine();
}

// Needs at least one level, since the count is lowered without a test.
void Stack::drop() {
    const auto count = static_cast<std::size_t>(count_);
    if (const auto removed = values_.moveDown(1, count)) {
        record(stack_change::MoveDown{1, count, *removed});
    }
    setCount(static_cast<std::int16_t>(count_ - 1));
    display_.closeLevelLine(1);
    showTopLine();
}

void Stack::swapTop(double formerTop) {
    const double second = values_.at(2);
    setValue(1, second);
    setValue(2, formerTop);
    display_.setStack(1, display_.stack(2));
    showLevel(2, formerTop);
}

void Stack::clear() {
    stack_change::Replace change{values_.elements(), {0.0}};
    // Assigned before the record is moved away, which would leave change.after without its
    // elements. One Replace holds both arrays, so a single undo step restores the values.
    values_.assign(change.after);
    record(std::move(change));
    setCount(0);
    showLevels();
}

void Stack::revertTo(std::size_t kept) {
    if (changes_.size() == kept) {
        return;
    }
    // Latest first, because each undo expects the array as its change left it. The entry is popped
    // after undo, which still reads it by reference.
    while (changes_.size() > kept) {
        undo(changes_.back());
        changes_.pop_back();
    }
    showLevels();
}

// Writes values_ and count_ directly: going through setValue or setCount would add new records to
// the list that revertTo is emptying.
void Stack::undo(const StackChange& change) {
    std::visit(Overloaded{
                   [this](const stack_change::Value& c) { values_.set(c.element, c.before); },
                   [this](const stack_change::Count& c) { count_ = c.before; },
                   [this](const stack_change::MoveUp& c) { values_.undoMoveUp(c.moved); },
                   [this](const stack_change::MoveDown& c) {
                       values_.undoMoveDown(c.level, c.count, c.removed);
                   },
                   [this](const stack_change::Replace& c) { values_.assign(c.before); },
               },
               change);
}

// Repeats the moves with the recorded counts, not the current count_, and ignores what they
// return, since the change already holds it.
void Stack::redo(const StackChange& change) {
    std::visit(Overloaded{
                   [this](const stack_change::Value& c) { values_.set(c.element, c.after); },
                   [this](const stack_change::Count& c) { count_ = c.after; },
                   [this](const stack_change::MoveUp& c) { values_.moveUp(c.moved.count); },
                   [this](const stack_change::MoveDown& c) { values_.moveDown(c.level, c.count); },
                   [this](const stack_change::Replace& c) { values_.assign(c.after); },
               },
               change);
}

}  // namespace zentavo
