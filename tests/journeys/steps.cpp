/*
 * Carries out the steps that several journeys need, and reports by an AssertionResult what went
 * wrong, so that the journey's own check prints it. Nothing is kept between calls: each works on
 * the calculator, desktop or file it is given. Steps with a delayed effect wait for it instead of
 * looking once. Where controls lie and how the focus moves is worked out from the window's own
 * layout tables, so the journeys follow a change of layout.
 */
#include "steps.h"

#include <QSettings>
#include <algorithm>
#include <ostream>
#include <string>

#include "dialogs/options_design.h"
#include "display_layout.h"
#include "key_layout.h"
#include "overloaded.h"
#include "waits.h"

namespace zentavo::journeys {
namespace {

using ::testing::AssertionFailure;
using ::testing::AssertionResult;
using ::testing::AssertionSuccess;

// Display lines that are not shown when the window opens, which the focus passes over: the
// spare line, and the clock line while the clock is off.
constexpr std::string_view kHiddenLines[] = {"txtStack(8)", "txtTop(1)"};

// Whether Tab stops at the control: a key of the pad, or a display line that is shown.
bool TakesTheFocus(std::string_view name) {
    // A key needs only to be in the layout, while a line must be in its table and not among the
    // hidden ones. A name in neither table gives false.
    const auto keys = ui::KeyLayout();
    const auto lines = ui::DisplayLines();
    return std::any_of(keys.begin(), keys.end(),
                       [&](const ui::KeyPlace& key) { return key.objectName == name; }) ||
           (std::any_of(lines.begin(), lines.end(),
                        [&](const ui::DisplayLineSpec& line) { return line.name == name; }) &&
            std::find(std::begin(kHiddenLines), std::end(kHiddenLines), name) ==
                std::end(kHiddenLines));
}

// The object name of the control that a stop of the tab order is.
std::string_view NameOf(const ui::TabStop& stop) {
    return std::visit(Overloaded{[](const catalogue::KeyRow* key) { return key->objectName; },
                                 [](const ui::DisplayLineSpec* line) { return line->name; }},
                      stop);
}

}  // namespace

AssertionResult PlaysAndCopies(Calculator& calculator, std::initializer_list<const char*> steps,
                               std::string_view before) {
    // The engine's answer depends on all that was played, so the whole history is kept, not just
    // the step. With "1" before and the steps "2 ENTER" and "3", the checks come after "1 2 ENTER"
    // and after "1 2 ENTER 3". The first failure ends the run, as later steps would build on it.
    std::string played(before);
    for (const char* step : steps) {
        played += std::string(" ") + step;
        if (AssertionResult done = calculator.play(step); !done) {
            return done << " (at " << step << ")";
        }
        if (AssertionResult copied = calculator.copies(CopiedAfter(played)); !copied) {
            return copied << " after " << played;
        }
    }
    return AssertionSuccess();
}

QStringList ShiftTabsTo(std::string_view control) {
    const auto order = ui::TabOrder();
    QStringList presses;
    // Walks the order from its end, because the first Shift+Tab goes from the first stop round to
    // the last. Each focusable stop passed costs a press, and the press after the loop lands on
    // the control. In the order A, B, C, D with C hidden, B takes two presses: one to D, one to B.
    // The name has to be in the order, as a miss is not reported.
    for (auto stop = order.rbegin(); stop != order.rend() && NameOf(*stop) != control; ++stop) {
        if (TakesTheFocus(NameOf(*stop))) {
            presses << "shift+Tab";
        }
    }
    presses << "shift+Tab";
    return presses;
}

QMap<QString, QString> StoredSettings(const QString& file) {
    // A missing file gives an empty map, not an error. Names inside a group carry it, as in
    // "group/name".
    const QSettings stored(file, QSettings::IniFormat);
    QMap<QString, QString> values;
    for (const QString& name : stored.allKeys()) {
        values.insert(name, stored.value(name).toString());
    }
    return values;
}

AssertionResult OpenOptions(Calculator& calculator) {
    if (AssertionResult clicked = calculator.clickKey("cmdFunc(2)"); !clicked) {
        return clicked;
    }
    return calculator.waitForWindow("Options", true, true);
}

QPoint OptionsControl(const QString& name) {
    const ui::OptionsDesign& design = ui::kOptionsDesign;
    for (const ui::ControlDesign& control :
         {design.onTopBox, design.clockBox, design.okButton, design.cancelButton}) {
        if (name == control.name) {
            return ui::ToPixels(control.place).center();
        }
    }
    // The option buttons and Set Now lie in the frame.
    const QPoint frame = ui::ToPixels(design.frame.place).topLeft();
    for (const ui::ControlDesign& control :
         {design.startPositionButtons[0], design.startPositionButtons[1], design.setNowButton}) {
        if (name == control.name) {
            return frame + ui::ToPixels(control.place).center();
        }
    }
    // Marks the test as failed but does not stop it, since a fatal assertion cannot be used in a
    // function that returns a value. The caller goes on with the point (0, 0).
    ADD_FAILURE() << "Options has no control " << name.toStdString();
    return {};
}

AssertionResult PaletteShown(Calculator& calculator, const Desktop& desktop, bool shown) {
    const int alone = ui::Pixels(ui::kClientWidthTwips);
    const auto showing = [&] {
        const std::optional<ShownWindow> palette = calculator.window(kPaletteTitle);
        const std::optional<ShownWindow> window = calculator.window(kCalculatorTitle);
        // In a window of its own it has the keyboard where the platform gives it.
        return (palette && (!desktop.stacksWindows() || palette->focused)) ||
               (window && window->client.width() > alone);
    };
    // One test serves both directions: it waits for showing() to become true or to become false. A
    // window that is not found counts as not showing.
    if (WaitFor([&] { return showing() == shown; })) {
        return AssertionSuccess();
    }
    return AssertionFailure() << "the palette is " << (shown ? "not shown" : "still shown")
                              << " (in a window of its own with the keyboard, or inside the "
                                 "calculator's window, which is then wider than "
                              << alone << ")";
}

AssertionResult NothingCoversTheCalculator(const Desktop& desktop) {
    const QList<ShownWindow> windows = desktop.windows();
    const auto calculator = std::find_if(windows.begin(), windows.end(), [](const ShownWindow& w) {
        return w.title == kCalculatorTitle;
    });
    if (calculator == windows.end()) {
        return AssertionFailure() << "no calculator window";
    }
    for (const ShownWindow& other : windows) {
        // Any overlap counts, whichever window is on top, but only of client areas, not of frames
        // or title bars. Windows that just touch do not overlap. The desktop is looked at once, so
        // the windows must have settled before.
        if (other.id != calculator->id && other.client.intersects(calculator->client)) {
            return AssertionFailure()
                   << "\"" << other.title.toStdString() << "\" lies over the calculator";
        }
    }
    return AssertionSuccess();
}

}  // namespace zentavo::journeys

namespace zentavo {

// GoogleTest finds this by the namespace of Session, so it has to stay in zentavo. Numbers come
// out with the stream's precision, six digits by default: two sessions can print alike and still
// differ.
void PrintTo(const Session& session, std::ostream* out) {
    *out << "entry \"" << session.entry << "\", " << session.count << " on the stack:";
    // Prints the whole array, whatever the count says.
    for (const double value : session.values) {
        *out << " " << value;
    }
}

}  // namespace zentavo
