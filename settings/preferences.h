#pragma once

#include <optional>

#include "settings_store.h"

namespace zentavo::settings {

// The calculator's stored preferences: each value is named here and nowhere else, and each
// way of reading it is named after what the reader makes of a missing or unreadable text.
// The window placement ("Left", "Top") is placement.h's.

// "OnTop", written by the Options dialog as a check-box state ("1" or "0").
// The calculator window reads it as a whole number: missing or unreadable means not on top.
bool CalculatorOnTop();
// The dialogs read it as a boolean: missing or unreadable means on top, so that a dialog
// never opens hidden behind a topmost calculator.
bool DialogsOnTop();
// The Options dialog's check box, from the whole number; missing or unreadable, it shows the
// calculator as it is, so that OK without a change changes nothing.
bool OnTopBoxChecked();
void StoreOnTop(bool onTop);

// "clock", written by the Options dialog as a check-box state.
// The calculator window reads it as a boolean: missing or unreadable means no clock line.
bool ClockShown();
// The Options dialog's check box, from the whole number; missing or unreadable, it shows the
// calculator as it is.
bool ClockBoxChecked();
void StoreClock(bool shown);

// "Position", written by the Options dialog as a boolean ("True" or "False"): whether the
// placement is saved each time the calculator closes. Missing or unreadable means it is.
bool SavePlacementOnExit();
void StoreSavePlacementOnExit(bool save);

// "Decimal", written by the Dec/Rad key as a boolean: true for degrees. Nothing when missing
// or unreadable. Storing it tells whether it was stored: the key player says so when not.
std::optional<bool> DegreesMode();
WriteResult StoreDegreesMode(bool degrees);

}  // namespace zentavo::settings
