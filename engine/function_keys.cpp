// The six function keys: eighteen functions in three layers, each in an entry path and
// a level-1 path.
#include <cmath>

#include "calc_engine.h"
#include "math_routines.h"
#include "number_text.h"

namespace zentavo {
namespace {

constexpr int kFunctionKeys = 6;

bool IsTrigonometric(int index) {
    return index <= 2;
}

// XrtY and Y^X take a second operand from the line below the first.
bool TakesTwoOperands(int index, Layer layer) {
    return (index == 3 && layer == Layer::Right) || (index == 4 && layer == Layer::Base);
}

}  // namespace

void CalcEngine::report(const std::string& title, const std::string& text) {
    Error_Message(title, text, 0);
}

void CalcEngine::ArgToRadians(std::size_t line) {
    const double v = LeadingValue(display_.stack(line));
    const double p = std::atan(1.0);
    setLine(line, FormatValue(v * ((4 * p) / 180)));
}

double CalcEngine::ResultToDegrees(double radians) const {
    const double p = std::atan(1.0);
    return math::Finite(radians * (180 / (4 * p)));
}

// The result of a one-operand function, or nothing when SQR refuses a negative operand.
std::optional<double> CalcEngine::oneOperandFunction(int index, Layer layer, double a) {
    double result = 0;
    switch (layer) {
        case Layer::Base: {
            switch (index) {
                case 0:
                    return std::sin(a);
                case 1:
                    return std::cos(a);
                case 2:
                    return std::tan(a);
                case 3:
                    if (a < 0) {
                        Error_Message("SQR Error", "Imaginary Result", 0);
                        return std::nullopt;
                    }
                    return std::sqrt(a);
                default:
                    return math::Inverse(a, *this);
            }
        }
        case Layer::Left: {
            switch (index) {
                case 0:
                    result = math::Arcsin(a, *this);
                    break;
                case 1:
                    result = math::Arccos(a, *this);
                    break;
                case 2:
                    result = std::atan(a);
                    break;
                case 3:
                    return math::Power(a, 2);
                case 4:
                    return math::Power(10, a);
                default:
                    return math::Exponential(a);
            }
            return degreesMode_ ? ResultToDegrees(result) : result;
        }
        case Layer::Right:
            break;
    }
    switch (index) {
        case 0:
            return math::Hsin(a);
        case 1:
            return math::Hcos(a);
        case 2:
            return math::Htan(a);
        case 4:
            return math::Log10(a);
        default:
            return math::NatLog(a);
    }
}

// XrtY takes x as the root's index and y as the radicand; Y^X raises y to the power x.
double CalcEngine::twoOperandFunction(int index, double x, double y) const {
    return index == 3 ? math::XRTY(x, y) : math::Power(y, x);
}

void CalcEngine::FunctionKey(int index) {
    if (index < 0 || index >= kFunctionKeys) {
        return;
    }
    const Layer layer = ArmedLayer();
    const bool twoOperands = TakesTwoOperands(index, layer);
    if (!entry().empty() && !(twoOperands && level(1).empty())) {
        functionEntryPath(index, layer);
    } else if (entry().empty() && !level(1).empty() && !(twoOperands && level(2).empty())) {
        functionLevelPath(index, layer);
    } else {
        Error_Message("Error", "Too Few Arguments", 0);
        disarm();
    }
}

// The result is computed before a slot is opened for it, so a failing key leaves the
// stack exactly as it was; the entry line gets back what the user typed.
void CalcEngine::functionEntryPath(int index, Layer layer) {
    const std::string typed = entry();
    try {
        if (layer == Layer::Base && IsTrigonometric(index) && degreesMode_) {
            ArgToRadians(0);
        }
        const double e = LeadingValue(entry());
        if (TakesTwoOperands(index, layer)) {
            values_.set(1, twoOperandFunction(index, e, LeadingValue(level(1))));
            ShowLevel1();
            setLine(0, "");
        } else if (const auto result = oneOperandFunction(index, layer, e)) {
            Stack_Move_Up();
            values_.set(1, *result);
            argStack0();
        }
        disarm();
    } catch (const EngineError& error) {
        setLine(0, typed);
        if (reportFailure(error)) {
            disarm();
        }
    }
}

void CalcEngine::functionLevelPath(int index, Layer layer) {
    try {
        if (layer == Layer::Base && IsTrigonometric(index) && degreesMode_) {
            ArgToRadians(1);
        }
        const double l1 = LeadingValue(level(1));
        if (TakesTwoOperands(index, layer)) {
            values_.set(1, twoOperandFunction(index, l1, LeadingValue(level(2))));
            Stack_Move_Down(2);
            CloseBinaryGap();
        } else if (const auto result = oneOperandFunction(index, layer, l1)) {
            values_.set(1, *result);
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
