#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

namespace zentavo {

// The array of stack values, seen as elements 1 to size() with element 1 the top of the
// stack. Elements above the stack's count are spare and keep stale values.
//
// The elements are kept in two parts so that pushing and dropping never move the values
// below: elements 1 to boundary in a deque (element 1 first) and the rest in a vector with
// the element next to the boundary last. The boundary follows the stack's count, which
// changes by one per key, so every operation costs constant time, amortised. Each move
// returns what it overwrote, so that it can be taken back exactly, spare elements included.
class ValueArray {
  public:
    std::size_t size() const { return upper_.size() + lower_.size(); }

    // Element n, 1-based; throws EngineError(IndexOutOfRange) outside 1 to size().
    double at(std::size_t n) const {
        if (n < 1 || n > size()) {
            throwOutOfRange();
        }
        return n <= upper_.size() ? upper_[n - 1] : lower_[lower_.size() - (n - upper_.size())];
    }
    void set(std::size_t n, double value);
    // Element 1, of an array that has one: read on every key, so without the bounds check.
    double first() const { return upper_.empty() ? lower_.back() : upper_.front(); }

    // What a move up overwrote or dropped.
    struct MovedUp {
        std::size_t count = 0;
        std::size_t oldSize = 0;
        double overwritten = 0;       // the former element count + 1, if there was one
        std::vector<double> dropped;  // the former elements beyond count + 2, deepest first
    };

    // Opens a slot at element 1 for a stack of `count` values: the array becomes exactly
    // count + 2 elements long, elements 1 to count move one deeper, element 1 keeps its
    // value, and element count + 2 keeps its former value (0 when it did not exist).
    MovedUp moveUp(std::size_t count);
    void undoMoveUp(const MovedUp& moved);

    // Removes element `level` of a stack of `count` values: elements level + 1 to count
    // move one up; the size and every element from count on stay as they were. Gives the
    // removed value, or nothing when nothing moved (level at or beyond count).
    std::optional<double> moveDown(std::size_t level, std::size_t count);
    void undoMoveDown(std::size_t level, std::size_t count, double removed);

    // Every element, element 1 first, and the array made of them again.
    std::vector<double> elements() const;
    void assign(const std::vector<double>& elements);

  private:
    [[noreturn]] static void throwOutOfRange();
    void placeBoundary(std::size_t boundary);
    double& element(std::size_t n);

    std::deque<double> upper_;   // elements 1 .. upper_.size()
    std::vector<double> lower_;  // the elements beyond, the shallowest one last
};

}  // namespace zentavo
