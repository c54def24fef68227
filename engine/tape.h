#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "journal.h"
#include "session.h"

namespace zentavo {

// One line of the tape. Keys that only write into the entry line or arm a layer (digits, a
// constant, a paste, a shift key) are steps of their own; a line holds them together with
// the step that took them, one that changed the stack or the angle mode: "12 ENTER", "3 +". The
// last line is not complete while its keys are still being typed. Undo going into the middle of a
// line splits it: the steps still made stand as a line, those taken back form another, which Redo
// joins to it again, and which a new step drops.
struct TapeLine {
    // The journal's steps [first, end) that the line shows; a line kept with the calculator
    // that was closed has none, and its text instead.
    std::size_t first = 0;
    std::size_t end = 0;
    const TapeText* kept = nullptr;
    bool standing = true;   // false while undo has taken it back
    bool complete = false;  // ends with the step that took its keys
    // The serial numbers of its first and last step.
    std::uint64_t firstSerial = 0;
    std::uint64_t lastSerial = 0;

    // Whether the line shows the same steps, as far as they are made, as `other`, whose text
    // is then the same.
    bool sameAs(const TapeLine& other) const;
};

// What the tape shows of one step.
struct TapeStep {
    StepMark mark;
    Modes before;  // the modes its key was pressed in
    std::string_view entryBefore;
    std::string_view entryAfter;
};

// The calculator before the oldest standing step of its journal, or as it is where no step
// stands: what a script of the tape's keys builds before it plays them.
struct TapeStart {
    Session session;  // without a tape
    Modes modes;
};

// The calculator's tape: every step of the journal that changed the calculator, in lines, the
// oldest first; and before them, while they stand, the lines kept with the calculator that
// was closed. A view of the journal made when asked for: nothing is done for the tape while
// keys are pressed.
class Tape {
  public:
    // `entry` is the entry line as it is; `kept` the lines kept with the closed calculator
    // that stand before the journal's, none where they do not.
    Tape(const Journal& journal, const std::string& entry, std::span<const TapeText> kept)
        : journal_(journal), entry_(entry), kept_(kept) {}

    std::vector<TapeLine> lines() const;
    // The journal's step `index`, 0 the oldest kept.
    TapeStep step(std::size_t index) const;
    // Level 1 after the line as its level line showed it: "" for an empty stack, and for a
    // line that is not complete.
    std::string level1(const TapeLine& line) const;

    // Where a script of the standing steps starts, for the calculator as it is now.
    TapeStart start(const Session& now, Modes modes) const;

  private:
    std::string_view entryBefore(std::size_t index) const;
    std::string_view entryAfter(std::size_t index) const;

    const Journal& journal_;
    const std::string& entry_;
    std::span<const TapeText> kept_;
};

}  // namespace zentavo
