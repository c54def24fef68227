#pragma once

namespace zentavo::app {

// Native Wayland lets no program place its own window or keep it above the others. On a
// Wayland session that also offers X11, and unless the user has chosen a Qt platform,
// the calculator runs on X11, where its placement and always-on-top work.
void PreferX11OnWayland();

}  // namespace zentavo::app
