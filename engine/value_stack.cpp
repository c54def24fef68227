/*
 * Holds values under 1-based numbers in two parts that meet at a movable boundary, with the
 * shallowest value of lower_ at its back. Both moves place the boundary at the caller's count
 * before they change upper_. They keep no record of what they overwrite.
 */
#include "value_stack.h"

#include <algorithm>

#include "engine_error.h"

namespace zentavo {

double ValueStack::at(std::size_t n) const {
    if (n < 1 || n > size()) {
        throw EngineError(ErrorKind::IndexOutOfRange);
    }
    return n <= upper_.size() ? upper_[n - 1] : lower_[lower_.size() - (n - upper_.size())];
}

double& ValueStack::element(std::size_t n) {
    if (n < 1 || n > size()) {
        throw EngineError(ErrorKind::IndexOutOfRange);
    }
    return n <= upper_.size() ? upper_[n - 1] : lower_[lower_.size() - (n - upper_.size())];
}

void ValueStack::set(std::size_t n, double value) {
    element(n) = value;
}

void ValueStack::placeBoundary(std::size_t boundary) {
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

void ValueStack::moveUp(std::size_t count) {
    // Read first, because lower_ is replaced below. For moveUp(1) on 4, 3, 2, 1 this is 2, and the
    // result is 4, 4, 2.
    const double kept = size() >= count + 2 ? at(count + 2) : 0.0;
    placeBoundary(count);
    upper_.push_front(upper_.empty() ? 0.0 : upper_.front());
    // Pads with zeros when the array held fewer than count values.
    upper_.resize(count + 1, 0.0);
    lower_.assign(1, kept);
}

void ValueStack::moveDown(std::size_t level, std::size_t count) {
    // The deepest level has nothing beneath it to shift, so level == count changes nothing.
    if (level < 1 || level >= count || count > size()) {
        return;
    }
    placeBoundary(count);
    const double top = upper_.back();
    upper_.erase(upper_.begin() + static_cast<std::ptrdiff_t>(level - 1));
    upper_.push_back(top);
}

void ValueStack::resetToZero() {
    upper_.clear();
    // One zero element remains, so element 1 can still be read.
    lower_.assign(1, 0.0);
}

std::vector<double> ValueStack::elements() const {
    std::vector<double> all(upper_.begin(), upper_.end());
    all.insert(all.end(), lower_.rbegin(), lower_.rend());
    return all;
}

}  // namespace zentavo
