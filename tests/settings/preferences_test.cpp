/*
 * Checks how stored texts become settings and how settings become stored texts, against a store
 * kept in memory. The table tests fill the store's map directly, build a Preferences on it and
 * compare its readings with the expected row. The write test goes the other way: it calls the
 * storing functions, checks the logged order and the texts, then reads the placement back through
 * Preferences.
 */
#include "preferences.h"

#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace zentavo::settings {
namespace {

// A store in memory, with a log of the writes in their order.
class MemoryStore : public Store {
  public:
    std::string read(const std::string& name) const override {
        const auto found = texts.find(name);
        // A missing name reads as "", just like a name stored with empty text.
        return found == texts.end() ? "" : found->second;
    }
    // No failure is simulated: each call returns a default result. A repeated name replaces its
    // text in the map but adds another entry to the log.
    WriteResult write(const std::string& name, const std::string& text) override {
        texts[name] = text;
        written.push_back(name + "=" + text);
        return {};
    }
    std::map<std::string, std::string> texts;
    std::vector<std::string> written;
};

struct Reading {
    const char* name;
    std::map<std::string, std::string> stored;
    bool calculatorOnTop;
    // Comes from the same "OnTop" text as calculatorOnTop but falls back to true: "yes" gives
    // false there and true here.
    bool dialogsOnTop;
    bool clockShown;
    bool clockBoxChecked;
    bool savePlacementOnExit;
    // Empty when "Decimal" is missing or unreadable, which differs from a stored "False".
    std::optional<bool> degrees;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Reading.
void PrintTo(const Reading& c, std::ostream* os) {
    *os << c.name;
}

class PreferenceReadings : public ::testing::TestWithParam<Reading> {};

TEST_P(PreferenceReadings, FallBackEachTheirOwnWay) {
    MemoryStore store;
    store.texts = GetParam().stored;
    const Preferences preferences(store);
    EXPECT_EQ(preferences.calculatorOnTop(), GetParam().calculatorOnTop);
    // The box has no column of its own: it must agree with calculatorOnTop in each row.
    EXPECT_EQ(preferences.onTopBoxChecked(), GetParam().calculatorOnTop);
    EXPECT_EQ(preferences.dialogsOnTop(), GetParam().dialogsOnTop);
    EXPECT_EQ(preferences.clockShown(), GetParam().clockShown);
    EXPECT_EQ(preferences.clockBoxChecked(), GetParam().clockBoxChecked);
    EXPECT_EQ(preferences.savePlacementOnExit(), GetParam().savePlacementOnExit);
    EXPECT_EQ(preferences.degreesMode(), GetParam().degrees);
}

// Nothing stored: the calculator is an ordinary window without a clock, the dialogs stay on
// top, the placement is saved, and the angle mode keeps its start value.
INSTANTIATE_TEST_SUITE_P(
    Table, PreferenceReadings,
    ::testing::Values(
        Reading{"NothingStored", {}, false, true, false, false, true, std::nullopt},
        Reading{"AsWritten",
                {{"OnTop", "1"}, {"clock", "1"}, {"Position", "False"}, {"Decimal", "True"}},
                true,
                true,
                true,
                true,
                false,
                true},
        Reading{"Unchecked",
                {{"OnTop", "0"}, {"clock", "0"}, {"Decimal", "False"}},
                false,
                false,
                false,
                false,
                true,
                false},
        Reading{"Unreadable",
                {{"OnTop", "yes"}, {"clock", "maybe"}, {"Position", "?"}, {"Decimal", "deg"}},
                false,
                true,
                false,
                false,
                true,
                std::nullopt},
        // "clock" as True: the calculator shows the clock, and the box, which reads a whole
        // number and cannot, shows the calculator as it is.
        Reading{"BooleanTexts",
                {{"OnTop", "True"}, {"clock", "True"}},
                false,
                true,
                true,
                true,
                true,
                std::nullopt}));

TEST(PreferenceWrites, OptionChoicesInTheirOrderAndTextForms) {
    MemoryStore store;
    StoreOptionChoices(store, {true, false, false});
    // Compared before the later calls add to the log. The flags take two forms: "1" or "0" for
    // clock and OnTop, "True" or "False" for Position.
    EXPECT_EQ(store.written, (std::vector<std::string>{"clock=1", "OnTop=0", "Position=False"}));
    StoreDegreesMode(store, true);
    // 0.25 is exact in binary, so the text and the float read back can be compared for equality.
    StorePlacement(store, {0.25f, std::nullopt});
    EXPECT_EQ(store.texts["Decimal"], "True");
    EXPECT_EQ(store.texts["Left"], "0.25");
    // count() looks without inserting; operator[] would create the very entry that must be absent.
    EXPECT_EQ(store.texts.count("Top"), 0u);
    const MarginRatios placement = Preferences(store).placement();
    EXPECT_EQ(placement.horizontal, 0.25f);
    EXPECT_EQ(placement.vertical, std::nullopt);
}

}  // namespace
}  // namespace zentavo::settings
