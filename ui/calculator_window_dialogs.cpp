// The windows the calculator opens: the help, the functions palette, the About box and the
// Options dialog.
#include "calculator_window.h"
#include "dialogs/about_box.h"
#include "dialogs/options_dialog.h"
#include "functions_palette.h"
#include "help_viewer.h"
#include "set_top_most.h"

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

// Typing goes on in the calculator after a palette key.
void CalculatorWindow::openPalette() {
    if (palette_ == nullptr) {
        palette_ = new FunctionsPalette(*this, abilities_.placesWindows());
        connect(palette_, &FunctionsPalette::pressed, this, [this](const catalogue::KeyRow& key) {
            perform(key.action);
            activateWindow();
        });
    }
    palette_->open();
}

void CalculatorWindow::showAboutBox() {
    ShowAboutBox(*this, store_);
}

// The dialog stores what the user chose; the window puts it into effect.
void CalculatorWindow::showOptionsDialog() {
    OptionsDialog dialog(*this, store_, abilities_);
    connect(&dialog, &OptionsDialog::setNowPressed, this, &CalculatorWindow::savePlacement);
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
}

}  // namespace zentavo::ui
