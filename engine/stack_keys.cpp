// The keys that build the entry line and move numbers between it and the stack, and the
// loading of a number's text into the entry line.
#include "calc_engine.h"
#include "math_routines.h"
#include "number_text.h"

namespace zentavo {
namespace {

constexpr int kDigits = 10;

}  // namespace

void CalcEngine::DigitKey(int digit) {
    if (digit >= 0 && digit < kDigits) {
        setLine(0, entry() + static_cast<char>('0' + digit));
    }
}

void CalcEngine::DecimalKey() {
    setLine(0, entry() + '.');
}

void CalcEngine::ExponentKey() {
    if (entry().empty()) {
        setLine(0, "1E");
    } else if (entry() != "1E") {
        setLine(0, entry() + 'E');
    }
}

// The keys below convert text before they change anything, so a text that is no number
// leaves every line and value as it was; only an overflow is worth a message.
template <typename Key>
void CalcEngine::guarded(Key key) {
    try {
        key();
    } catch (const EngineError& error) {
        showFailure(error);
    }
}

void CalcEngine::pushEntry(double value) {
    Stack_Move_Up();
    setLine(1, entry());
    values_.set(1, value);
    setLine(0, "");
}

void CalcEngine::ChangeSignKey() {
    guarded([this] {
        if (!entry().empty()) {
            setLine(0, FormatValue(-StrictValue(entry())));
        } else if (!level(1).empty()) {
            const std::string negatedText = FormatValue(-StrictValue(level(1)));
            const double negated = -values_.at(1);
            setLine(1, negatedText);
            values_.set(1, negated);
        } else {
            Error_Message(Message::NegError);
        }
    });
}

void CalcEngine::EnterKey() {
    guarded([this] {
        if (entry().empty() && !level(1).empty()) {
            Stack_Move_Up();
        } else if (!entry().empty()) {
            pushEntry(StrictValue(entry()));
        } else {
            Error_Message(Message::DupError);
        }
        ++stackCount_;
        if (level(1).empty() && entry().empty()) {
            stackCount_ = 0;
        }
        RefreshStack();
    });
}

void CalcEngine::SwapKey() {
    guarded([this] {
        if (entry().empty() && !level(1).empty() && !level(2).empty()) {
            const double a = LeadingValue(level(1));
            const double second = values_.at(2);
            setLine(1, level(2));
            values_.set(1, second);
            setLine(2, FormatValue(a));
            values_.set(2, a);
        } else if (!entry().empty() && !level(1).empty()) {
            const double value = StrictValue(entry());
            Stack_Move_Up();
            values_.set(2, value);
            setLine(0, "");
            ++stackCount_;
            RefreshStack();
        } else {
            Error_Message(Message::SwapError);
        }
    });
}

void CalcEngine::DropKey() {
    if (shiftLeft_ || shiftRight_) {
        ClearKey();
    } else if (!entry().empty()) {
        setLine(0, entry().substr(0, entry().size() - 1));
    } else if (level(1).empty()) {
        Error_Message(Message::DropError);
    } else if (!level(2).empty()) {
        Stack_Move_Down(1);
        --stackCount_;
    } else {
        setLine(1, "");
        stackCount_ = 0;
    }
}

bool CalcEngine::LoadEntry(std::string_view numberText) {
    if (numberText.size() > DisplayModel::kEntryCapacity) {
        return false;
    }
    try {
        static_cast<void>(StrictValue(numberText));
    } catch (const EngineError&) {
        return false;
    }
    display_.setStack(0, numberText);
    return true;
}

void CalcEngine::PiKey() {
    guarded([this] {
        if (!entry().empty()) {
            pushEntry(StrictValue(entry()));
            ++stackCount_;
            RefreshStack();
        }
        setLine(0, FormatValue(math::Pi()));
    });
}

}  // namespace zentavo
