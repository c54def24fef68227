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

void CalcEngine::ArithmeticKey(Op operation) {
    try {
        if (entry().empty()) {
            if (level(2).empty()) {
                Error_Message(Message::TooFewArguments);
                return;
            }
            values_.set(1, Combine(operation, values_.at(2), values_.at(1)));
            ShowLevel1();
            Stack_Move_Down(2);
            CloseBinaryGap();
        } else if (!level(1).empty()) {
            values_.set(1, Combine(operation, values_.at(1), LeadingValue(entry())));
            ShowLevel1();
            setLine(0, "");
        } else {
            Error_Message(Message::TooFewArguments);
        }
    } catch (const EngineError& error) {
        reportFailure(error);
    }
}

}  // namespace zentavo
