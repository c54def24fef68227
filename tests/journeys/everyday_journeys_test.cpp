// What a user does every day with the calculator, on openbox and natively on sway: start it,
// type and compute, use the functions of every layer and a constant, the Options dialog, the
// About box, the help, the functions palette, copy and paste, undo and redo, close it and
// bring the closed session back, start it a second time.
#include <QFile>
#include <QProcess>

#include "dialogs/about_design.h"
#include "display_layout.h"
#include "journey.h"
#include "steps.h"
#include "twips.h"
#include "waits.h"

namespace zentavo::journeys {
namespace {

using Everyday = Journey;

TEST_P(Everyday, Start) {
    ASSERT_TRUE(calculator().start());
    const std::optional<ShownWindow> window = calculator().window(kCalculatorTitle);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->focused);
    EXPECT_EQ(window->client.size(),
              ui::ToPixels(ui::TwipsSize{ui::kClientWidthTwips, ui::kClientHeightTwips}));
    EXPECT_EQ(desktop().windows().size(), 1);
    calculator().shot("started");
    ASSERT_TRUE(calculator().press({"ctrl+q"}));
    ASSERT_TRUE(calculator().ended());
    EXPECT_EQ(calculator().process().exitCode(), 0)
        << calculator().process().readAllStandardError().toStdString();
    // An empty calculator keeps no session.
    EXPECT_FALSE(QFile::exists(desktop().stateFile()));
}

// Typed on the keyboard, or clicked where a key is not typed; after each step the copy
// differs from the one before.
TEST_P(Everyday, TypeAndCompute) {
    ASSERT_TRUE(calculator().start());
    EXPECT_TRUE(PlaysAndCopies(
        calculator(), {"2 ENTER 3 +", "4 *", "1 2 . 5 ENTER 2 /", "3 -", "DROP", "1 EEX 3 CHS"}));
}

// The same function key in its three layers; a shift key arms a layer for one key.
TEST_P(Everyday, FunctionInEachLayer) {
    ASSERT_TRUE(calculator().start());
    EXPECT_TRUE(PlaysAndCopies(
        calculator(), {". 5 F0", "SHIFTL F0", "SHIFTR F0", "2 F4", "SHIFTL F4", "SHIFTR F4"}));
    calculator().shot("functions");
}

// The Constants key opens the menu of constants, by a click and, with the key focused, by
// Space, at the key wherever the pointer is; an item loads the entry line.
TEST_P(Everyday, Constant) {
    ASSERT_TRUE(calculator().start());
    ASSERT_TRUE(calculator().clickKey("cmdFunc(3)"));
    calculator().shot("constants");
    ASSERT_TRUE(calculator().press({"Down", "Return"}));
    ASSERT_TRUE(calculator().copies(CopiedAfter("C0")));
    // ENTER clicked takes the focus, the first of the tab order.
    ASSERT_TRUE(calculator().clickKey("cmdKeyEnter"));
    ASSERT_TRUE(desktop().point({2, 2}));
    // In one stream: on sway a keyboard that leaves the seat closes the menu.
    ASSERT_TRUE(calculator().press(ShiftTabsTo("cmdFunc(3)") +
                                   QStringList{"space", "Down", "Down", "Return"}));
    ASSERT_TRUE(calculator().copies(CopiedAfter("C1")));
    EXPECT_EQ(calculator().closeAndKeep(), SessionAfter("C0 ENTER C1"));
}

// Every control of Options: Cancel keeps the stored choices, OK stores them and the window
// takes them at once; the window stays, and goes on taking keys. What the platform cannot do
// (keep a window on top, place it, on Wayland) is disabled, and a click on it does nothing.
TEST_P(Everyday, Options) {
    ASSERT_TRUE(calculator().start());
    const auto settings = [this] { return StoredSettings(desktop().settingsFile()); };
    const QStringList everyControl{"chkOnTop", "chkClock", "optbuttStartPos(1)", "cmdSetNow",
                                   "optbuttStartPos(0)"};

    ASSERT_TRUE(OpenOptions(calculator()));
    calculator().shot("options");
    for (const QString& control : everyControl) {
        ASSERT_TRUE(calculator().clickIn("Options", OptionsControl(control)))
            << control.toStdString();
    }
    // Set Now stores where the window stands, at once, where the calculator places itself.
    if (onX11()) {
        ASSERT_TRUE(WaitFor([&] { return settings().contains("Left"); }));
    }
    ASSERT_TRUE(calculator().clickIn("Options", OptionsControl("Command3")));
    ASSERT_TRUE(calculator().waitForWindow("Options", false));
    EXPECT_FALSE(settings().contains("clock"));
    EXPECT_FALSE(settings().contains("OnTop"));

    ASSERT_TRUE(OpenOptions(calculator()));
    for (const char* control : {"chkClock", "chkOnTop", "optbuttStartPos(1)"}) {
        ASSERT_TRUE(calculator().clickIn("Options", OptionsControl(control)));
    }
    ASSERT_TRUE(calculator().clickIn("Options", OptionsControl("cmdOk")));
    ASSERT_TRUE(calculator().waitForWindow("Options", false));
    ASSERT_TRUE(WaitFor([&] { return settings().value("clock") == "1"; }));
    EXPECT_EQ(settings().value("OnTop"), onX11() ? "1" : "");
    EXPECT_EQ(settings().value("Position"), onX11() ? "False" : "");
    ASSERT_TRUE(calculator().waitForWindow(kCalculatorTitle, true, true));
    EXPECT_EQ(calculator().window(kCalculatorTitle)->keptAbove, onX11());
    calculator().shot("clock-and-on-top");
    ASSERT_TRUE(calculator().running());
    EXPECT_TRUE(PlaysAndCopies(calculator(), {"7"}));

    // Always On Top cleared keeps the window too.
    ASSERT_TRUE(OpenOptions(calculator()));
    ASSERT_TRUE(calculator().clickIn("Options", OptionsControl("chkOnTop")));
    ASSERT_TRUE(calculator().clickIn("Options", OptionsControl("cmdOk")));
    ASSERT_TRUE(calculator().waitForWindow("Options", false));
    ASSERT_TRUE(WaitFor([&] { return settings().value("OnTop") == (onX11() ? "0" : ""); }));
    ASSERT_TRUE(calculator().waitForWindow(kCalculatorTitle, true, true));
    EXPECT_FALSE(calculator().window(kCalculatorTitle)->keptAbove);
    EXPECT_TRUE(calculator().copies("7"));
    ASSERT_TRUE(calculator().play("8"));
    EXPECT_TRUE(calculator().copies("78"));
}

// The About box opens on its key and closes by its OK button, clicked, the keyboard back in
// the calculator.
TEST_P(Everyday, About) {
    ASSERT_TRUE(calculator().start());
    ASSERT_TRUE(calculator().clickKey("cmdFunc(1)"));
    ASSERT_TRUE(calculator().waitForWindow("About Zentavo", true, true));
    calculator().shot("about");
    ASSERT_TRUE(calculator().clickIn("About Zentavo",
                                     ui::ToPixels(ui::kAboutDesign.okButton.place).center()));
    ASSERT_TRUE(calculator().waitForWindow("About Zentavo", false));
    ASSERT_TRUE(calculator().waitForWindow(kCalculatorTitle, true, true));
    EXPECT_TRUE(PlaysAndCopies(calculator(), {"4 2"}));
}

// F1 and the "?" key open the help, Escape closes it, and the calculator takes keys again.
TEST_P(Everyday, Help) {
    ASSERT_TRUE(calculator().start());
    ASSERT_TRUE(calculator().press({"F1"}));
    ASSERT_TRUE(calculator().waitForWindow("Zentavo Help", true, true));
    calculator().shot("help");
    ASSERT_TRUE(calculator().press({"Escape"}));
    ASSERT_TRUE(calculator().waitForWindow("Zentavo Help", false));
    ASSERT_TRUE(calculator().waitForWindow(kCalculatorTitle, true, true));
    ASSERT_TRUE(calculator().clickKey("cmdFunc(4)"));
    ASSERT_TRUE(calculator().waitForWindow("Zentavo Help", true, true));
    ASSERT_TRUE(calculator().press({"ctrl+w"}));
    ASSERT_TRUE(calculator().waitForWindow("Zentavo Help", false));
    ASSERT_TRUE(calculator().waitForWindow(kCalculatorTitle, true, true));
    EXPECT_TRUE(PlaysAndCopies(calculator(), {"6"}));
}

// The palette: Ctrl+F opens it, beside the calculator or inside its window and never over it;
// typing and the shortcuts work while it has the keyboard, also after a click on one of its
// keys; Escape closes it and gives the keyboard back; Ctrl+F opens it again, and Ctrl+Q closes
// both.
TEST_P(Everyday, Palette) {
    ASSERT_TRUE(calculator().start());
    ASSERT_TRUE(calculator().play("2 ENTER 3"));
    ASSERT_TRUE(calculator().press({"ctrl+f"}));
    ASSERT_TRUE(PaletteShown(calculator(), desktop()));
    calculator().shot("palette");
    EXPECT_TRUE(NothingCoversTheCalculator(desktop()));
    EXPECT_TRUE(PlaysAndCopies(calculator(), {"ENTER 4 +"}, "2 ENTER 3"));
    ASSERT_TRUE(calculator().play("XOR"));
    EXPECT_TRUE(calculator().copies(CopiedAfter("2 ENTER 3 ENTER 4 + XOR")));
    // The next digit after a palette key lands in the entry line.
    ASSERT_TRUE(calculator().play("9"));
    EXPECT_TRUE(calculator().copies("9"));
    ASSERT_TRUE(calculator().press({"Escape"}));
    ASSERT_TRUE(PaletteShown(calculator(), desktop(), false));
    ASSERT_TRUE(calculator().waitForWindow(kCalculatorTitle, true, true));
    ASSERT_TRUE(calculator().play("1"));
    EXPECT_TRUE(calculator().copies("91"));
    ASSERT_TRUE(calculator().press({"ctrl+f"}));
    ASSERT_TRUE(PaletteShown(calculator(), desktop()));
    EXPECT_TRUE(NothingCoversTheCalculator(desktop()));
    EXPECT_EQ(calculator().closeAndKeep(), SessionAfter("2 ENTER 3 ENTER 4 + XOR 9 1"));
}

// Ctrl+C copies the entry line, else level 1; Ctrl+V and Shift+Insert paste what another
// program put on the clipboard, and the middle button its primary selection.
TEST_P(Everyday, CopyAndPaste) {
    ASSERT_TRUE(calculator().start());
    ASSERT_TRUE(calculator().play("1 2 . 5"));
    ASSERT_TRUE(calculator().copies("12.5"));
    ASSERT_TRUE(calculator().play("ENTER"));
    ASSERT_TRUE(desktop().offerClipboard("\u22122.5e3 "));
    ASSERT_TRUE(calculator().press({"ctrl+v"}));
    ASSERT_TRUE(calculator().copies("-2.5E3"));
    ASSERT_TRUE(calculator().play("+"));
    ASSERT_TRUE(calculator().copies(CopiedAfter("1 2 . 5 ENTER 2 5 0 0 CHS +")));
    ASSERT_TRUE(desktop().offerClipboard(" 6"));
    ASSERT_TRUE(calculator().press({"shift+Insert"}));
    ASSERT_TRUE(calculator().copies("6"));
    ASSERT_TRUE(calculator().play("ENTER"));
    ASSERT_TRUE(desktop().offerClipboard("0.25", true));
    ASSERT_TRUE(calculator().clickLine(3, 2));
    ASSERT_TRUE(calculator().copies("0.25"));
}

// Ctrl+Z takes back a key at a time, Ctrl+Y and Ctrl+Shift+Z make it again.
TEST_P(Everyday, UndoAndRedo) {
    ASSERT_TRUE(calculator().start());
    ASSERT_TRUE(calculator().play("5 ENTER 6 +"));
    ASSERT_TRUE(calculator().copies("11"));
    for (const auto& [keys, copied] :
         {std::pair{"ctrl+z", "6"}, {"ctrl+z", "5"}, {"ctrl+y", "6"}, {"ctrl+shift+z", "11"}}) {
        SCOPED_TRACE(keys);
        ASSERT_TRUE(calculator().press({keys}));
        ASSERT_TRUE(calculator().copies(copied));
    }
}

// Closed with values on the stack and in the entry line, the next start begins empty and the
// first Ctrl+Z brings it all back, every value to the last bit; Ctrl+Y takes it away again.
TEST_P(Everyday, CloseAndStartAgain) {
    ASSERT_TRUE(calculator().start());
    ASSERT_TRUE(calculator().play("1 ENTER 3 / 4 ENTER 5"));
    const std::optional<Session> closed = calculator().closeAndKeep();
    ASSERT_TRUE(closed);
    EXPECT_EQ(*closed, SessionAfter("1 ENTER 3 / 4 ENTER 5"));

    ASSERT_TRUE(calculator().start());
    ASSERT_TRUE(calculator().press({"ctrl+z"}));
    ASSERT_TRUE(calculator().copies("5"));
    ASSERT_TRUE(calculator().press({"BackSpace"}));
    ASSERT_TRUE(calculator().copies("4"));
    // Back to the start, and forward again.
    ASSERT_TRUE(calculator().press({"ctrl+z", "ctrl+y", "ctrl+y", "ctrl+z", "ctrl+z"}));
    ASSERT_TRUE(calculator().copies("5"));
    EXPECT_EQ(calculator().closeAndKeep(), closed);
}

// A second start brings the first forward and ends at once; the first goes on as it was.
TEST_P(Everyday, SecondStart) {
    ASSERT_TRUE(calculator().start());
    ASSERT_TRUE(calculator().play("3"));
    QProcess second;
    desktop().setUpCalculator(second);
    second.start();
    ASSERT_TRUE(second.waitForFinished(15000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(desktop().windows().size(), 1);
    ASSERT_TRUE(WaitFor([&] {
        const std::optional<ShownWindow> first = calculator().window(kCalculatorTitle);
        return first && (first->focused || first->urgent);
    }));
    ASSERT_TRUE(calculator().activate(kCalculatorTitle));
    ASSERT_TRUE(calculator().play("4"));
    EXPECT_TRUE(calculator().copies("34"));
}

}  // namespace

JOURNEYS_ON_BOTH_DESKTOPS(Everyday);

}  // namespace zentavo::journeys
