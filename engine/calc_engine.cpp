#include "calc_engine.h"

#include <utility>

#include "number_text.h"

namespace zentavo {

CalcEngine::CalcEngine(MessageSink& messages, SettingsPort& settings)
    : messages_(messages), settings_(settings), stack_(display_) {}

void CalcEngine::run(Command command) {
    dispatch(command);
    stack_.forgetChanges();
    tellMessages();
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
        case Op::ShiftLeft:
            return toggleShift(Layer::Left);
        case Op::ShiftRight:
            return toggleShift(Layer::Right);
        case Op::AngleMode:
            return toggleAngleMode();
        case Op::Constant:
            return chooseConstant(command.index);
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

void CalcEngine::say(Message message) {
    pending_.push_back(message);
}

void CalcEngine::tellMessages() {
    if (pending_.empty()) {
        return;
    }
    // Taken first: telling may take a while (a message box), and the list starts afresh.
    const std::vector<Message> told = std::exchange(pending_, {});
    for (const Message message : told) {
        const MessageText shown = TextOf(message);
        messages_.showMessage(CaptionOf(shown.title), std::string(shown.text));
    }
}

}  // namespace zentavo
