#include "input_router.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLocale>
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>
#include <optional>

namespace zentavo::ui {
namespace {

using catalogue::kBackspace;
using catalogue::kCarriageReturn;
constexpr int kSpace = ' ';
constexpr int kDecimalPoint = '.';

// The keypad's decimal key types "," on some layouts (German among them), and a "," on the
// main keyboard is how a user whose numbers have a decimal comma writes the point.
bool IsDecimalKey(const QKeyEvent& key) {
    if (key.modifiers().testFlag(Qt::KeypadModifier)) {
        return key.key() == Qt::Key_Period || key.key() == Qt::Key_Comma;
    }
    return key.text() == QLatin1String(",") && QLocale().decimalPoint() == QLatin1String(",");
}

// The character code a key press types, if it types one. Tab moves the focus and is
// left to the platform.
std::optional<int> TypedCode(const QKeyEvent& key) {
    if (IsDecimalKey(key)) {
        return kDecimalPoint;
    }
    switch (key.key()) {
        case Qt::Key_Backspace:
            return kBackspace;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return kCarriageReturn;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return std::nullopt;
        default:
            break;
    }
    const QString text = key.text();
    if (text.size() != 1) {
        return std::nullopt;
    }
    return text.front().unicode();
}

// The action of the control's window whose shortcut the key combination is, if any. The keypad
// makes no difference: Insert on the keypad is Insert.
QAction* WindowShortcutOf(const QWidget& control, const QKeyEvent& key) {
    const QKeySequence pressed(
        QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key())));
    const QList<QAction*> actions = control.window()->actions();
    const auto found = std::find_if(actions.cbegin(), actions.cend(), [&](const QAction* action) {
        return action->isEnabled() && action->shortcuts().contains(pressed);
    });
    return found != actions.cend() ? *found : nullptr;
}

}  // namespace

void InputRouter::watch(QWidget& control, TypingRule typing, bool editMenu) {
    rules_.insert(&control, {typing, editMenu});
    control.installEventFilter(this);
}

bool InputRouter::eventFilter(QObject* watched, QEvent* event) {
    const auto rule = rules_.constFind(watched);
    if (rule == rules_.cend()) {
        return false;
    }
    auto& control = static_cast<QWidget&>(*watched);
    // A line takes some combinations for itself (Ctrl+C would copy its own selection alone):
    // the window's shortcuts stay the window's.
    if (event->type() == QEvent::ShortcutOverride &&
        WindowShortcutOf(control, static_cast<const QKeyEvent&>(*event)) != nullptr) {
        event->ignore();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        return routeKey(control, *rule, static_cast<const QKeyEvent&>(*event));
    }
    if (event->type() == QEvent::MouseButtonPress && rule->editMenu) {
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        if (mouse.button() == Qt::RightButton) {
            emit editMenuRequested(mouse.globalPosition().toPoint());
            return true;
        }
        if (mouse.button() == Qt::MiddleButton) {
            emit primaryPasteRequested();
            return true;
        }
    }
    return false;
}

bool InputRouter::routeKey(QWidget& control, const Rule& rule, const QKeyEvent& key) {
    // A shortcut of the window's reaches a control only when it was not taken as a shortcut:
    // the window was not yet the active one. On Wayland Qt makes it active only after the
    // keys that came with the keyboard focus, so the first shortcut after a start or a
    // switch of windows would be lost.
    if (QAction* action = WindowShortcutOf(control, key)) {
        action->trigger();
        return true;
    }
    const std::optional<int> code = TypedCode(key);
    if (!code) {
        return false;
    }
    // Space presses a focused key, the keyboard's only way to the keys the keyboard map
    // leaves out; the map itself has nothing for a blank.
    if (*code == kSpace && qobject_cast<QAbstractButton*>(&control) != nullptr) {
        return false;
    }
    const bool passes = rule.typing == TypingRule::PassAll ||
                        (rule.typing == TypingRule::BackspaceOnly && *code == kBackspace);
    if (passes) {
        emit typed(*code);
    }
    // Consumed either way: Enter must not also press the focused key, and no character
    // may land in a display line by itself.
    return true;
}

}  // namespace zentavo::ui
