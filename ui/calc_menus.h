#pragma once

#include <functional>

class QMenu;
class QWidget;

namespace zentavo::ui {

// The two popup menus of the calculator window. Neither is ever shown in a menu bar.

// mnuConstants: one item for each physical constant, mnuConstantsItem(0) to (23);
// choosing one calls `choose` with its index.
QMenu* BuildConstantsMenu(QWidget& window, const std::function<void(int)>& choose);

// menuEdit: "&Copy" (menuEditItem(0)), a separator and "&Move Stack Value", which
// does nothing.
QMenu* BuildEditMenu(QWidget& window, const std::function<void()>& copy);

}  // namespace zentavo::ui
