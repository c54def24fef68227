#pragma once

#include <QKeyCombination>
#include <optional>
#include <span>

#include "key_layout.h"

class QKeyEvent;

namespace zentavo::ui {

// A key combination that works wherever the focus is in the calculator window, beside the
// design's keys: what a desktop user's hands expect.
struct ShortcutSpec {
    QKeyCombination keys;
    catalogue::KeyAction action;
};

std::span<const ShortcutSpec> WindowShortcuts();

// The work of a pressed key combination, if it is one of the window's shortcuts. The keypad
// makes no difference: Insert on the keypad is Insert.
std::optional<catalogue::KeyAction> ShortcutAction(const QKeyEvent& key);

}  // namespace zentavo::ui
