// The windows the calculator opens: the help, the functions palette, the About box and the
// Options dialog.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QWindow>

#include "calculator_window.h"
#include "dialogs/about_box.h"
#include "dialogs/options_dialog.h"
#include "functions_palette.h"
#include "help_viewer.h"
#include "input_router.h"
#include "set_top_most.h"
#include "window_actions.h"

namespace zentavo::ui {

void CalculatorWindow::showHelp() {
    if (help_ == nullptr) {
        help_ = new HelpViewer(this);
    }
    help_->openContents(HelpSearchPaths());
    help_->show();
    help_->raise();
    help_->activateWindow();
}

// The palette takes the calculator's shortcuts and typing as the calculator does: the keyboard
// works in whichever of the two is active, also after a click on a palette key.
void CalculatorWindow::openPalette() {
    if (palette_ == nullptr) {
        palette_ = new FunctionsPalette(*this, abilities_);
        actions_->cover(*palette_);
        for (const FunctionsPalette::Key& key : palette_->keys()) {
            input_->watch(*key.button, key.row->typing);
        }
        QAction& close = (*actions_)[WindowAction::CloseFunctions];
        connect(palette_, &FunctionsPalette::pressed, this,
                [this](const catalogue::KeyRow& key) { perform(key.action); });
        connect(palette_, &FunctionsPalette::menuRequested, this,
                [this](QPoint at) { windowMenu().popup(at); });
        connect(palette_, &FunctionsPalette::closed, this, [&close] { close.setEnabled(false); });
    }
    palette_->open();
    (*actions_)[WindowAction::CloseFunctions].setEnabled(true);
}

void CalculatorWindow::closePalette() {
    if (palette_ != nullptr) {
        palette_->close();
    }
}

// A dialog that the desktop let sink behind the calculator would leave the calculator looking
// frozen: the calculator made active (clicked) brings it forward.
void CalculatorWindow::bringModalForward() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == this) {
        return;
    }
    if (abilities_.stacksWindows) {
        modal->raise();
        modal->activateWindow();
        return;
    }
    // Where the desktop stacks windows itself, a window comes forward, and takes the keyboard,
    // when it is shown anew. Its native window only: hiding the dialog itself would end it.
    QWindow* shown = modal->windowHandle();
    shown->hide();
    shown->show();
}

void CalculatorWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        bringModalForward();
    }
}

void CalculatorWindow::showAboutBox() {
    ShowAboutBox(*this, store_);
}

// The dialog stores what the user chose; the window puts it into effect.
void CalculatorWindow::showOptionsDialog() {
    OptionsDialog dialog(*this, store_, abilities_);
    const auto notStored = [this](const settings::StoreProblem& problem) {
        storeTroubles_.report(settings::KeptFile::Settings, problem);
    };
    connect(&dialog, &OptionsDialog::setNowPressed, this, [this, notStored] {
        if (const auto problem = savePlacement().problem) {
            notStored(*problem);
        }
    });
    connect(&dialog, &OptionsDialog::choicesNotStored, this, notStored);
    connect(&dialog, &OptionsDialog::choicesAccepted, this, [this](bool clockShown, bool onTop) {
        showClock(clockShown);
        if (abilities_.keepsOnTop()) {
            SetTopMost(*this, onTop);
        }
        if (palette_ != nullptr) {
            palette_->followOnTop();
        }
    });
    dialog.exec();
    messages_.showPending();
}

}  // namespace zentavo::ui
