// The keys that build the entry line and move numbers between it and the stack, and the
// loading of a number's text into the entry line. Each reads and converts before it changes
// anything, so a text that is no number leaves every line and value as it was.
#include "calc_engine.h"
#include "math_routines.h"
#include "number_text.h"

namespace zentavo {
namespace {

constexpr int kDigits = 10;

}  // namespace

void CalcEngine::digitKey(int digit) {
    if (digit >= 0 && digit < kDigits) {
        setEntry(entry() + static_cast<char>('0' + digit));
    }
}

void CalcEngine::decimalKey() {
    setEntry(entry() + '.');
}

void CalcEngine::exponentKey() {
    if (entry().empty()) {
        setEntry("1E");
    } else if (entry() != "1E") {
        setEntry(entry() + 'E');
    }
}

// Level 1's text is read back only to refuse the one that cannot be (the largest double's);
// the value itself is negated in place.
void CalcEngine::changeSignKey() {
    guarded(AfterFailure::Nothing, [this] {
        if (!entry().empty()) {
            setEntry(FormatValue(-StrictValue(entry())));
        } else if (stack_.holds(1)) {
            static_cast<void>(StrictValue(stack_.text(1)));
            stack_.replaceTop(-stack_.value(1));
        } else {
            throw EngineError(ErrorKind::NothingToNegate);
        }
    });
}

void CalcEngine::enterKey() {
    guarded(AfterFailure::Nothing, [this] {
        if (entry().empty() && stack_.holds(1)) {
            stack_.duplicate();
        } else if (!entry().empty()) {
            stack_.push(StrictValue(entry()));
            setEntry("");
        } else {
            throw EngineError(ErrorKind::NothingToDuplicate);
        }
    });
}

// The swap takes level 1 back from its text: level 2 then holds it to the 15 digits shown.
void CalcEngine::swapKey() {
    guarded(AfterFailure::Nothing, [this] {
        if (entry().empty() && stack_.holds(1) && stack_.holds(2)) {
            stack_.swapTop(LeadingValue(stack_.text(1)));
        } else if (!entry().empty() && stack_.holds(1)) {
            stack_.pushBeneath(StrictValue(entry()));
            setEntry("");
        } else {
            throw EngineError(ErrorKind::NothingToSwap);
        }
    });
}

void CalcEngine::dropKey() {
    if (layer_ != Layer::Base) {
        return clearKey();
    }
    guarded(AfterFailure::Nothing, [this] {
        if (!entry().empty()) {
            setEntry(entry().substr(0, entry().size() - 1));
        } else if (stack_.holds(1)) {
            stack_.drop();
        } else {
            throw EngineError(ErrorKind::NothingToDrop);
        }
    });
}

void CalcEngine::piKey() {
    guarded(AfterFailure::Nothing, [this] {
        if (!entry().empty()) {
            stack_.push(StrictValue(entry()));
        }
        setEntry(FormatValue(math::Pi()));
    });
}

bool CalcEngine::loadEntry(std::string_view numberText) {
    if (numberText.size() > DisplayModel::kEntryCapacity) {
        return false;
    }
    try {
        static_cast<void>(StrictValue(numberText));
    } catch (const EngineError&) {
        return false;
    }
    asOneStep(StepSource::Paste, {}, [this, numberText] { setEntry(numberText); });
    return true;
}

}  // namespace zentavo
