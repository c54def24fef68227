#pragma once

#include <QKeyCombination>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <array>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "key_layout.h"

class QAction;
class QWidget;

namespace zentavo::ui {

// An action of the window beside the design's keys, what a desktop user's hands expect: its
// caption in the window's menu, its work and its key combinations.
struct ActionSpec {
    std::string_view caption;  // "" for an action that is in no menu
    catalogue::KeyAction action;
    // The first is the one the menu shows; a combination of no key stands for none.
    std::array<QKeyCombination, 2> keys;
    bool startsGroup = false;  // a separator stands before it in the menu
};

// Every action of the window, those of its menu first and in the menu's order.
std::span<const ActionSpec> WindowActionTable();

// The key combinations of an action.
QList<QKeySequence> ShortcutsOf(const ActionSpec& spec);

// The row of the table that does `action`; the table must have it.
const ActionSpec& ActionOf(const catalogue::KeyAction& action);

// The window's actions: the one owner of the shortcuts of the calculator and of the windows it
// covers with them (its tools, the functions palette and the tape), and the items of the
// window's menu. A key combination works while the calculator or a window it covers is the
// active window, not while the help viewer or a dialog is, which have keys of their own.
class WindowActions : public QObject {
    Q_OBJECT

  public:
    // `perform` does an action's work when it is triggered.
    WindowActions(QWidget& window, std::function<void(const catalogue::KeyAction&)> perform);

    // The shortcuts work in `other` too, while it is the active window.
    void cover(QWidget& other) const;

    // The shortcuts stay the window's while `control` has the focus, also those the control
    // would take for itself (a line takes Ctrl+C to copy its own selection alone), and also
    // before the window is the active one. Watches the control's keys ahead of every filter
    // installed on it before.
    void keepFrom(QWidget& control);

    // The action of that table row.
    QAction& operator[](const ActionSpec& spec) const;
    QAction& operator[](const catalogue::KeyAction& action) const {
        return (*this)[ActionOf(action)];
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::vector<QAction*> actions_;  // one for each table row, in the table's order
};

}  // namespace zentavo::ui
