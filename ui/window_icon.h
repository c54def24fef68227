#pragma once

#include <QIcon>

namespace zentavo::ui {

// The light bulb of the calculator's windows, in the two sizes a window shows.
QIcon WindowIcon();

}  // namespace zentavo::ui
