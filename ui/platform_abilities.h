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
    // Whether a tool window of the calculator's (the functions palette) can stand beside it
    // and stay there: not where the desktop places and stacks windows itself, which opens it
    // over the calculator and lets a click on the calculator hide it.
    bool keepsToolWindowsBeside = true;

    bool placesWindows() const { return whyNoPlacement.isEmpty(); }
    bool keepsOnTop() const { return whyNoOnTop.isEmpty(); }
};

// The abilities on the Qt platform of that name ("xcb", "wayland", "offscreen", ...).
PlatformAbilities AbilitiesOf(QStringView platformName);

// The abilities on the platform this program runs on; the application object must exist.
PlatformAbilities RunningPlatformAbilities();

}  // namespace zentavo::ui
