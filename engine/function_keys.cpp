// The function keys: three functions each, one a layer, each in an entry path and a level-1
// path. What each function is lies in the function table.
#include "calc_engine.h"
#include "math_routines.h"
#include "number_text.h"

namespace zentavo {

// An operand is the number a line's text starts with; in degrees, a trigonometric function
// reads it as it would stand on the line once turned into radians, cut to 15 digits.
double CalcEngine::operand(const Function& function, const std::string& line) const {
    if (function.angles == Angles::ArgumentInDegrees && degrees_) {
        return LeadingValue(FormatValue(LeadingValue(line) * (math::Pi() / 180)));
    }
    return LeadingValue(line);
}

double CalcEngine::inAngleMode(const Function& function, double result) const {
    if (function.angles == Angles::ResultInDegrees && degrees_) {
        return math::Finite(result * (180 / math::Pi()));
    }
    return result;
}

// A missing second operand is reported before anything is read; every path ends with the
// layer disarmed, and so does every failure the user is told of.
void CalcEngine::functionKey(int key) {
    if (key < 0 || key >= kFunctionKeys) {
        return;
    }
    const Function& function = FunctionOf(key, layer_);
    const bool twoOperands = function.operands == 2;
    guarded(AfterFailure::ReloadAndDisarm, [&] {
        if (!entry().empty() && (!twoOperands || stack_.holds(1))) {
            functionOnEntry(function);
        } else if (entry().empty() && stack_.holds(1) && (!twoOperands || stack_.holds(2))) {
            functionOnLevel1(function);
        } else {
            throw EngineError(ErrorKind::TooFewArguments);
        }
        disarm();
    });
}

// One operand: the result is pushed. Two: the entry is x, level 1 is y, and the result
// takes level 1's place.
void CalcEngine::functionOnEntry(const Function& function) {
    const bool twoOperands = function.operands == 2;
    const double x = operand(function, entry());
    const math::Outcome outcome =
        function.routine(x, twoOperands ? operand(function, stack_.text(1)) : 0);
    if (outcome.note) {
        say(*outcome.note);
    }
    const double result = inAngleMode(function, outcome.value);
    if (twoOperands) {
        stack_.replaceTop(result);
    } else {
        stack_.push(result);
    }
    setEntry("");
}

// One operand: the result takes level 1's place. Two: level 1 is x, level 2 is y, and the
// result takes the place of both.
void CalcEngine::functionOnLevel1(const Function& function) {
    const bool twoOperands = function.operands == 2;
    const double x = operand(function, stack_.text(1));
    const math::Outcome outcome =
        function.routine(x, twoOperands ? operand(function, stack_.text(2)) : 0);
    if (outcome.note) {
        say(*outcome.note);
    }
    const double result = inAngleMode(function, outcome.value);
    if (twoOperands) {
        stack_.combineTop(result);
    } else {
        stack_.replaceTop(result);
    }
}

}  // namespace zentavo
