#include "tape.h"

#include <optional>

#include "number_text.h"

namespace zentavo {
namespace {

// A step that changed the stack or the angle mode took the keys typed before it.
bool EndsLine(const Step& step) {
    return !step.changes.empty() || step.before.degrees != step.after.degrees;
}

}  // namespace

bool TapeLine::sameAs(const TapeLine& other) const {
    return kept == other.kept && firstSerial == other.firstSerial &&
           lastSerial == other.lastSerial && standing == other.standing &&
           complete == other.complete;
}

// The closed calculator's own step has no line: it stands for the start, which cleared it.
std::vector<TapeLine> Tape::lines() const {
    std::vector<TapeLine> lines;
    for (const TapeText& kept : kept_) {
        lines.push_back({.kept = &kept, .complete = true});
    }
    std::optional<TapeLine> open;
    for (std::size_t index = 0; index < journal_.steps(); ++index) {
        const Step& step = journal_.step(index);
        if (step.mark.source == StepSource::ClosedSession) {
            continue;
        }
        const bool standing = index < journal_.stepsDone();
        if (open && open->standing != standing) {
            lines.push_back(*open);
            open.reset();
        }
        if (!open) {
            open = TapeLine{.first = index, .standing = standing, .firstSerial = step.serial};
        }
        open->end = index + 1;
        open->lastSerial = step.serial;
        if (EndsLine(step)) {
            open->complete = true;
            lines.push_back(*open);
            open.reset();
        }
    }
    if (open) {
        lines.push_back(*open);
    }
    return lines;
}

// A step made keeps the entry as it was before it; one taken back, as it was after it; the
// entry line itself stands between the last step made and the first taken back.
std::string_view Tape::entryBefore(std::size_t index) const {
    const std::size_t done = journal_.stepsDone();
    if (index < done) {
        return journal_.step(index).otherEntry;
    }
    return index == done ? std::string_view(entry_) : journal_.step(index - 1).otherEntry;
}

std::string_view Tape::entryAfter(std::size_t index) const {
    const std::size_t done = journal_.stepsDone();
    if (index >= done) {
        return journal_.step(index).otherEntry;
    }
    return index + 1 == done ? std::string_view(entry_) : journal_.step(index + 1).otherEntry;
}

TapeStep Tape::step(std::size_t index) const {
    const Step& step = journal_.step(index);
    return {step.mark, step.before, entryBefore(index), entryAfter(index)};
}

std::string Tape::level1(const TapeLine& line) const {
    if (line.kept != nullptr) {
        return line.kept->level1;
    }
    if (!line.complete) {
        return "";
    }
    const std::optional<double>& value = journal_.step(line.end - 1).mark.level1;
    return value ? FormatValue(*value) : "";
}

// The stack as it is, with every standing step taken back on a copy of it; the closed
// calculator's step, which stands for the start, stays made.
TapeStart Tape::start(const Session& now, Modes modes) const {
    const std::size_t done = journal_.stepsDone();
    std::size_t first = 0;
    while (first < done && journal_.step(first).mark.source == StepSource::ClosedSession) {
        ++first;
    }
    if (first == done) {
        return {{now.entry, now.count, now.values, {}}, modes};
    }
    DisplayModel display;
    Stack stack(display);
    stack.redo(stack_change::Replace{{}, now.values});
    stack.redo(stack_change::Count{0, now.count});
    for (std::size_t index = done; index-- > first;) {
        const std::vector<StackChange>& changes = journal_.step(index).changes;
        for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
            stack.undo(*change);
        }
    }
    const Step& oldest = journal_.step(first);
    return {{oldest.otherEntry, stack.count(), stack.elements(), {}}, oldest.before};
}

}  // namespace zentavo
