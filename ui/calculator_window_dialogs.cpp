// The windows the calculator opens: the help, its tools (the functions palette; the tape has
// a file of its own), the About box and the Options dialog.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QWindow>
#include <algorithm>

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

// A tool takes the calculator's shortcuts, its menu and its typing as the calculator does: the
// keyboard works in whichever of them is active, also after a click on a palette key.
void CalculatorWindow::watchTool(ToolWindow& tool) {
    actions_->cover(tool);
    connect(&tool, &ToolWindow::menuRequested, this, [this](QPoint at) { windowMenu().popup(at); });
    connect(&tool, &ToolWindow::closed, this, [this] {
        const QList<ToolWindow*> tools = findChildren<ToolWindow*>(Qt::FindDirectChildrenOnly);
        (*actions_)[WindowAction::CloseTool].setEnabled(
            std::any_of(tools.cbegin(), tools.cend(),
                        [](const ToolWindow* tool) { return !tool->isHidden(); }));
    });
}

void CalculatorWindow::openPalette() {
    if (palette_ == nullptr) {
        palette_ = new FunctionsPalette(*this, abilities_);
        watchTool(*palette_);
        for (const FunctionsPalette::Key& key : palette_->keys()) {
            watch(*key.button, key.row->typing);
        }
        connect(palette_, &FunctionsPalette::pressed, this,
                [this](const catalogue::KeyRow& key) { perform(key.action); });
    }
    palette_->open();
    (*actions_)[WindowAction::CloseTool].setEnabled(true);
}

// Escape closes the tool it is pressed in; pressed in the calculator, every tool.
void CalculatorWindow::closeTool() {
    const QList<ToolWindow*> tools = findChildren<ToolWindow*>(Qt::FindDirectChildrenOnly);
    const QWidget* focus = QApplication::focusWidget();
    for (ToolWindow* tool : tools) {
        // A tool window counts as active while the calculator is (QWidget::isActiveWindow).
        if (!tool->isHidden() &&
            (QApplication::activeWindow() == tool || tool->isAncestorOf(focus))) {
            tool->close();
            return;
        }
    }
    for (ToolWindow* tool : tools) {
        tool->close();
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
        for (ToolWindow* tool : findChildren<ToolWindow*>(Qt::FindDirectChildrenOnly)) {
            tool->followOnTop();
        }
    });
    dialog.exec();
    messages_.showPending();
}

}  // namespace zentavo::ui
