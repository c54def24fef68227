#include "platform_abilities.h"

#include <QGuiApplication>

namespace zentavo::ui {

// Wayland leaves where a window opens and how it is stacked to the desktop alone: Qt's
// Wayland platform reports no window position, so a position saved there would be a made-up
// one, it has no way to keep a window above others nor to raise one, and a tool window opens
// where the desktop puts it (sway: centred over the calculator). Every other platform Qt runs
// the calculator on (X11, and the offscreen one of the tests) does all three.
PlatformAbilities AbilitiesOf(QStringView platformName) {
    if (!platformName.startsWith(QLatin1String("wayland"))) {
        return {};
    }
    return {
        .whyNoPlacement = QStringLiteral(
            "On Wayland the desktop places every window: the calculator opens where the desktop "
            "puts it, and the position stored for X11 is kept as it is."),
        .whyNoOnTop = QStringLiteral(
            "On Wayland only the desktop can keep a window above the others: use its window "
            "menu where it offers that. The stored choice is kept for X11."),
        .stacksWindows = false,
    };
}

PlatformAbilities RunningPlatformAbilities() {
    return AbilitiesOf(QGuiApplication::platformName());
}

}  // namespace zentavo::ui
