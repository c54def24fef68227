#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "command.h"
#include "functions.h"
#include "stack.h"

namespace zentavo {

// What a key can change besides the stack and the entry line: the armed layer, the angle
// mode and whether a layer has been armed since the start. With the stack and the entry line,
// this is everything a front end shows.
struct Modes {
    Layer layer = Layer::Base;
    bool degrees = false;
    bool armedSinceStart = false;
    bool operator==(const Modes&) const = default;
};

// What made a step: a key, a paste into the entry line, or the start, which cleared the
// calculator that was closed (the step that Undo takes back to bring that calculator back).
enum class StepSource : std::uint8_t { Key, Paste, ClosedSession };

// What the tape shows of a step besides its changes: what made it, the key's command, and
// level 1's value after it (nothing when the stack was empty).
struct StepMark {
    StepSource source = StepSource::Key;
    Command command{};
    std::optional<double> level1;
};

// One key's worth of change: the modes before and after it, what it did to the stack, in
// order, and the entry line on the other side of it. Only one entry text is kept: while the
// step is made it holds the entry as it was before the key, and taking the step back puts
// that text into the entry line and keeps the line's text in its place, for making the step
// again; the same exchange goes the other way. Each step has a serial number of its own,
// never given to another step, by which a view of the steps knows them again.
struct Step {
    std::string otherEntry;
    Modes before;
    Modes after;
    std::vector<StackChange> changes;
    StepMark mark;
    std::uint64_t serial = 0;
};

// The steps that can be taken back (undone) and made again (redone): the last kMostSteps of
// them, and never more than kMostBytes for them all, the oldest going first. A step taken
// back can be made again until a new step is recorded, which drops it. Steps are kept in a
// ring whose slots keep their memory, so that recording a key allocates nothing once the
// ring is full.
class Journal {
  public:
    static constexpr std::size_t kMostSteps = 1000;
    static constexpr std::size_t kMostBytes = std::size_t{64} << 20;

    explicit Journal(std::size_t mostSteps = kMostSteps, std::size_t mostBytes = kMostBytes);

    // Records a key that changed something: the entry line before it, the modes before and
    // after it, the changes the stack has made, and what the tape shows of it.
    void record(const std::string& entryBefore, Modes before, Modes after, Stack& stack,
                const StepMark& mark = {});

    // Puts a step beneath all others, as the first one made: what the start undid of the
    // calculator that was closed. Only while no step has had to go; false when it is left out.
    bool recordFirst(Step step);

    // The step to take back, or nothing; the step is then counted as taken back.
    Step* takeBack();
    // The step to make again, or nothing; the step is then counted as made.
    Step* makeAgain();

    std::size_t stepsDone() const { return done_; }
    std::size_t stepsUndone() const { return size_ - done_; }
    std::size_t bytes() const { return bytes_; }

    // The steps kept, the oldest first: the first stepsDone() of them made, the rest taken back.
    std::size_t steps() const { return size_; }
    const Step& step(std::size_t index) const { return ring_[ringIndex(index)]; }

  private:
    // The ring slot of the step `index` places after the oldest, for an index up to the ring's
    // size: wrapped by a subtraction rather than a division, as it runs on every key.
    std::size_t ringIndex(std::size_t index) const {
        const std::size_t at = first_ + index;
        return at < ring_.size() ? at : at - ring_.size();
    }
    Step& slot(std::size_t index) { return ring_[ringIndex(index)]; }
    // Counts the bytes of the step in ring slot `at` anew, after it changed.
    void recount(std::size_t at);
    void release(std::size_t index);
    void dropOldest();
    void forgetOldest();

    void makeRing();

    std::size_t mostSteps_;
    std::vector<Step> ring_;
    std::vector<std::size_t> slotBytes_;
    std::size_t mostBytes_;
    std::size_t first_ = 0;  // the ring slot of the oldest step
    std::size_t size_ = 0;   // the steps kept
    std::size_t done_ = 0;   // of which the oldest are made, the rest taken back
    std::size_t bytes_ = 0;
    std::uint64_t serials_ = 0;  // given so far
    bool droppedAny_ = false;
};

}  // namespace zentavo
