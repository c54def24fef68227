#pragma once

#include <functional>

class QMenu;
class QWidget;

namespace zentavo::ui {

class WindowActions;

// The popup menus of the calculator window. None is ever shown in a menu bar.

// mnuConstants: one item for each physical constant, mnuConstantsItem(0) to (23);
// choosing one calls `choose` with its index.
QMenu* BuildConstantsMenu(QWidget& window, const std::function<void(int)>& choose);

// menuEdit: "&Copy" (menuEditItem(0)), a separator and "&Move Stack Value", which
// does nothing.
QMenu* BuildEditMenu(QWidget& window, const std::function<void()>& copy);

// Pops `menu` up at the pointer where the pointer is over `control`, which was clicked; else
// at the control's lower left corner, as when it was pressed from the keyboard.
void PopUpFor(QMenu& menu, const QWidget& control);

// mnuWindow, the menu of the right button over the keys: the window's actions that have a
// caption, in the order of their table, with a separator before each group.
QMenu* BuildWindowMenu(QWidget& window, const WindowActions& actions);

}  // namespace zentavo::ui
