// The four arithmetic keys, in their stack form and their entry form.
#include "calc_engine.h"
#include "math_routines.h"
#include "number_text.h"

namespace zentavo {
namespace {

double Combine(Op operation, double left, double right) {
    switch (operation) {
        case Op::Divide:
            if (right == 0) {
                throw EngineError(ErrorKind::DivisionByZero);
            }
            return math::Finite(left / right);
        case Op::Multiply:
            return math::Finite(left * right);
        case Op::Subtract:
            return math::Finite(left - right);
        default:
            return math::Finite(left + right);
    }
}

}  // namespace

// The stack form combines the stored values of levels 2 and 1; the entry form, level 1's
// stored value with the number the entry starts with.
void CalcEngine::arithmeticKey(Op operation) {
    guarded(AfterFailure::Reload, [this, operation] {
        if (entry().empty() && stack_.holds(2)) {
            stack_.combineTop(Combine(operation, stack_.value(2), stack_.value(1)));
        } else if (!entry().empty() && stack_.holds(1)) {
            stack_.replaceTop(Combine(operation, stack_.value(1), LeadingValue(entry())));
            setEntry("");
        } else {
            throw EngineError(ErrorKind::TooFewArguments);
        }
    });
}

}  // namespace zentavo
