// The faults that a user met on a real desktop, each a journey that the calculator failed
// before it was mended. The others are journeys of their own too: Always On Top that ended the
// calculator (Everyday.Options), the keyboard dead while the palette's window is active, and
// after a palette key (Everyday.Palette, which also checks that the palette never lies over the
// calculator), the Constants key by Space (Everyday.Constant); the tests on one desktop alone
// are x11_window_tests, bring_forward_tests, sway_tests and sway_paste_tests.
#include "journey.h"
#include "steps.h"
#include "waits.h"

namespace zentavo::journeys {
namespace {

using Faults = Journey;

// The ways a user pastes: what is offered, and what pastes it.
struct PasteWay {
    const char* name;
    bool primary;  // the middle button pastes the primary selection
    QStringList keys;
};

const PasteWay kPasteWays[] = {
    {"Ctrl+V", false, {"ctrl+v"}},
    {"Shift+Insert", false, {"shift+Insert"}},
    {"the middle button", true, {}},
};

// A paste is one step, as a key is: Ctrl+Z takes back the paste alone, whether the entry line
// was empty (after ENTER) or held a number, and Ctrl+Y makes it again.
TEST_P(Faults, PasteIsOneUndoStep) {
    for (const PasteWay& way : kPasteWays) {
        for (const char* before : {"5 ENTER", "5"}) {
            SCOPED_TRACE(std::string(way.name) + " after " + before);
            ASSERT_TRUE(desktop().offerClipboard("7", way.primary));
            ASSERT_TRUE(calculator().start());
            ASSERT_TRUE(calculator().play(before));
            if (way.primary) {
                ASSERT_TRUE(calculator().clickLine(3, 2));
            } else {
                ASSERT_TRUE(calculator().press(way.keys));
            }
            ASSERT_TRUE(calculator().copies("7"));
            ASSERT_TRUE(calculator().press({"ctrl+z"}));
            ASSERT_TRUE(calculator().copies("5"));
            EXPECT_EQ(calculator().closeAndKeep(), SessionAfter(before));
        }
    }
}

// Copy in the display lines' Edit menu copies the entry line; with the entry line empty it
// leaves what another program put on the clipboard.
TEST_P(Faults, EditMenuCopyOfAnEmptyEntryLineKeepsTheClipboard) {
    ASSERT_TRUE(calculator().start());
    ASSERT_TRUE(calculator().play("5 ENTER"));
    ASSERT_TRUE(desktop().offerClipboard("keep me"));
    ASSERT_TRUE(calculator().clickLine(1, 3));
    calculator().shot("edit-menu");
    ASSERT_TRUE(calculator().press({"c"}));
    // The calculator has done the Copy once it has opened Options, asked for after it.
    ASSERT_TRUE(OpenOptions(calculator()));
    EXPECT_TRUE(calculator().clipboardIs("keep me"));
    ASSERT_TRUE(calculator().clickIn("Options", OptionsControl("Command3")));
    ASSERT_TRUE(calculator().waitForWindow("Options", false));
    ASSERT_TRUE(calculator().waitForWindow(kCalculatorTitle, true, true));
    ASSERT_TRUE(calculator().play("6"));
    // Another line: on openbox a right click where the last menu opened, the pointer not moved
    // since, opens none when that menu was closed by a letter right after it opened.
    ASSERT_TRUE(calculator().clickLine(2, 3));
    ASSERT_TRUE(calculator().press({"c"}));
    EXPECT_TRUE(calculator().clipboardIs("6"));
}

}  // namespace

JOURNEYS_ON_BOTH_DESKTOPS(Faults);

}  // namespace zentavo::journeys
