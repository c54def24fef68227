#pragma once

#include <QString>
#include <optional>
#include <string>

namespace zentavo::app {

// Which of Qt's platforms the calculator runs on. On a Wayland session that also offers
// X11 (Xwayland), X11 comes first: there the calculator can open where it was closed and
// stay above other windows, which native Wayland lets no program do. Should X11 fail (a
// stale DISPLAY, an Xwayland that does not start), Qt goes on to Wayland. The user's own
// choice, QT_QPA_PLATFORM or -platform, always stands.
//
// Sets QT_QPA_PLATFORM when the user has not, and returns the list of platforms that Qt
// will try, as Qt reads it ("xcb;wayland"): `platformArgument` is -platform's value.
QString ChoosePlatform(const std::optional<std::string>& platformArgument);

// The one line said when none of `tried` could start: what was tried, on which display, and
// that the calculator needs a graphical session.
QString NoPlatformMessage(const QString& tried);

}  // namespace zentavo::app
