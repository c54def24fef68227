#include "calc_engine.h"

#include <optional>
#include <span>
#include <utility>

#include "number_text.h"

namespace zentavo {

CalcEngine::CalcEngine(MessageSink& messages, SettingsPort& settings)
    : messages_(messages), settings_(settings), stack_(display_) {}

void CalcEngine::run(Command command) {
    if (command.op == Op::Undo || command.op == Op::Redo) {
        dispatch(command);
        tellMessages();
        return;
    }
    asOneStep(StepSource::Key, command, [this, command] { dispatch(command); });
}

void CalcEngine::keepStep(StepSource source, Command command, Modes before) {
    const Modes after = modes();
    // What changed nothing is no step.
    if (stack_.changes().empty() && after == before && entry() == entryBeforeKey_) {
        return;
    }
    const std::size_t doneBefore = journal_.stepsDone();
    journal_.record(entryBeforeKey_, before, after, stack_, {source, command, stack_.top()});
    if (closedSessionKept_ || closedTapeStands_) {
        keepClosedSession(doneBefore);
    }
}

// The closed calculator's step is the oldest. It goes with the steps taken back when none is
// left before it: brought back, its tape then stands for good, before the new step's. It goes
// first when steps go for lack of room, and its tape, older still, with it.
void CalcEngine::keepClosedSession(std::size_t doneBefore) {
    const bool oldestWent = journal_.stepsDone() != doneBefore + 1;
    closedTapeStands_ = closedTapeStands_ || (closedSessionKept_ && doneBefore == 0);
    closedSessionKept_ = closedSessionKept_ && doneBefore > 0 && !oldestWent;
    if (oldestWent) {
        closedTape_.clear();
        closedTapeStands_ = false;
    }
}

Tape CalcEngine::tape() const {
    const bool closedTapeShown = closedTapeStands_ || (closedSessionKept_ && !canUndo());
    return {journal_, entry(),
            closedTapeShown ? std::span(closedTape_) : std::span<const TapeText>()};
}

TapeStart CalcEngine::tapeStart() const {
    return tape().start(session(), modes());
}

Modes CalcEngine::modes() const {
    return {layer_, degrees_, armedSinceStart_};
}

// The angle mode taken back or made again is stored, as when the Dec/Rad key is pressed.
void CalcEngine::applyModes(Modes modes) {
    const bool degreesChanged = modes.degrees != degrees_;
    layer_ = modes.layer;
    degrees_ = modes.degrees;
    armedSinceStart_ = modes.armedSinceStart;
    writeStatusLine();
    if (degreesChanged) {
        settings_.storeDegreesMode(degrees_);
    }
}

// The entry line takes the step's text, and the step keeps the line's for the way back.
void CalcEngine::exchangeEntry(Step& step) {
    std::string shown = entry();
    setEntry(step.otherEntry);
    step.otherEntry = std::move(shown);
}

void CalcEngine::takeBack() {
    if (Step* step = journal_.takeBack()) {
        for (auto change = step->changes.rbegin(); change != step->changes.rend(); ++change) {
            stack_.undo(*change);
        }
        stack_.showLevels();
        exchangeEntry(*step);
        applyModes(step->before);
    }
}

void CalcEngine::makeAgain() {
    if (Step* step = journal_.makeAgain()) {
        for (const StackChange& change : step->changes) {
            stack_.redo(change);
        }
        stack_.showLevels();
        exchangeEntry(*step);
        applyModes(step->after);
    }
}

Session CalcEngine::session() const {
    return {entry(), stack_.count(), stack_.elements(), {}};
}

bool CalcEngine::offerClosedSession(const Session& closed) {
    if (!IsSound(closed) || (closed.count == 0 && closed.entry.empty())) {
        return false;
    }
    Step step;
    step.otherEntry = closed.entry;
    step.before = modesAtStart_;
    step.after = modesAtStart_;
    step.changes.push_back(stack_change::Replace{closed.values, {}});
    step.changes.push_back(stack_change::Count{closed.count, 0});
    step.mark.source = StepSource::ClosedSession;
    closedSessionKept_ = journal_.recordFirst(std::move(step));
    if (closedSessionKept_) {
        closedTape_ = closed.tape;
    }
    return closedSessionKept_;
}

void CalcEngine::dispatch(Command command) {
    switch (command.op) {
        case Op::Digit:
            return digitKey(command.index);
        case Op::Decimal:
            return decimalKey();
        case Op::Exponent:
            return exponentKey();
        case Op::ChangeSign:
            return changeSignKey();
        case Op::Pi:
            return piKey();
        case Op::Enter:
            return enterKey();
        case Op::Swap:
            return swapKey();
        case Op::Drop:
            return dropKey();
        case Op::Divide:
        case Op::Multiply:
        case Op::Subtract:
        case Op::Add:
            return arithmeticKey(command.op);
        case Op::Function:
            return functionKey(command.index);
        case Op::Palette:
            return paletteKey(command.index);
        case Op::ShiftLeft:
            return toggleShift(Layer::Left);
        case Op::ShiftRight:
            return toggleShift(Layer::Right);
        case Op::AngleMode:
            return toggleAngleMode();
        case Op::Constant:
            return chooseConstant(command.index);
        case Op::Undo:
            return takeBack();
        case Op::Redo:
            return makeAgain();
    }
}

// Level 1 takes back the value its line shows. A line that cannot be read back (the text of
// the largest double) leaves the value as it was, and so does an empty stack.
void CalcEngine::reloadLevel1() {
    try {
        stack_.replaceTop(StrictValue(stack_.text(1)));
    } catch (const EngineError&) {
    }
}

void CalcEngine::say(ErrorKind failure) {
    pending_.push_back(failure);
}

void CalcEngine::tellMessages() {
    if (pending_.empty()) {
        return;
    }
    // Taken first: telling may take a while (a message box), and the list starts afresh.
    const std::vector<ErrorKind> told = std::exchange(pending_, {});
    for (const ErrorKind failure : told) {
        const MessageText shown = TextOf(failure);
        messages_.showMessage(CaptionOf(shown.title), std::string(shown.text));
    }
}

}  // namespace zentavo
