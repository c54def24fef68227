#include "options_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <utility>

#include "frame_placement.h"
#include "options_design.h"
#include "preferences.h"
#include "window_geometry.h"

namespace zentavo::ui {
namespace {

// A fixed border with a close box, and neither a minimise nor a maximise box.
constexpr Qt::WindowFlags kWindowFlags = Qt::Dialog | Qt::CustomizeWindowHint |
                                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                         Qt::WindowCloseButtonHint;

// Neither button is pressed by Enter, not even the focused one: a dialog's push buttons
// otherwise take Enter as soon as they have had the focus.
QPushButton* MakeButton(QWidget& container, const ControlDesign& design) {
    auto* button = MakeControl<QPushButton>(container, design);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

OptionsDialog::OptionsDialog(QWidget& calculator, settings::Store& store,
                             PlatformAbilities abilities)
    : FixedDialog(&calculator, kWindowFlags, kOptionsDesign.widthTwips, kOptionsDesign.heightTwips),
      abilities_(std::move(abilities)),
      onTopBox_(MakeControl<QCheckBox>(*this, kOptionsDesign.onTopBox)),
      clockBox_(MakeControl<QCheckBox>(*this, kOptionsDesign.clockBox)),
      startPositionFrame_(MakeControl<QGroupBox>(*this, kOptionsDesign.frame)),
      startPositionButtons_{
          MakeControl<QRadioButton>(*startPositionFrame_, kOptionsDesign.startPositionButtons[0]),
          MakeControl<QRadioButton>(*startPositionFrame_, kOptionsDesign.startPositionButtons[1])},
      setNowButton_(MakeButton(*startPositionFrame_, kOptionsDesign.setNowButton)),
      okButton_(MakeButton(*this, kOptionsDesign.okButton)),
      cancelButton_(MakeButton(*this, kOptionsDesign.cancelButton)),
      store_(store) {
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("Options"));
    setWindowIcon(calculator.windowIcon());

    startPositionButtons_[0]->setChecked(true);
    setNowButton_->setEnabled(false);

    const std::array<QWidget*, 7> tabOrder{
        onTopBox_, clockBox_,    startPositionButtons_[0], startPositionButtons_[1], setNowButton_,
        okButton_, cancelButton_};
    for (std::size_t i = 1; i < tabOrder.size(); ++i) {
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    }

    // Set Now can be pressed exactly while "Always Same" is selected, however it came to be.
    connect(startPositionButtons_[1], &QRadioButton::toggled, setNowButton_,
            &QPushButton::setEnabled);
    connect(setNowButton_, &QPushButton::clicked, this, &OptionsDialog::setNowPressed);
    connect(okButton_, &QPushButton::clicked, this, &OptionsDialog::storeChoices);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    load(calculator);
    disableWhatThePlatformCannotDo();
    (onTopBox_->isEnabled() ? onTopBox_ : clockBox_)->setFocus();
}

// Each step stands alone: a value that is missing or does not convert leaves its control
// as the design has it.
void OptionsDialog::load(const QWidget& calculator) {
    const settings::Preferences preferences(store_);
    applyTopMostRule(preferences);
    new FramePlacement(*this, [this, &calculator] { centreOver(calculator); });
    onTopBox_->setChecked(preferences.onTopBoxChecked());
    clockBox_->setChecked(preferences.clockBoxChecked());
    // Clearing "Save on exit" leaves "Always Same" as the one choice.
    startPositionButtons_[preferences.savePlacementOnExit() ? 0 : 1]->setChecked(true);
}

// The controls keep showing the stored values, which stay for a platform that can use them.
void OptionsDialog::disableWhatThePlatformCannotDo() {
    if (!abilities_.keepsOnTop()) {
        onTopBox_->setEnabled(false);
        onTopBox_->setToolTip(abilities_.whyNoOnTop);
    }
    if (!abilities_.placesWindows()) {
        startPositionFrame_->setEnabled(false);
        for (QWidget* control :
             std::array<QWidget*, 4>{startPositionFrame_, startPositionButtons_[0],
                                     startPositionButtons_[1], setNowButton_}) {
            control->setToolTip(abilities_.whyNoPlacement);
        }
    }
}

// Centred on the calculator's outer frame even where that puts part of the dialog off the
// screen: it is the calculator the user is looking at.
void OptionsDialog::centreOver(const QWidget& calculator) {
    const settings::FrameTwips under = OuterFrameTwips(calculator);
    settings::FrameTwips dialog = OuterFrameTwips(*this);
    dialog.left = under.left + under.width / 2 - dialog.width / 2;
    dialog.top = under.top + under.height / 2 - dialog.height / 2;
    MoveOuterFrame(*this, dialog);
}

// "Position" takes effect only when the calculator closes; the other two at once, so the
// calculator hears of them before the dialog closes.
void OptionsDialog::storeChoices() {
    const bool clock = clockBox_->isChecked();
    const bool onTop = onTopBox_->isChecked();
    const settings::WriteResult stored = settings::StoreOptionChoices(
        store_, {clock, abilities_.keepsOnTop() ? std::optional(onTop) : std::nullopt,
                 abilities_.placesWindows() ? std::optional(startPositionButtons_[0]->isChecked())
                                            : std::nullopt});
    if (stored.problem) {
        emit choicesNotStored(*stored.problem);
    }
    emit choicesAccepted(clock, onTop);
    accept();
}

}  // namespace zentavo::ui
