#pragma once

#include <array>
#include "fixed_dialog.h"
#include "platform_abilities.h"
#include "store.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace zentavo::ui {

// The Options dialog: whether the calculator stays on top, whether its clock line replaces
// level 7, and whether its position is saved whenever it closes. The dialog takes its states
// from the store each time it opens and only OK stores them. It reports what the user chose
// and leaves the calculator to act on it.
class OptionsDialog : public FixedDialog {
    Q_OBJECT

  public:
    // Loads the dialog centred over the calculator, its parent, but does not show it. The
    // controls of what the platform cannot do are disabled, their reason in their tooltips,
    // and OK leaves their stored values as they are.
    OptionsDialog(QWidget& calculator, settings::Store& store,
                  PlatformAbilities abilities = RunningPlatformAbilities());

  signals:
    // Set Now was pressed: the calculator's present position is to be stored at once, and
    // stays stored whatever closes the dialog afterwards.
    void setNowPressed();

    // OK was pressed: the three states have been stored, and the clock line and the
    // calculator's stacking are to follow the two carried here. The dialog closes next.
    void choicesAccepted(bool showClock, bool onTop);

    // OK could not store the states, for this reason; they hold for this run all the same.
    void choicesNotStored(const zentavo::settings::StoreProblem& problem);

  private:
    void load(const QWidget& calculator);
    void disableWhatThePlatformCannotDo();
    void centreOver(const QWidget& calculator);
    void storeChoices();

    const PlatformAbilities abilities_;
    QCheckBox* onTopBox_;
    QCheckBox* clockBox_;
    QGroupBox* startPositionFrame_;
    std::array<QRadioButton*, 2> startPositionButtons_;
    QPushButton* setNowButton_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;
    settings::Store& store_;
};

}  // namespace zentavo::ui
