// The six function keys: eighteen functions in three layers, each in an entry path and
// a level-1 path. What each function is lies in the function table.
#include "calc_engine.h"
#include "math_routines.h"
#include "number_text.h"

namespace zentavo {

void CalcEngine::ArgToRadians(std::size_t line) {
    const double v = LeadingValue(display_.stack(line));
    setLine(line, FormatValue(v * (math::Pi() / 180)));
}

double CalcEngine::ResultToDegrees(double radians) const {
    return math::Finite(radians * (180 / math::Pi()));
}

double CalcEngine::inAngleMode(const Function& function, double result) const {
    const bool convert = degreesMode_ && function.angles == Angles::ResultInDegrees;
    return convert ? ResultToDegrees(result) : result;
}

void CalcEngine::FunctionKey(int key) {
    if (key < 0 || key >= kFunctionKeys) {
        return;
    }
    const Function& function = FunctionOf(key, ArmedLayer());
    // A missing second operand is reported before anything is read.
    const bool twoOperands = function.operands == 2;
    if (!entry().empty() && !(twoOperands && level(1).empty())) {
        functionEntryPath(function);
    } else if (entry().empty() && !level(1).empty() && !(twoOperands && level(2).empty())) {
        functionLevelPath(function);
    } else {
        Error_Message(Message::TooFewArguments);
        disarm();
    }
}

// The result is computed before a slot is opened for it, so a failing key leaves the
// stack exactly as it was; the entry line gets back what the user typed.
void CalcEngine::functionEntryPath(const Function& function) {
    const std::string typed = entry();
    const bool twoOperands = function.operands == 2;
    try {
        if (function.angles == Angles::ArgumentInDegrees && degreesMode_) {
            ArgToRadians(0);
        }
        const double e = LeadingValue(entry());
        const math::Outcome outcome = function.routine(e, twoOperands ? LeadingValue(level(1)) : 0);
        if (outcome.message) {
            Error_Message(*outcome.message);
        }
        if (outcome.value) {
            const double result = inAngleMode(function, *outcome.value);
            if (twoOperands) {
                values_.set(1, result);
                ShowLevel1();
                setLine(0, "");
            } else {
                Stack_Move_Up();
                values_.set(1, result);
                argStack0();
            }
        }
        disarm();
    } catch (const EngineError& error) {
        setLine(0, typed);
        if (reportFailure(error)) {
            disarm();
        }
    }
}

void CalcEngine::functionLevelPath(const Function& function) {
    const bool twoOperands = function.operands == 2;
    try {
        if (function.angles == Angles::ArgumentInDegrees && degreesMode_) {
            ArgToRadians(1);
        }
        const double l1 = LeadingValue(level(1));
        const math::Outcome outcome =
            function.routine(l1, twoOperands ? LeadingValue(level(2)) : 0);
        if (outcome.message) {
            Error_Message(*outcome.message);
        }
        if (outcome.value) {
            values_.set(1, inAngleMode(function, *outcome.value));
            if (twoOperands) {
                Stack_Move_Down(2);
                CloseBinaryGap();
            }
        }
        ShowLevel1();
        disarm();
    } catch (const EngineError& error) {
        if (reportFailure(error)) {
            disarm();
        }
    }
}

}  // namespace zentavo
