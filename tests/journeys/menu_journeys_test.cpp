// The menu of the right button, found without reading the help: it opens on a key by the right
// button and from the keyboard (Shift+F10, the menu key), its letters reach undo, redo, copy,
// paste, the palette, the help and the close; after a restart with a kept session its Undo item
// says that it brings the session back, and does; the display lines keep their Edit menu.
#include <algorithm>

#include "accessibility.h"
#include "journey.h"
#include "steps.h"
#include "waits.h"
#include "window_actions.h"

namespace zentavo::journeys {
namespace {

using Menu = Journey;

// How far below the pointer the middle of an item of a menu that opened there lies: the
// menus' items are 22 pixels high at a scale of 1.
QPoint ItemOfMenu(int item) {
    return {40, 11 + 22 * item};
}

// Points at an item (one that is enabled: only those take the focus) of the menu that the last
// click opened, at the pointer, and checks what a screen reader hears of the menu's items as
// that item takes the focus; the menu stays open. The pointer moves as a hand moves it, to and
// fro over the item and the one below, until the item has the focus: the menu may show only
// after the pointer first came, which then takes that place as the pointer's entry, without a
// move. The pointer, not a key: on sway a menu closes when the virtual keyboard that typed
// leaves the seat, before the screen reader has asked about its items.
::testing::AssertionResult Hears(Calculator& calculator, AccessibilityBus& bus, int item,
                                 const HeardMenu& expected) {
    std::optional<HeardMenu> heard;
    const bool done = WaitFor([&] {
        if (!calculator.pointFromLastClick(ItemOfMenu(item + 1)) ||
            !calculator.pointFromLastClick(ItemOfMenu(item))) {
            return false;
        }
        if (std::optional<HeardMenu> now = bus.hear(expected, 1000)) {
            heard = now;
        }
        return heard == expected;
    });
    calculator.shot("menu-heard");
    if (done) {
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult failed = ::testing::AssertionFailure();
    failed << (heard ? "the screen reader hears:" : "the screen reader hears no menu");
    for (const auto& [name, enabled] : heard.value_or(HeardMenu())) {
        failed << " \"" << name.toStdString() << "\"" << (enabled ? "" : " (disabled)");
    }
    return failed;
}

// What the window's menu can do at a moment; the other items always can.
struct CanAct {
    bool undo = false;
    bool redo = false;
    bool copy = false;
    bool copyKeys = false;
    bool paste = false;
};

// The window's menu as a screen reader hears it: its items from the window's table of
// actions, Undo named `undo`.
HeardMenu WindowMenu(const QString& undo, const CanAct& can) {
    using catalogue::KeyAction;
    HeardMenu menu;
    for (const ui::ActionSpec& spec : ui::WindowActionTable()) {
        if (spec.caption.empty()) {
            continue;
        }
        const KeyAction& action = spec.action;
        bool enabled = true;
        if (action == KeyAction{Command{Op::Undo}}) {
            menu.append({undo, can.undo});
            continue;
        }
        if (action == KeyAction{Command{Op::Redo}}) {
            enabled = can.redo;
        } else if (action == KeyAction{ui::WindowAction::CopyResult}) {
            enabled = can.copy;
        } else if (action == KeyAction{ui::WindowAction::CopyKeys}) {
            enabled = can.copyKeys;
        } else if (action == KeyAction{ui::WindowAction::Paste}) {
            enabled = can.paste;
        }
        QString name = QString::fromUtf8(spec.caption.data(), qsizetype(spec.caption.size()));
        menu.append({name.remove(u'&'), enabled});
    }
    return menu;
}

TEST_P(Menu, OpensOnAKeyByTheRightButton) {
    ASSERT_TRUE(calculator().start());
    ASSERT_TRUE(calculator().play("1 2"));
    // The key under the pointer is not pressed; the menu's Undo takes back the 2.
    ASSERT_TRUE(calculator().clickKey("cmdKeyDigit(8)", 3));
    calculator().shot("menu");
    ASSERT_TRUE(calculator().press({"u"}));
    EXPECT_TRUE(calculator().copies("1"));
}

// From the keyboard, each item by its letter: on sway the letter comes in the same stream as
// the key that opens the menu, which a keyboard leaving the seat would close.
TEST_P(Menu, ItemsByTheirLetters) {
    ASSERT_TRUE(calculator().start());
    ASSERT_TRUE(calculator().play("1 2"));
    ASSERT_TRUE(calculator().press({"shift+F10", "u"}));
    ASSERT_TRUE(calculator().copies("1"));
    ASSERT_TRUE(calculator().press({"Menu", "r"}));
    ASSERT_TRUE(calculator().copies("12"));
    ASSERT_TRUE(calculator().play("3"));
    ASSERT_TRUE(calculator().press({"shift+F10", "c"}));
    ASSERT_TRUE(calculator().clipboardIs("123"));
    ASSERT_TRUE(desktop().offerClipboard("42"));
    ASSERT_TRUE(calculator().press({"shift+F10", "p"}));
    ASSERT_TRUE(calculator().copies("42"));
    ASSERT_TRUE(calculator().press({"shift+F10", "f"}));
    ASSERT_TRUE(PaletteShown(calculator(), desktop()));
    ASSERT_TRUE(calculator().press({"Escape"}));
    ASSERT_TRUE(PaletteShown(calculator(), desktop(), false));
    ASSERT_TRUE(calculator().waitForWindow(kCalculatorTitle, true, true));
    ASSERT_TRUE(calculator().press({"shift+F10", "h"}));
    ASSERT_TRUE(calculator().waitForWindow("Zentavo Help", true, true));
    ASSERT_TRUE(calculator().closeWindow("Zentavo Help"));
    ASSERT_TRUE(calculator().waitForWindow(kCalculatorTitle, true, true));
    ASSERT_TRUE(calculator().press({"shift+F10", "o"}));
    ASSERT_TRUE(calculator().ended());
    EXPECT_EQ(calculator().process().exitCode(), 0);
}

// What a screen reader reads of the menu: after a restart with a kept session, Undo says that
// it brings the session back, and its letter does; then it reads as before. Each item is
// enabled where it can act.
TEST_P(Menu, UndoNamesTheKeptSession) {
    AccessibilityBus bus(desktop());
    ASSERT_EQ(bus.whyNotRunning().toStdString(), "");
    ASSERT_TRUE(calculator().start());
    ASSERT_TRUE(calculator().play("4 ENTER 5"));
    const std::optional<Session> closed = calculator().closeAndKeep();
    ASSERT_TRUE(closed);

    ASSERT_TRUE(calculator().start(bus.variables()));
    ASSERT_TRUE(calculator().clickKey("cmdKeyDigit(8)", 3));
    ASSERT_TRUE(Hears(calculator(), bus, 0,
                      WindowMenu("Undo: bring back the last session", {.undo = true})));
    ASSERT_TRUE(calculator().press({"u"}));
    ASSERT_TRUE(calculator().copies("5"));
    // Elsewhere: on openbox a right click where the last menu opened, the pointer not moved
    // since, opens none when that menu was closed by a letter right after it opened.
    ASSERT_TRUE(calculator().clickKey("cmdKeyDigit(9)", 3));
    ASSERT_TRUE(
        Hears(calculator(), bus, 1,
              WindowMenu("Undo", {.redo = true, .copy = true, .copyKeys = true, .paste = true})));
    ASSERT_TRUE(calculator().press({"Escape"}));
    EXPECT_EQ(calculator().closeAndKeep(), closed);
}

// The display lines keep the Edit menu they always had: Copy and Move Stack Value.
TEST_P(Menu, DisplayLinesKeepTheirEditMenu) {
    AccessibilityBus bus(desktop());
    ASSERT_EQ(bus.whyNotRunning().toStdString(), "");
    ASSERT_TRUE(calculator().start(bus.variables()));
    ASSERT_TRUE(calculator().play("5 ENTER"));
    ASSERT_TRUE(calculator().clickLine(1, 3));
    ASSERT_TRUE(Hears(calculator(), bus, 0, {{"Copy", true}, {"Move Stack Value", true}}));
    ASSERT_TRUE(calculator().press({"Escape"}));
    ASSERT_TRUE(calculator().play("6"));
    EXPECT_TRUE(calculator().copies("6"));
}

}  // namespace

JOURNEYS_ON_BOTH_DESKTOPS(Menu);

}  // namespace zentavo::journeys
