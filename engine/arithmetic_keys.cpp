// The four arithmetic keys, in their stack form and their entry form.
#include "calc_engine.h"
#include "math_routines.h"
#include "number_text.h"

namespace zentavo {
namespace {

constexpr int kArithmeticKeys = 4;

double Combine(int index, double left, double right) {
    switch (index) {
        case 0:
            if (right == 0) {
                throw EngineError(ErrorKind::DivisionByZero);
            }
            return math::Finite(left / right);
        case 1:
            return math::Finite(left * right);
        case 2:
            return math::Finite(left - right);
        default:
            return math::Finite(left + right);
    }
}

}  // namespace

void CalcEngine::ArithmeticKey(int index) {
    if (index < 0 || index >= kArithmeticKeys) {
        return;
    }
    try {
        if (entry().empty()) {
            if (level(2).empty()) {
                Error_Message("Error", "Too Few Arguments", 0);
                return;
            }
            values_.set(1, Combine(index, values_.at(2), values_.at(1)));
            ShowLevel1();
            Stack_Move_Down(2);
            CloseBinaryGap();
        } else if (!level(1).empty()) {
            values_.set(1, Combine(index, values_.at(1), LeadingValue(entry())));
            ShowLevel1();
            setLine(0, "");
        } else {
            Error_Message("Error", "Too Few Arguments", 0);
        }
    } catch (const EngineError& error) {
        reportFailure(error);
    }
}

}  // namespace zentavo
