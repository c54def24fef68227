#pragma once

#include <array>
#include "fixed_dialog.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace zentavo::ui {

class frmCalc;

// The Options dialog: whether the calculator stays on top, whether its clock line replaces
// level 7, and whether its position is saved whenever it closes. The dialog takes its states
// from the store each time it opens; only OK stores them, and Set Now stores the calculator's
// present position at once.
class frmOptions : public FixedDialog {
    Q_OBJECT

  public:
    // Loads the dialog over the calculator window, but does not show it.
    explicit frmOptions(frmCalc& calculator);

  private:
    void load();
    void centreOverCalculator();
    void cmdSetNow_Click();
    void cmdOk_Click();

    frmCalc& calculator_;
    QCheckBox* chkOnTop_;
    QCheckBox* chkClock_;
    QGroupBox* frame_;
    std::array<QRadioButton*, 2> optbuttStartPos_;
    QPushButton* cmdSetNow_;
    QPushButton* cmdOk_;
    QPushButton* Command3_;
};

// Opens a new Options dialog over the calculator, modal, and destroys it once it is closed.
void ShowOptionsDialog(frmCalc& calculator);

}  // namespace zentavo::ui
