/*
 * Indexed access looks through two parts as if they were one array, and the moves first shift the
 * boundary to the stack's count, so that the values below it stay put. moveUp and moveDown return
 * what they destroy, and the matching undo rebuilds the old array from that. An undo expects the
 * array as its move left it, so moves are taken back in reverse order.
 */
#include "value_array.h"

#include <algorithm>

#include "engine_error.h"

namespace zentavo {

void ValueArray::throwOutOfRange() {
    throw EngineError(ErrorKind::IndexOutOfRange);
}

double& ValueArray::element(std::size_t n) {
    if (n < 1 || n > size()) {
        throwOutOfRange();
    }
    // With two elements in upper_ and lower_ = {9, 8, 7}, element 3 is lower_[3 - 1] = 7 and
    // element 5 is lower_[3 - 3] = 9.
    return n <= upper_.size() ? upper_[n - 1] : lower_[lower_.size() - (n - upper_.size())];
}

void ValueArray::set(std::size_t n, double value) {
    element(n) = value;
}

void ValueArray::placeBoundary(std::size_t boundary) {
    // Without this clamp the second loop would take from an empty lower_.
    boundary = std::min(boundary, size());
    while (upper_.size() > boundary) {
        lower_.push_back(upper_.back());
        upper_.pop_back();
    }
    while (upper_.size() < boundary) {
        upper_.push_back(lower_.back());
        lower_.pop_back();
    }
}

// On 5, 6, 7, 8, 9, moveUp(2) leaves 5, 5, 6, 8, with 7 in overwritten and 9 in dropped.
ValueArray::MovedUp ValueArray::moveUp(std::size_t count) {
    MovedUp moved{count, size(), 0.0, {}};
    const double kept = size() >= count + 2 ? at(count + 2) : 0.0;
    placeBoundary(count);
    if (!lower_.empty()) {
        moved.overwritten = lower_.back();
    }
    if (lower_.size() > 2) {
        moved.dropped.assign(lower_.begin(), lower_.end() - 2);
    }
    upper_.push_front(upper_.empty() ? 0.0 : upper_.front());
    upper_.resize(count + 1, 0.0);
    lower_.assign(1, kept);
    return moved;
}

void ValueArray::undoMoveUp(const MovedUp& moved) {
    placeBoundary(moved.count + 1);
    const double kept = lower_.empty() ? 0.0 : lower_.back();
    upper_.pop_front();
    // lower_ is refilled deepest first: dropped, then kept, then overwritten, which was next to
    // the boundary.
    lower_ = moved.dropped;
    if (moved.oldSize >= moved.count + 2) {
        lower_.push_back(kept);
    }
    if (moved.oldSize >= moved.count + 1) {
        lower_.push_back(moved.overwritten);
    }
    // Only an array that had fewer elements than the stack needs is longer now: before the
    // first push, it had none.
    placeBoundary(moved.oldSize);
    if (size() > moved.oldSize) {
        lower_.clear();
    }
}

std::optional<double> ValueArray::moveDown(std::size_t level, std::size_t count) {
    if (level < 1 || level >= count || count > size()) {
        return std::nullopt;
    }
    placeBoundary(count);
    const double removed = upper_[level - 1];
    const double top = upper_.back();
    upper_.erase(upper_.begin() + static_cast<std::ptrdiff_t>(level - 1));
    // Dropping level 1 of 5, 6, 7 gives 6, 7, 7: repeating the deepest value keeps the size.
    upper_.push_back(top);
    return removed;
}

// Valid only after a moveDown that returned a value, since it removes the repeated value without
// checking for one.
void ValueArray::undoMoveDown(std::size_t level, std::size_t count, double removed) {
    placeBoundary(count);
    upper_.pop_back();
    upper_.insert(upper_.begin() + static_cast<std::ptrdiff_t>(level - 1), removed);
}

std::vector<double> ValueArray::elements() const {
    std::vector<double> all(upper_.begin(), upper_.end());
    all.insert(all.end(), lower_.rbegin(), lower_.rend());
    return all;
}

void ValueArray::assign(const std::vector<double>& elements) {
    upper_.clear();
    lower_.assign(elements.rbegin(), elements.rend());
}

}  // namespace zentavo
