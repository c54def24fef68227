#pragma once

#include <QString>

namespace zentavo::app {

// Asks the Wayland compositor for an xdg-activation token of the calculator's own, over a
// connection of its own, for a window that comes forward without a launcher's token. Such a
// token carries no user action: the compositor decides what it allows, and at least marks
// the window as wanting attention. "" when there is no compositor or it does not offer
// xdg-activation.
QString RequestActivationToken(const QString& appId);

}  // namespace zentavo::app
