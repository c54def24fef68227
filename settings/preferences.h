#pragma once

#include <optional>
#include <string>

#include "placement.h"
#include "store.h"

namespace zentavo::settings {

// The calculator's preferences as one value, read from a store at once. Each stored value
// is named here and nowhere else, and each way of reading it is named after what its reader
// makes of a missing or unreadable text.
class Preferences {
  public:
    explicit Preferences(const Store& store);

    // "OnTop", a check-box state ("1" or "0"). The calculator reads it as a whole number:
    // missing or unreadable means not on top. The dialogs read it as a boolean: missing or
    // unreadable means on top, so that a dialog never opens hidden behind a topmost
    // calculator. The Options dialog's box shows the calculator as it is, so that OK without
    // a change changes nothing.
    bool calculatorOnTop() const;
    bool dialogsOnTop() const;
    bool onTopBoxChecked() const { return calculatorOnTop(); }

    // "clock", a check-box state. The calculator reads it as a boolean: missing or unreadable
    // means no clock line. The Options dialog's box reads the whole number, and shows the
    // calculator as it is when that fails.
    bool clockShown() const;
    bool clockBoxChecked() const;

    // "Position", a boolean ("True" or "False"): whether the placement is saved each time the
    // calculator closes. Missing or unreadable means it is.
    bool savePlacementOnExit() const;

    // "Decimal", a boolean: true for degrees. Nothing when missing or unreadable.
    std::optional<bool> degreesMode() const;

    // "Left" and "Top", the margin ratios of the calculator's place (placement.h), as
    // single-precision numbers; nothing when missing or unreadable.
    MarginRatios placement() const;

  private:
    std::string onTop_;
    std::string clock_;
    std::string position_;
    std::string decimal_;
    std::string left_;
    std::string top_;
};

// What OK of the Options dialog stores, in this order: "clock", "OnTop", "Position"; a choice
// the platform does not offer is left as it is stored. Each of the writes below is tried
// whatever became of the one before, and they tell the first failure.
struct OptionChoices {
    bool clockShown;
    std::optional<bool> onTop;
    std::optional<bool> savePlacementOnExit;
};
WriteResult StoreOptionChoices(Store& store, const OptionChoices& choices);

// Stored by the Dec/Rad key; tells whether it was stored: the key player says so when not.
WriteResult StoreDegreesMode(Store& store, bool degrees);

// "Left" then "Top"; a ratio whose division failed is not written and the stored one stays.
WriteResult StorePlacement(Store& store, const MarginRatios& ratios);

}  // namespace zentavo::settings
