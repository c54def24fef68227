#include "frmOptions.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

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

frmOptions::frmOptions(QWidget& calculator)
    : FixedDialog(&calculator, kWindowFlags, kOptionsDesign.widthTwips, kOptionsDesign.heightTwips),
      chkOnTop_(MakeControl<QCheckBox>(*this, kOptionsDesign.chkOnTop)),
      chkClock_(MakeControl<QCheckBox>(*this, kOptionsDesign.chkClock)),
      frame_(MakeControl<QGroupBox>(*this, kOptionsDesign.frame)),
      optbuttStartPos_{MakeControl<QRadioButton>(*frame_, kOptionsDesign.optbuttStartPos[0]),
                       MakeControl<QRadioButton>(*frame_, kOptionsDesign.optbuttStartPos[1])},
      cmdSetNow_(MakeButton(*frame_, kOptionsDesign.cmdSetNow)),
      cmdOk_(MakeButton(*this, kOptionsDesign.cmdOk)),
      Command3_(MakeButton(*this, kOptionsDesign.Command3)) {
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("Options"));
    setWindowIcon(calculator.windowIcon());

    optbuttStartPos_[0]->setChecked(true);
    cmdSetNow_->setEnabled(false);

    const std::array<QWidget*, 7> tabOrder{
        chkOnTop_, chkClock_, optbuttStartPos_[0], optbuttStartPos_[1], cmdSetNow_,
        cmdOk_,    Command3_};
    for (std::size_t i = 1; i < tabOrder.size(); ++i) {
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    }
    chkOnTop_->setFocus();

    // Set Now can be pressed exactly while "Always Same" is selected, however it came to be.
    connect(optbuttStartPos_[1], &QRadioButton::toggled, cmdSetNow_, &QPushButton::setEnabled);
    connect(cmdSetNow_, &QPushButton::clicked, this, &frmOptions::setNowPressed);
    connect(cmdOk_, &QPushButton::clicked, this, &frmOptions::cmdOk_Click);
    connect(Command3_, &QPushButton::clicked, this, &QDialog::reject);
    load(calculator);
}

// Each step stands alone: a value that is missing or does not convert leaves its control
// as the design has it.
void frmOptions::load(const QWidget& calculator) {
    applyTopMostRule();
    new FramePlacement(*this, [this, &calculator] { centreOver(calculator); });
    chkOnTop_->setChecked(settings::OnTopBoxChecked());
    chkClock_->setChecked(settings::ClockBoxChecked());
    // Clearing "Save on exit" leaves "Always Same" as the one choice.
    optbuttStartPos_[settings::SavePlacementOnExit() ? 0 : 1]->setChecked(true);
}

// Centred on the calculator's outer frame even where that puts part of the dialog off the
// screen: it is the calculator the user is looking at.
void frmOptions::centreOver(const QWidget& calculator) {
    const settings::FrameTwips under = OuterFrameTwips(calculator);
    settings::FrameTwips dialog = OuterFrameTwips(*this);
    dialog.left = under.left + under.width / 2 - dialog.width / 2;
    dialog.top = under.top + under.height / 2 - dialog.height / 2;
    MoveOuterFrame(*this, dialog);
}

// "Position" takes effect only when the calculator closes; the other two at once, so the
// calculator hears of them before the dialog closes.
void frmOptions::cmdOk_Click() {
    const bool clock = chkClock_->isChecked();
    const bool onTop = chkOnTop_->isChecked();
    settings::StoreClock(clock);
    settings::StoreOnTop(onTop);
    settings::StoreSavePlacementOnExit(optbuttStartPos_[0]->isChecked());
    emit choicesAccepted(clock, onTop);
    accept();
}

}  // namespace zentavo::ui
