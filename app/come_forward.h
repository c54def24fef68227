#pragma once

#include "launch_tokens.h"

class QWidget;

namespace zentavo::app {

// Un-minimises the window, raises it and asks for the focus with the launcher's token that
// fits the platform: on Wayland the xdg-activation token, on X11 the time of the startup id
// (_NET_ACTIVE_WINDOW). Without one the window asks as it can (on Wayland Qt requests a token
// of its own) and is marked as wanting attention, so that the desktop shows it at least.
// What the desktop then does is its own choice.
void ComeForward(QWidget& window, const LaunchTokens& tokens);

}  // namespace zentavo::app
