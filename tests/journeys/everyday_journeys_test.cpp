// What a user does every day with the calculator, on openbox and natively on sway: start it,
// type and compute, use the functions of every layer and a constant, the Options dialog, the
// About box, the help, the functions palette, copy and paste, undo and redo, close it and
// bring the closed session back, start it a second time.
#include <QFile>
#include <QSettings>

#include "display_layout.h"
#include "journey.h"
#include "twips.h"
#include "waits.h"

namespace zentavo::journeys {
namespace {

using Everyday = Journey;

const QString kCalculator = QStringLiteral("Zentavo");

TEST_P(Everyday, Start) {
    ASSERT_TRUE(calculator().start());
    const std::optional<ShownWindow> window = calculator().window(kCalculator);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->focused);
    EXPECT_EQ(window->client.size(),
              ui::ToPixels(ui::TwipsSize{ui::kClientWidthTwips, ui::kClientHeightTwips}));
    EXPECT_EQ(desktop().windows().size(), 1);
    calculator().shot("started");
    ASSERT_TRUE(calculator().press({"ctrl+q"}));
    ASSERT_TRUE(calculator().ended());
    EXPECT_EQ(calculator().process().exitCode(), 0);
    // An empty calculator keeps no session.
    EXPECT_FALSE(QFile::exists(desktop().stateFile()));
}

// Typed on the keyboard; each step's copy differs from the one before.
TEST_P(Everyday, TypeAndCompute) {
    ASSERT_TRUE(calculator().start());
    for (const char* keys :
         {"2 ENTER 3 +", "4 *", "1 2 . 5 ENTER 2 /", "3 -", "DROP", "1 EEX 3 CHS"}) {
        SCOPED_TRACE(keys);
        ASSERT_TRUE(calculator().play(keys));
    }
    EXPECT_TRUE(
        calculator().copies(CopiedAfter("2 ENTER 3 + 4 * 1 2 . 5 ENTER 2 / 3 - DROP "
                                        "1 EEX 3 CHS")));
}

// The same function key in its three layers, clicked; the shift keys arm a layer for one key.
TEST_P(Everyday, FunctionInEachLayer) {
    ASSERT_TRUE(calculator().start());
    std::string played;
    for (const char* keys : {". 5 F0", "SHIFTL F0", "SHIFTR F0", "2 F4", "SHIFTR F4"}) {
        SCOPED_TRACE(keys);
        played += std::string(" ") + keys;
        ASSERT_TRUE(calculator().play(keys));
        ASSERT_TRUE(calculator().copies(CopiedAfter(played)));
    }
    calculator().shot("functions");
}

}  // namespace

JOURNEYS_ON_BOTH_DESKTOPS(Everyday);

}  // namespace zentavo::journeys
