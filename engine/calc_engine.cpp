#include "calc_engine.h"

#include <algorithm>
#include <limits>

#include "number_text.h"

namespace zentavo {

CalcEngine::CalcEngine(MessageSink& messages, SettingsPort& settings)
    : messages_(messages), settings_(settings) {}

void CalcEngine::Run(Command command) {
    switch (command.op) {
        case Op::Digit:
            return DigitKey(command.index);
        case Op::Decimal:
            return DecimalKey();
        case Op::Exponent:
            return ExponentKey();
        case Op::ChangeSign:
            return ChangeSignKey();
        case Op::Pi:
            return PiKey();
        case Op::Enter:
            return EnterKey();
        case Op::Swap:
            return SwapKey();
        case Op::Drop:
            return DropKey();
        case Op::Divide:
        case Op::Multiply:
        case Op::Subtract:
        case Op::Add:
            return ArithmeticKey(command.op);
        case Op::Function:
            return FunctionKey(command.index);
        case Op::ShiftLeft:
            return ToggleShift(Layer::Left);
        case Op::ShiftRight:
            return ToggleShift(Layer::Right);
        case Op::AngleMode:
            return ToggleAngleMode();
        case Op::Constant:
            return ConstantsItem(command.index);
        case Op::Keyboard:
            return KeyBoard(command.index);
    }
}

void CalcEngine::RefreshStack() {
    const auto shown =
        std::min<std::size_t>(std::max<std::int16_t>(stackCount_, 0), DisplayModel::kVisibleLevels);
    for (std::size_t n = 1; n <= shown; ++n) {
        setLine(n, formatted_.format(values_.at(n)));
    }
}

void CalcEngine::Stack_Move_Up() {
    if (stackCount_ >= std::numeric_limits<std::int16_t>::max() - 1) {
        throw EngineError(ErrorKind::Overflow);  // the new size no longer fits in 16 bits
    }
    values_.moveUp(static_cast<std::size_t>(std::max<std::int16_t>(stackCount_, 0)));
}

void CalcEngine::Stack_Move_Down(std::int16_t nval) {
    if (nval < 1) {
        throw EngineError(ErrorKind::IndexOutOfRange);
    }
    const auto level = static_cast<std::size_t>(nval);
    const auto count = static_cast<std::size_t>(std::max<std::int16_t>(stackCount_, 0));
    values_.moveDown(level, count);
    for (std::size_t i = level; i < count && i <= DisplayModel::kVisibleLevels; ++i) {
        setLine(i, formatted_.format(values_.at(i)));
        setLine(i + 1, "");  // below the top visible level this is the spare line
    }
}

void CalcEngine::argStack0() {
    setLine(1, entry());
    setLine(0, "");
    ++stackCount_;
    RefreshStack();
}

void CalcEngine::ShowLevel1() {
    setLine(1, formatted_.format(values_.at(1)));
}

void CalcEngine::CloseBinaryGap() {
    --stackCount_;
    if (stackCount_ == 1) {
        setLine(2, "");
    }
}

void CalcEngine::Error_Message(Message message) {
    const MessageText shown = TextOf(message);
    messages_.showMessage(CaptionOf(shown.title), std::string(shown.text));
}

bool CalcEngine::showFailure(const EngineError& error) {
    const auto message = MessageFor(error.kind());
    if (message) {
        Error_Message(*message);
    }
    return message.has_value();
}

bool CalcEngine::reportFailure(const EngineError& error) {
    if (!showFailure(error)) {
        return false;
    }
    // Level 1 takes back the value its line shows. A line that cannot be read back
    // (the text of the largest double) leaves the value as it was.
    try {
        const double shown = StrictValue(level(1));
        values_.set(1, shown);
    } catch (const EngineError&) {
    }
    return true;
}

}  // namespace zentavo
