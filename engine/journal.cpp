#include "journal.h"

#include <utility>

namespace zentavo {

namespace {

// A slot keeps a list of changes this long for the next step; a longer one goes back.
constexpr std::size_t kKeptChanges = 16;

}  // namespace

Journal::Journal(std::size_t mostSteps, std::size_t mostBytes)
    : ring_(mostSteps), slotBytes_(mostSteps, 0), mostBytes_(mostBytes) {}

// What a step holds: its slot, its entry texts and the elements its changes keep.
std::size_t Journal::BytesOf(const Step& step) {
    std::size_t bytes = sizeof(Step) + step.changes.capacity() * sizeof(StackChange) +
                        step.before.entry.capacity() + step.after.entry.capacity();
    for (const StackChange& change : step.changes) {
        if (const auto* moved = std::get_if<stack_change::MoveUp>(&change)) {
            bytes += moved->moved.dropped.capacity() * sizeof(double);
        } else if (const auto* replaced = std::get_if<stack_change::Replace>(&change)) {
            bytes += (replaced->before.capacity() + replaced->after.capacity()) * sizeof(double);
        }
    }
    return bytes;
}

// A slot no step uses any more gives back the elements its changes kept and a long list of
// changes; a short list it keeps for the next step.
void Journal::release(std::size_t index) {
    const std::size_t at = (first_ + index) % ring_.size();
    Step& step = ring_[at];
    if (step.changes.capacity() > kKeptChanges) {
        std::vector<StackChange>().swap(step.changes);
    }
    for (StackChange& change : step.changes) {
        change = stack_change::Count{};
    }
    bytes_ -= slotBytes_[at];
    slotBytes_[at] = BytesOf(step);
    bytes_ += slotBytes_[at];
}

void Journal::dropOldest() {
    release(0);
    first_ = (first_ + 1) % ring_.size();
    --size_;
    --done_;
    droppedAny_ = true;
}

void Journal::record(const Registers& before, const Registers& after, Stack& stack) {
    // What was taken back can no longer be made again.
    for (std::size_t index = done_; index < size_; ++index) {
        release(index);
    }
    size_ = done_;
    if (size_ == ring_.size()) {
        dropOldest();
    }
    const std::size_t at = (first_ + size_) % ring_.size();
    Step& step = ring_[at];
    step.before = before;
    step.after = after;
    stack.handChanges(step.changes);
    bytes_ -= slotBytes_[at];
    slotBytes_[at] = BytesOf(step);
    bytes_ += slotBytes_[at];
    ++size_;
    ++done_;
    while (bytes_ > mostBytes_ && done_ > 1) {
        dropOldest();
    }
}

bool Journal::recordFirst(Step step) {
    if (droppedAny_ || size_ == ring_.size()) {
        return false;
    }
    first_ = (first_ + ring_.size() - 1) % ring_.size();
    ring_[first_] = std::move(step);
    bytes_ -= slotBytes_[first_];
    slotBytes_[first_] = BytesOf(ring_[first_]);
    bytes_ += slotBytes_[first_];
    ++size_;
    ++done_;
    return true;
}

const Step* Journal::takeBack() {
    if (done_ == 0) {
        return nullptr;
    }
    --done_;
    return &slot(done_);
}

const Step* Journal::makeAgain() {
    if (done_ == size_) {
        return nullptr;
    }
    ++done_;
    return &slot(done_ - 1);
}

}  // namespace zentavo
