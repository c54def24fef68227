#include "frmOptions.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "frmCalc.h"
#include "set_top_most.h"
#include "preferences.h"
#include "twips.h"
#include "window_geometry.h"

namespace zentavo::ui {
namespace {

// A fixed border with a close box, and neither a minimise nor a maximise box.
constexpr Qt::WindowFlags kWindowFlags = Qt::Dialog | Qt::CustomizeWindowHint |
                                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                         Qt::WindowCloseButtonHint;

constexpr int kOptionsWidthTwips = 2295;
constexpr int kOptionsHeightTwips = 3705;

constexpr ControlDesign kChkOnTop{"chkOnTop", "Always On Top", {240, 120, 1695, 255}};
constexpr ControlDesign kChkClock{"chkClock", "Show Clock", {240, 480, 1455, 375}};
constexpr ControlDesign kFrame{"frame", "Startup Position", {120, 1080, 2055, 1815}};
constexpr std::array kOptbuttStartPos{
    ControlDesign{"optbuttStartPos(0)", "Save on exit", {240, 360, 1575, 255}},
    ControlDesign{"optbuttStartPos(1)", "Always Same", {240, 840, 1575, 255}},
};
constexpr ControlDesign kCmdSetNow{"cmdSetNow", "Set Now", {480, 1200, 1095, 375}};
constexpr ControlDesign kCmdOk{"cmdOk", "OK", {120, 3120, 975, 495}};
constexpr ControlDesign kCommand3{"Command3", "Cancel", {1200, 3120, 975, 495}};

// Neither button is pressed by Enter, not even the focused one: a dialog's push buttons
// otherwise take Enter as soon as they have had the focus.
QPushButton* MakeButton(QWidget& container, const ControlDesign& design) {
    auto* button = MakeControl<QPushButton>(container, design);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

frmOptions::frmOptions(frmCalc& calculator)
    : FixedDialog(&calculator, kWindowFlags, kOptionsWidthTwips, kOptionsHeightTwips),
      calculator_(calculator),
      chkOnTop_(MakeControl<QCheckBox>(*this, kChkOnTop)),
      chkClock_(MakeControl<QCheckBox>(*this, kChkClock)),
      frame_(MakeControl<QGroupBox>(*this, kFrame)),
      optbuttStartPos_{MakeControl<QRadioButton>(*frame_, kOptbuttStartPos[0]),
                       MakeControl<QRadioButton>(*frame_, kOptbuttStartPos[1])},
      cmdSetNow_(MakeButton(*frame_, kCmdSetNow)),
      cmdOk_(MakeButton(*this, kCmdOk)),
      Command3_(MakeButton(*this, kCommand3)) {
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("Options"));
    setWindowIcon(calculator.windowIcon());

    chkOnTop_->setChecked(true);
    chkClock_->setChecked(true);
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
    connect(cmdSetNow_, &QPushButton::clicked, this, &frmOptions::cmdSetNow_Click);
    connect(cmdOk_, &QPushButton::clicked, this, &frmOptions::cmdOk_Click);
    connect(Command3_, &QPushButton::clicked, this, &QDialog::reject);
    load();
}

// Each step stands alone: a value that is missing or does not convert leaves its control
// as the design has it.
void frmOptions::load() {
    applyTopMostRule();
    centreOverCalculator();
    if (const auto onTop = settings::OnTopBoxChecked()) {
        chkOnTop_->setChecked(*onTop);
    }
    if (const auto clock = settings::ClockBoxChecked()) {
        chkClock_->setChecked(*clock);
    }
    // Clearing "Save on exit" leaves "Always Same" as the one choice.
    optbuttStartPos_[settings::SavePlacementOnExit() ? 0 : 1]->setChecked(true);
}

// Centred on the calculator's outer frame even where that puts part of the dialog off the
// screen: it is the calculator the user is looking at.
void frmOptions::centreOverCalculator() {
    const settings::FrameTwips calculator = OuterFrameTwips(calculator_);
    settings::FrameTwips dialog = OuterFrameTwips(*this);
    dialog.left = calculator.left + calculator.width / 2 - dialog.width / 2;
    dialog.top = calculator.top + calculator.height / 2 - dialog.height / 2;
    MoveOuterFrame(*this, dialog);
}

// The write stands whatever closes the dialog afterwards.
void frmOptions::cmdSetNow_Click() {
    calculator_.SavePlacement();
}

// "Position" takes effect only when the calculator closes; the other two at once.
void frmOptions::cmdOk_Click() {
    const bool clock = chkClock_->isChecked();
    const bool onTop = chkOnTop_->isChecked();
    settings::StoreClock(clock);
    settings::StoreOnTop(onTop);
    settings::StoreSavePlacementOnExit(optbuttStartPos_[0]->isChecked());
    calculator_.ShowClock(clock);
    SetTopMost(calculator_, onTop ? 1 : 0);
    accept();
}

void ShowOptionsDialog(frmCalc& calculator) {
    frmOptions dialog(calculator);
    dialog.exec();
}

}  // namespace zentavo::ui
