/*
 * Turns stored texts into typed values and back. A Preferences takes its texts from the store once
 * and parses them at each call, so a write made later does not show in an object that already
 * exists. The Store functions write straight to the store; the two that may write several values
 * pass them through one Writes, which gathers the outcome.
 */
#include "preferences.h"

#include <utility>

#include "conversions.h"

namespace zentavo::settings {
namespace {

constexpr const char* kOnTop = "OnTop";
constexpr const char* kClock = "clock";
constexpr const char* kPosition = "Position";
constexpr const char* kDecimal = "Decimal";
constexpr const char* kLeft = "Left";
constexpr const char* kTop = "Top";

// A whole number other than 0 counts as checked, so 2 reads as true. A text that is no whole
// number gives nothing, which leaves the default to the caller.
std::optional<bool> AsCheckState(const std::string& text) {
    if (const auto state = AsWholeNumber(text)) {
        return *state != 0;
    }
    return std::nullopt;
}

}  // namespace

Preferences::Preferences(const Store& store)
    : onTop_(store.read(kOnTop)),
      clock_(store.read(kClock)),
      position_(store.read(kPosition)),
      decimal_(store.read(kDecimal)),
      left_(store.read(kLeft)),
      top_(store.read(kTop)) {}

bool Preferences::calculatorOnTop() const {
    return AsCheckState(onTop_).value_or(false);
}

bool Preferences::dialogsOnTop() const {
    return AsBoolean(onTop_).value_or(true);
}

bool Preferences::clockShown() const {
    return AsBoolean(clock_).value_or(false);
}

bool Preferences::clockBoxChecked() const {
    return AsCheckState(clock_).value_or(clockShown());
}

bool Preferences::savePlacementOnExit() const {
    return AsBoolean(position_).value_or(true);
}

std::optional<bool> Preferences::degreesMode() const {
    return AsBoolean(decimal_);
}

// Each axis is parsed on its own, so an unreadable Left still leaves Top usable.
MarginRatios Preferences::placement() const {
    return {AsSingle(left_), AsSingle(top_)};
}

namespace {

// The writes of one step, each tried whatever became of the one before; the first failure.
class Writes {
  public:
    explicit Writes(Store& store) : store_(store) {}
    void write(const std::string& name, const std::string& text) {
        WriteResult written = store_.write(name, text);
        // A fresh result counts as stored, so successes overwrite it until a failure lands here
        // and stays: success, failure, success gives the failure.
        if (result_.stored()) {
            result_ = std::move(written);
        }
    }
    WriteResult result() const { return result_; }

  private:
    Store& store_;
    WriteResult result_;
};

}  // namespace

WriteResult StoreOptionChoices(Store& store, const OptionChoices& choices) {
    Writes writes(store);
    writes.write(kClock, CheckStateText(choices.clockShown));
    // Tests whether there is a choice, not what it is: an optional holding false is written too.
    if (choices.onTop) {
        writes.write(kOnTop, CheckStateText(*choices.onTop));
    }
    if (choices.savePlacementOnExit) {
        writes.write(kPosition, BooleanText(*choices.savePlacementOnExit));
    }
    return writes.result();
}

WriteResult StoreDegreesMode(Store& store, bool degrees) {
    return store.write(kDecimal, BooleanText(degrees));
}

WriteResult StorePlacement(Store& store, const MarginRatios& ratios) {
    Writes writes(store);
    if (ratios.horizontal) {
        writes.write(kLeft, SingleText(*ratios.horizontal));
    }
    if (ratios.vertical) {
        writes.write(kTop, SingleText(*ratios.vertical));
    }
    return writes.result();
}

}  // namespace zentavo::settings
