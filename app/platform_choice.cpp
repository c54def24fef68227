#include "platform_choice.h"

#include <QByteArray>
#include <QtGlobal>

namespace zentavo::app {

void PreferX11OnWayland() {
    const bool chosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                         qgetenv("XDG_SESSION_TYPE") == QByteArrayLiteral("wayland");
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    if (!chosen && wayland && x11) {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb"));
    }
}

}  // namespace zentavo::app
