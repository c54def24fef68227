#pragma once

#include <QString>
#include <QStringView>

namespace zentavo::ui {

// What the platform the calculator runs on lets a program do with its own window. The window
// and the Options dialog ask this, never the platform's name. Each reason is said to the user
// as the tooltip of the controls it disables.
struct PlatformAbilities {
    QString whyNoPlacement;  // empty when the calculator can place its window itself
    QString whyNoOnTop;      // empty when it can keep its window above the others
    // Whether the calculator stacks its own windows: keeps a tool window of its own (the
    // functions palette) beside it and above it, and raises a window over another. Not where
    // the desktop places and stacks windows itself: it opens a tool window over the
    // calculator, a click on the calculator hides it there, and a request to raise a window
    // only marks it as wanting attention.
    bool stacksWindows = true;

    bool placesWindows() const { return whyNoPlacement.isEmpty(); }
    bool keepsOnTop() const { return whyNoOnTop.isEmpty(); }
};

// The abilities on the Qt platform of that name ("xcb", "wayland", "offscreen", ...).
PlatformAbilities AbilitiesOf(QStringView platformName);

// The abilities on the platform this program runs on; the application object must exist.
PlatformAbilities RunningPlatformAbilities();

}  // namespace zentavo::ui
