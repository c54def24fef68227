#pragma once

#include "launch_tokens.h"

class QWidget;

namespace zentavo::app {

// Un-minimises the window, raises it and asks for the focus with the launcher's token that
// fits the platform: on Wayland the xdg-activation token, on X11 the time of the startup id
// (_NET_ACTIVE_WINDOW). Without one the window asks on its own (on Wayland with a token it
// asks the compositor for) and is marked as wanting attention, so that the desktop shows it
// at least; so it does too when the desktop has not made it the active window a moment after
// a request with a token, which a stale or foreign token does not earn. On X11 the launch of
// the startup id is ended (startup notification's "remove"), which the second start, with no
// window of its own, cannot do. What the desktop then does is its own choice.
void ComeForward(QWidget& window, const LaunchTokens& tokens);

}  // namespace zentavo::app
