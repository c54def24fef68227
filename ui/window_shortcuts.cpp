/*
 * Looks a key press up in one fixed table of combinations and gives the action paired with it; the
 * same table can also be had whole, as a list.
 */
#include "window_shortcuts.h"

#include <QKeyEvent>
#include <array>

namespace zentavo::ui {
namespace {

constexpr std::array kShortcuts{
    ShortcutSpec{Qt::CTRL | Qt::Key_C, WindowAction::CopyResult},
    ShortcutSpec{Qt::CTRL | Qt::Key_Insert, WindowAction::CopyResult},
    ShortcutSpec{Qt::CTRL | Qt::Key_V, WindowAction::Paste},
    ShortcutSpec{Qt::SHIFT | Qt::Key_Insert, WindowAction::Paste},
    ShortcutSpec{QKeyCombination(Qt::Key_F1), WindowAction::Help},
    ShortcutSpec{Qt::CTRL | Qt::Key_Q, WindowAction::Exit},
    ShortcutSpec{Qt::CTRL | Qt::Key_F, WindowAction::Functions},
    ShortcutSpec{Qt::CTRL | Qt::Key_Z, Command{Op::Undo}},
    ShortcutSpec{Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Command{Op::Redo}},
    ShortcutSpec{Qt::CTRL | Qt::Key_Y, Command{Op::Redo}},
};

}  // namespace

// The span stays valid for the whole run, since the table has static storage.
std::span<const ShortcutSpec> WindowShortcuts() {
    return kShortcuts;
}

std::optional<catalogue::KeyAction> ShortcutAction(const QKeyEvent& key) {
    // The other modifiers must match exactly: Ctrl+Shift+Z equals only the Redo entry, not the
    // Undo entry for Ctrl+Z.
    const QKeyCombination pressed(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key()));
    for (const ShortcutSpec& shortcut : kShortcuts) {
        if (shortcut.keys == pressed) {
            return shortcut.action;
        }
    }
    return std::nullopt;
}

}  // namespace zentavo::ui
