#include "preferences.h"

#include "conversions.h"
#include "settings_store.h"

namespace zentavo::settings {
namespace {

constexpr const char* kOnTop = "OnTop";
constexpr const char* kClock = "clock";
constexpr const char* kPosition = "Position";
constexpr const char* kDecimal = "Decimal";

std::optional<bool> AsCheckState(const std::string& text) {
    if (const auto state = AsWholeNumber(text)) {
        return *state != 0;
    }
    return std::nullopt;
}

}  // namespace

bool CalculatorOnTop() {
    return AsCheckState(ReadValue(kOnTop)).value_or(false);
}

bool DialogsOnTop() {
    return AsBoolean(ReadValue(kOnTop)).value_or(true);
}

// The calculator reads the same whole number, so the box needs no fallback of its own.
bool OnTopBoxChecked() {
    return CalculatorOnTop();
}

void StoreOnTop(bool onTop) {
    WriteValue(kOnTop, CheckStateText(onTop));
}

bool ClockShown() {
    return AsBoolean(ReadValue(kClock)).value_or(false);
}

bool ClockBoxChecked() {
    return AsCheckState(ReadValue(kClock)).value_or(ClockShown());
}

void StoreClock(bool shown) {
    WriteValue(kClock, CheckStateText(shown));
}

bool SavePlacementOnExit() {
    return AsBoolean(ReadValue(kPosition)).value_or(true);
}

void StoreSavePlacementOnExit(bool save) {
    WriteValue(kPosition, BooleanText(save));
}

std::optional<bool> DegreesMode() {
    return AsBoolean(ReadValue(kDecimal));
}

WriteResult StoreDegreesMode(bool degrees) {
    return WriteValue(kDecimal, BooleanText(degrees));
}

}  // namespace zentavo::settings
