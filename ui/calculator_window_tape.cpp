// The calculator window's tape: opened by its action, shown anew after every key while it is
// open, its lines' values copied by Ctrl+C and the whole of it as keys.
#include <QClipboard>
#include <QGuiApplication>
#include <QTreeWidget>

#include "calculator_window.h"
#include "input_router.h"
#include "key_script.h"
#include "tape_window.h"
#include "window_actions.h"

namespace zentavo::ui {

// Keys typed in the list go to the calculator, as they do on its keys. The list takes the
// keyboard as the tape opens, inside the calculator's window as in a window of its own, so
// that its lines can be chosen and copied; Escape gives the keyboard back.
void CalculatorWindow::openTape() {
    if (tape_ == nullptr) {
        tape_ = new TapeWindow(*this, abilities_);
        watchTool(*tape_);
        watch(tape_->list(), TypingRule::PassAll);
    }
    tape_->open();
    tape_->list().setFocus(Qt::ShortcutFocusReason);
    showTape();
    (*actions_)[WindowAction::CloseTool].setEnabled(true);
}

// Nothing is done for a tape that does not show: it catches up when it is opened again.
void CalculatorWindow::showTape() {
    if (tape_ != nullptr && !tape_->isHidden()) {
        tape_->showTape(engine_);
    }
}

// The script is built only when asked for; an empty one leaves the clipboard as it was.
void CalculatorWindow::copyKeys() {
    const std::string script = catalogue::KeyScript(engine_);
    if (!script.empty()) {
        QGuiApplication::clipboard()->setText(QString::fromStdString(script));
    }
}

}  // namespace zentavo::ui
