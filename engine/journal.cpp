#include "journal.h"

#include <utility>

namespace zentavo {

namespace {

// A slot keeps a list of changes this long for the next step; a longer one goes back.
constexpr std::size_t kKeptChanges = 16;

// What a step holds: its slot, its entry text and the elements its changes keep.
std::size_t BytesOf(const Step& step) {
    std::size_t bytes =
        sizeof(Step) + step.changes.capacity() * sizeof(StackChange) + step.otherEntry.capacity();
    for (const StackChange& change : step.changes) {
        if (const auto* moved = std::get_if<stack_change::MoveUp>(&change)) {
            bytes += moved->moved.dropped.capacity() * sizeof(double);
        } else if (const auto* replaced = std::get_if<stack_change::Replace>(&change)) {
            bytes += (replaced->before.capacity() + replaced->after.capacity()) * sizeof(double);
        }
    }
    return bytes;
}

// A step's slot gives back the elements its changes kept and a long list of changes; a
// short list it keeps for the next step.
void Empty(Step& step) {
    if (step.changes.capacity() > kKeptChanges) {
        std::vector<StackChange>().swap(step.changes);
    } else {
        step.changes.clear();
    }
}

}  // namespace

Journal::Journal(std::size_t mostSteps, std::size_t mostBytes)
    : mostSteps_(mostSteps), mostBytes_(mostBytes) {}

// The ring is made with the first step: a start that is only looked at does without it.
void Journal::makeRing() {
    if (ring_.empty()) {
        ring_.resize(mostSteps_);
        slotBytes_.assign(mostSteps_, 0);
    }
}

void Journal::recount(std::size_t at) {
    bytes_ -= slotBytes_[at];
    slotBytes_[at] = BytesOf(ring_[at]);
    bytes_ += slotBytes_[at];
}

void Journal::release(std::size_t index) {
    const std::size_t at = ringIndex(index);
    Empty(ring_[at]);
    recount(at);
}

void Journal::dropOldest() {
    release(0);
    forgetOldest();
}

// The oldest step's slot is left as it is, to be emptied or written over.
void Journal::forgetOldest() {
    first_ = ringIndex(1);
    --size_;
    --done_;
    droppedAny_ = true;
}

void Journal::record(const std::string& entryBefore, Modes before, Modes after, Stack& stack,
                     const StepMark& mark) {
    // What was taken back can no longer be made again.
    for (std::size_t index = done_; index < size_; ++index) {
        release(index);
    }
    size_ = done_;
    makeRing();
    // With the ring full, the oldest step's slot is the one written next.
    if (size_ == ring_.size()) {
        forgetOldest();
    }
    const std::size_t at = ringIndex(size_);
    Step& step = ring_[at];
    step.otherEntry = entryBefore;
    step.before = before;
    step.after = after;
    step.mark = mark;
    step.serial = ++serials_;
    // The slot's old changes go to the stack, which empties the list and fills it next.
    stack.handChanges(step.changes);
    recount(at);
    ++size_;
    ++done_;
    while (bytes_ > mostBytes_ && done_ > 1) {
        dropOldest();
    }
}

bool Journal::recordFirst(Step step) {
    makeRing();
    if (droppedAny_ || size_ == ring_.size()) {
        return false;
    }
    first_ = (first_ == 0 ? ring_.size() : first_) - 1;
    ring_[first_] = std::move(step);
    ring_[first_].serial = ++serials_;
    recount(first_);
    ++size_;
    ++done_;
    return true;
}

Step* Journal::takeBack() {
    if (done_ == 0) {
        return nullptr;
    }
    --done_;
    return &slot(done_);
}

Step* Journal::makeAgain() {
    if (done_ == size_) {
        return nullptr;
    }
    ++done_;
    return &slot(done_ - 1);
}

}  // namespace zentavo
