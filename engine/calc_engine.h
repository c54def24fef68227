#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "command.h"
#include "display_model.h"
#include "engine_error.h"
#include "functions.h"
#include "journal.h"
#include "messages.h"
#include "ports.h"
#include "session.h"
#include "stack.h"
#include "tape.h"

namespace zentavo {

// The calculator: its value stack, the display lines that show it, and what every key does
// to them. It knows nothing of widgets: a front end runs a key, then re-reads the display
// model and the state. What the calculator has to say during a key is told to the message
// sink once the key is done, in the order it arose; it always concerns the display as it
// stood before the key, which a front end still shows at that moment.
class CalcEngine {
  public:
    CalcEngine(MessageSink& messages, SettingsPort& settings);

    // What the window does when it loads: no layer armed, and the angle mode from the store
    // on the status line and the Dec/Rad key.
    void load();

    // Runs one key press. Undo takes back the last key that changed anything (all it
    // changed: the stack with its spare values, the lines, the layer, the angle mode, which
    // is stored again); Redo makes it again.
    void run(Command command);

    // The stack and the entry line as they are, to keep when the calculator closes.
    Session session() const;
    // Puts the calculator that was closed beneath every step, as if the start had cleared it:
    // undoing back to the start brings it back. Only a sound session that holds something,
    // and only while no step has had to go for lack of room; says whether it was taken.
    bool offerClosedSession(const Session& closed);

    // Whether Undo has a step to take back, and Redo one to make again.
    bool canUndo() const { return journal_.stepsDone() > 0; }
    bool canRedo() const { return journal_.stepsUndone() > 0; }
    // Whether the next Undo brings back the calculator that was closed.
    bool undoBringsBackClosedSession() const {
        return closedSessionKept_ && journal_.stepsDone() == 1;
    }

    // The tape of the steps the journal keeps, with the closed calculator's tape before them
    // while that calculator is back; and where a script of its standing steps starts.
    Tape tape() const;
    TapeStart tapeStart() const;

    // Seeds the generator RAND draws from: a front end seeds it from the clock, or from a
    // seed it was given so that a run can be repeated. Unseeded, it starts from the
    // generator's default seed.
    void seedRandom(std::uint64_t seed) { random_.seed(seed); }

    // Puts a number's text into the entry line in place of what was there, as a constant
    // does, leaving the stack and the layer alone: one step, which Undo takes back as it
    // takes back a key. Only a text that fits the entry line and that ENTER reads to a finite
    // value is taken; says whether it was.
    bool loadEntry(std::string_view numberText);

    // The clock line shows what the window's clock says.
    void setClockLine(const std::string& text) { display_.setTop(DisplayModel::kClockLine, text); }

    const DisplayModel& display() const { return display_; }

    // The state.
    std::int16_t stackCount() const { return stack_.count(); }
    double value(std::size_t n) const { return stack_.value(n); }  // 1-based
    std::vector<double> valueElements() const { return stack_.elements(); }
    Layer armedLayer() const { return layer_; }
    bool degreesMode() const { return degrees_; }
    // Whether a shift layer has been armed since the start: some keys are drawn a little
    // differently from then on.
    bool layerArmedSinceStart() const { return armedSinceStart_; }

  private:
    // What a key does after a failure, besides showing the failure's message if it has one.
    enum class AfterFailure {
        Nothing,
        Reload,           // level 1 takes back its line's value after a reported computation
        ReloadAndDisarm,  // and a layer armed is disarmed after any shown failure
    };
    // Where a function key takes its operands: the entry line (and level 1), or the levels.
    enum class OperandsFrom { Entry, Levels };

    // Makes one step of what `change` changes, if it changes anything, then tells what it has
    // to say.
    template <typename Change>
    void asOneStep(StepSource source, Command command, Change change);
    void keepStep(StepSource source, Command command, Modes before);
    void keepClosedSession(std::size_t doneBefore);
    void dispatch(Command command);
    void takeBack();
    void makeAgain();
    Modes modes() const;
    void applyModes(Modes modes);
    void exchangeEntry(Step& step);

    // The keys.
    void digitKey(int digit);
    void decimalKey();
    void exponentKey();
    void changeSignKey();
    void piKey();
    void enterKey();
    void swapKey();
    void dropKey();
    void arithmeticKey(Op operation);
    void functionKey(int key);
    void paletteKey(int key);
    void applyFunction(const Function& function);
    void functionOnOperands(const Function& function, OperandsFrom from);
    void functionIntoEntry(const Function& function);
    void toggleShift(Layer side);
    void toggleAngleMode();
    void clearKey();
    void chooseConstant(int index);

    // Runs a key; a failure takes back what the key changed of the stack, is shown if it has
    // a message, and is followed by `after`.
    template <typename Key>
    void guarded(AfterFailure after, Key key);
    void reloadLevel1();
    void disarm();

    // The failure the key tells of, told once the key is done.
    void say(ErrorKind failure);
    void tellMessages();

    const std::string& entry() const { return display_.stack(0); }
    void setEntry(std::string_view text) { display_.setStack(0, text); }
    double operand(const Function& function, const std::string& line) const;
    double inAngleMode(const Function& function, double result) const;
    void writeStatusLine();

    MessageSink& messages_;
    SettingsPort& settings_;
    DisplayModel display_;
    Stack stack_;
    Layer layer_ = Layer::Base;
    bool degrees_ = false;
    bool armedSinceStart_ = false;
    std::vector<ErrorKind> pending_;
    Journal journal_;
    bool closedSessionKept_ = false;  // its step is still the journal's oldest
    // The closed calculator's tape: shown while its step is taken back, and for good once a
    // new step has dropped that step; empty unless one of the two.
    std::vector<TapeText> closedTape_;
    bool closedTapeStands_ = false;
    std::string entryBeforeKey_;  // kept between keys so that it keeps its memory
    Modes modesAtStart_;
    std::mt19937_64 random_;
};

template <typename Change>
void CalcEngine::asOneStep(StepSource source, Command command, Change change) {
    entryBeforeKey_ = entry();
    const Modes before = modes();
    change();
    keepStep(source, command, before);
    tellMessages();
}

template <typename Key>
void CalcEngine::guarded(AfterFailure after, Key key) {
    const std::size_t kept = stack_.changes().size();
    try {
        key();
    } catch (const EngineError& error) {
        stack_.revertTo(kept);
        const bool shown = TextOf(error.kind()).shown();
        if (shown) {
            say(error.kind());
        }
        if (after != AfterFailure::Nothing && IsReportedComputation(error.kind())) {
            reloadLevel1();
        }
        if (after == AfterFailure::ReloadAndDisarm && shown) {
            disarm();
        }
    }
}

}  // namespace zentavo
