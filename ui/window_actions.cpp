#include "window_actions.h"

#include <QAction>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>

namespace zentavo::ui {
namespace {

constexpr QKeyCombination kNone{};

constexpr std::array kActions{
    ActionSpec{"&Undo", Command{Op::Undo}, {Qt::CTRL | Qt::Key_Z, kNone}},
    // Ctrl+Y first: the one the menu shows, as most desktop programs do.
    ActionSpec{
        "&Redo", Command{Op::Redo}, {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z}},
    ActionSpec{
        "&Copy", WindowAction::CopyResult, {Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::Key_Insert}, true},
    ActionSpec{"Copy as &keys", WindowAction::CopyKeys, {Qt::CTRL | Qt::SHIFT | Qt::Key_C, kNone}},
    ActionSpec{"&Paste", WindowAction::Paste, {Qt::CTRL | Qt::Key_V, Qt::SHIFT | Qt::Key_Insert}},
    ActionSpec{"&Functions palette", WindowAction::Functions, {Qt::CTRL | Qt::Key_F, kNone}, true},
    ActionSpec{"&Tape", WindowAction::Tape, {Qt::CTRL | Qt::Key_T, kNone}},
    ActionSpec{"&Help", WindowAction::Help, {QKeyCombination(Qt::Key_F1), kNone}},
    ActionSpec{"Cl&ose", WindowAction::Exit, {Qt::CTRL | Qt::Key_Q, kNone}, true},
    ActionSpec{"", WindowAction::CloseTool, {QKeyCombination(Qt::Key_Escape), kNone}},
    ActionSpec{"", WindowAction::Menu, {Qt::SHIFT | Qt::Key_F10, QKeyCombination(Qt::Key_Menu)}},
};

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace

std::span<const ActionSpec> WindowActionTable() {
    return kActions;
}

QList<QKeySequence> ShortcutsOf(const ActionSpec& spec) {
    QList<QKeySequence> shortcuts;
    for (const QKeyCombination keys : spec.keys) {
        if (keys != kNone) {
            shortcuts.append(QKeySequence(keys));
        }
    }
    return shortcuts;
}

const ActionSpec& ActionOf(const catalogue::KeyAction& action) {
    return *std::find_if(kActions.begin(), kActions.end(),
                         [&](const ActionSpec& spec) { return spec.action == action; });
}

WindowActions::WindowActions(QWidget& window,
                             std::function<void(const catalogue::KeyAction&)> perform)
    : QObject(&window) {
    for (const ActionSpec& spec : kActions) {
        auto* action = new QAction(FromUtf8(spec.caption), this);
        action->setShortcuts(ShortcutsOf(spec));
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [perform, &spec] { perform(spec.action); });
        window.addAction(action);
        actions_.push_back(action);
    }
}

void WindowActions::cover(QWidget& other) const {
    for (QAction* action : actions_) {
        other.addAction(action);
    }
}

void WindowActions::keepFrom(QWidget& control) {
    control.installEventFilter(this);
}

// A control takes a combination for itself by accepting its ShortcutOverride. A combination
// that comes to a control as a key press was not taken as a shortcut: the window was not yet
// the active one. On Wayland Qt makes a window active only after the keys that came with the
// keyboard focus, so the first shortcut after a start or a switch of windows would be lost.
// The keypad makes no difference: Insert on the keypad is Insert.
bool WindowActions::eventFilter(QObject* /*watched*/, QEvent* event) {
    const bool override = event->type() == QEvent::ShortcutOverride;
    if (!override && event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const QKeySequence pressed(
        QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key())));
    const auto ours = std::find_if(actions_.cbegin(), actions_.cend(), [&](const QAction* action) {
        return action->isEnabled() && action->shortcuts().contains(pressed);
    });
    if (ours == actions_.cend()) {
        return false;
    }
    if (override) {
        event->ignore();
    } else {
        (*ours)->trigger();
    }
    return true;
}

QAction& WindowActions::operator[](const ActionSpec& spec) const {
    return *actions_.at(static_cast<std::size_t>(&spec - kActions.data()));
}

}  // namespace zentavo::ui
