// The function keys, three functions each, one a layer, and the keys of the functions
// palette, one function each: all run one path, an entry path and a level-1 path. What each
// function is lies in the function table and the palette table.
#include "calc_engine.h"
#include "math_routines.h"
#include "number_text.h"
#include "palette_functions.h"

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

void CalcEngine::functionKey(int key) {
    if (key >= 0 && key < kFunctionKeys) {
        applyFunction(FunctionOf(key, layer_));
    }
}

void CalcEngine::paletteKey(int key) {
    if (key >= 0 && key < kPaletteKeys) {
        applyFunction(PaletteFunction(key));
    }
}

// A missing second operand is reported before anything is read; every path ends with the
// layer disarmed, and so does every failure the user is told of.
void CalcEngine::applyFunction(const Function& function) {
    const bool twoOperands = function.operands == 2;
    guarded(AfterFailure::ReloadAndDisarm, [&] {
        if (function.operands == 0) {
            functionIntoEntry(function);
        } else if (!entry().empty() && (!twoOperands || stack_.holds(1))) {
            functionOnOperands(function, OperandsFrom::Entry);
        } else if (entry().empty() && stack_.holds(1) && (!twoOperands || stack_.holds(2))) {
            functionOnOperands(function, OperandsFrom::Levels);
        } else {
            throw EngineError(ErrorKind::TooFewArguments);
        }
        disarm();
    });
}

// From the entry line, the entry is x and level 1 is y; from the levels, level 1 is x and
// level 2 is y. One operand from the entry line gives a new level 1, two operands from the
// levels give one level in their place, and every other result takes level 1's place.
void CalcEngine::functionOnOperands(const Function& function, OperandsFrom from) {
    const bool twoOperands = function.operands == 2;
    const bool fromEntry = from == OperandsFrom::Entry;
    const double x = operand(function, fromEntry ? entry() : stack_.text(1));
    const math::Outcome outcome =
        function.routine(x, twoOperands ? operand(function, stack_.text(fromEntry ? 1 : 2)) : 0);
    if (outcome.note) {
        say(*outcome.note);
    }
    const double result = inAngleMode(function, outcome.value);
    if (fromEntry && !twoOperands) {
        stack_.push(result);
    } else if (!fromEntry && twoOperands) {
        stack_.combineTop(result);
    } else {
        stack_.replaceTop(result);
    }
    if (fromEntry) {
        setEntry("");
    }
}

// No operand: the routine makes its result from a fresh draw, which goes into the entry
// line as its display text, whatever the line held.
void CalcEngine::functionIntoEntry(const Function& function) {
    // The top 53 of the generator's 64 bits, each of the 2^53 doubles k / 2^53 alike likely.
    const double draw = static_cast<double>(random_() >> 11) * 0x1p-53;
    setEntry(FormatValue(function.routine(draw, 0).value));
}

}  // namespace zentavo
