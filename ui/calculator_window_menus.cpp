// The calculator window's own menu, on the right button over the keys and from the keyboard:
// the window's actions, each enabled where it can act.
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>

#include "calc_menus.h"
#include "calculator_window.h"
#include "clipboard_offer.h"
#include "key_script.h"
#include "window_actions.h"

namespace zentavo::ui {

// The menu is built when first opened: most runs never open it.
QMenu& CalculatorWindow::windowMenu() {
    if (windowMenu_ == nullptr) {
        windowMenu_ = BuildWindowMenu(*this, *actions_);
        connect(windowMenu_, &QMenu::aboutToShow, this, &CalculatorWindow::showWhatTheMenuCanDo);
        // The shortcuts act whenever they are pressed: an action that cannot act does nothing.
        connect(windowMenu_, &QMenu::aboutToHide, this, [this] {
            for (QAction* item : windowMenu_->actions()) {
                item->setEnabled(true);
            }
        });
    }
    return *windowMenu_;
}

// The display lines have the edit menu of their own; a key passes the right button on to here.
void CalculatorWindow::contextMenuEvent(QContextMenuEvent* event) {
    // The menu key is a shortcut, as Shift+F10 is: it opens the menu at the focused key.
    if (event->reason() == QContextMenuEvent::Mouse) {
        windowMenu().popup(event->globalPos());
    }
    event->accept();
}

void CalculatorWindow::popUpAtFocus(QMenu& menu) {
    const QWidget* focus = QApplication::focusWidget();
    PopUpFor(menu, focus != nullptr ? *focus : *this);
}

// The items say what they can do now, and the Undo item what it brings back.
void CalculatorWindow::showWhatTheMenuCanDo() {
    offerKeptSession();
    for (const ActionSpec& spec : WindowActionTable()) {
        if (!spec.caption.empty()) {
            (*actions_)[spec].setEnabled(canDo(spec.action));
        }
    }
    const ActionSpec& undo = ActionOf(Command{Op::Undo});
    (*actions_)[undo].setText(
        engine_.undoBringsBackClosedSession()
            ? QStringLiteral("&Undo: bring back the last session")
            : QString::fromUtf8(undo.caption.data(), qsizetype(undo.caption.size())));
}

bool CalculatorWindow::canDo(const catalogue::KeyAction& action) const {
    using catalogue::KeyAction;
    if (action == KeyAction{Command{Op::Undo}}) {
        return engine_.canUndo();
    }
    if (action == KeyAction{Command{Op::Redo}}) {
        return engine_.canRedo();
    }
    if (action == KeyAction{WindowAction::CopyResult}) {
        return !copiedText().isEmpty();
    }
    if (action == KeyAction{WindowAction::CopyKeys}) {
        return !catalogue::KeyScript(engine_).empty();
    }
    if (action == KeyAction{WindowAction::Paste}) {
        return ClipboardOffersText();
    }
    return true;
}

}  // namespace zentavo::ui
