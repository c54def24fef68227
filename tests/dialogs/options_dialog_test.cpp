/*
 * Tests the Options dialog, both built directly and opened through the calculator's Options key. A
 * typical test fills the store, builds a CalculatorWindow and a dialog on it, drives the controls
 * by their design names, and then compares the widgets and the store with what is expected. Values
 * the windows are to load are stored before the window that reads them is built or opened. Runs
 * through the calculator go by whileOpen, which hands the open modal dialog to a lambda that has
 * to close it. All windows of a test share the fixture's store, so what the dialog writes can be
 * read back at once.
 */
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <cmath>

#include "calculator_window.h"
#include "conversions.h"
#include "dialogs/options_design.h"
#include "dialogs/options_dialog.h"
#include "platform_abilities.h"
#include "stored_values.h"
#include "twips.h"
#include "ui_fixture.h"
#include "window_probe.h"

using zentavo::ui::AbilitiesOf;
using zentavo::ui::CalculatorWindow;
using zentavo::ui::kOptionsDesign;
using zentavo::ui::kTwipsPerPixel;
using zentavo::ui::OptionsDialog;
using zentavo::ui::Pixels;
using zentavo::ui::PlatformAbilities;
using zentavo::ui::ToPixels;
using zentavo::ui::TwipsRect;
using namespace zentavo::testing;

namespace {

// StoredNow looks up these names and no others, so a value stored under a new name goes unnoticed
// by the comparisons until its name is added here.
const QStringList kValueNames{"OnTop", "clock", "Position", "Left", "Top"};

// Allows a lighter or darker grey but no tint: a red 4 steps from the dialog's passes and 5 steps
// fails, while green and blue must equal red exactly.
bool NearGrey(QColor colour) {
    return qAbs(colour.red() - kDialogGrey.red()) <= 4 && colour.red() == colour.green() &&
           colour.green() == colour.blue();
}

// The calculator opens the dialog through its Options key, and acts on what it reports.
void PressOptions(const CalculatorWindow& calc) {
    // The dialog runs inside this click, so callers hand this function to whileOpen, which can act
    // on the dialog before the click returns.
    Click(calc, {"cmdFunc(2)"});
}

// The clock field takes the place of the seventh stack level and its label, so all three must
// agree. A child of a hidden window is not visible, so the calculator has to be shown first;
// otherwise this and LevelSevenShown are both false.
bool ClockShown(const CalculatorWindow& calc) {
    return Find<QLineEdit>(calc, "txtTop(1)").isVisible() &&
           !Find<QLineEdit>(calc, "txtStack(7)").isVisible() &&
           !Find<QLabel>(calc, "Label1(6)").isVisible();
}

// Stricter than the negation of ClockShown: with the clock field and level seven visible together,
// both functions return false. Tests that check both therefore catch a display that was switched
// only halfway.
bool LevelSevenShown(const CalculatorWindow& calc) {
    return !Find<QLineEdit>(calc, "txtTop(1)").isVisible() &&
           Find<QLineEdit>(calc, "txtStack(7)").isVisible() &&
           Find<QLabel>(calc, "Label1(6)").isVisible();
}

// Tells what the window asks for through its flags, not where the window system has really stacked
// it.
bool TopMost(const QWidget& window) {
    return window.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

// Leaves out names that have no value, so comparing the result with an empty map proves that
// nothing was written, and a missing value differs from an empty text.
Stored StoredNow() {
    Stored stored;
    for (const QString& name : kValueNames) {
        if (const auto text = Read(name)) {
            stored.insert(name, *text);
        }
    }
    return stored;
}

// The margin ratio the store holds for one axis of a frame: near margin over far margin.
float MarginRatio(int nearEdge, int length, int screenLength) {
    // For a frame 200 long at 300 on a screen of 800, the far margin is 800 - (200 + 300) = 300
    // and the ratio is 1, which means centred. At 40 it is 40 / 560, about 0.071. The far edge
    // must not touch the screen's edge, or the divisor is zero.
    const float nearTwips = float(nearEdge) * kTwipsPerPixel;
    return nearTwips /
           (float(screenLength) * kTwipsPerPixel - (float(length) * kTwipsPerPixel + nearTwips));
}

}  // namespace

// Qt Test runs each private slot as a test, except init, cleanup and the slots ending in _data,
// which supply the rows for the slot of the same name. A renamed test needs its _data slot renamed
// with it.
class OptionsDialogTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs before each data row, not just before each test function, as cleanup runs after each.
    // Tests rely on this: several compare the store with an empty map without clearing it first.
    void init() { fixture_.begin(); }
    void cleanup() { fixture_.end(); }

    void windowFollowsTheDesign();
    void controlsFollowTheDesign_data();
    void controlsFollowTheDesign();
    void tabOrderFollowsTheDesign();
    void loadingTakesTheStoredStates_data();
    void loadingTakesTheStoredStates();
    void optionButtonsSwitchSetNow();
    void okStoresAndApplies_data();
    void okStoresAndApplies();
    void setNowStoresThePlacementAtOnce();
    void reportsWhatTheUserChose();
    void closingWithoutOkStoresNothing_data();
    void closingWithoutOkStoresNothing();
    void keyboardHasNoDefaultOrCancelButton_data();
    void keyboardHasNoDefaultOrCancelButton();
    void centredOverTheCalculator_data();
    void centredOverTheCalculator();
    void opensModalAndAfreshEachTime();
    void optionsKeyOpensIt();
    void abilitiesOfEachPlatform_data();
    void abilitiesOfEachPlatform();
    void whatThePlatformCannotDoIsDisabledAndKept_data();
    void whatThePlatformCannotDoIsDisabledAndKept();
    void storedPlacementIsNeitherUsedNorWrittenWhereWindowsCannotBePlaced();

  private:
    // One object serves the whole run and is renewed by begin and end. The windows built from
    // kept() and store() are locals of the tests, so they are gone before cleanup ends the
    // fixture.
    UiFixture fixture_;
};

void OptionsDialogTest::windowFollowsTheDesign() {
    CalculatorWindow calc(fixture_.kept());
    OptionsDialog dialog(calc, fixture_.store());
    QCOMPARE(dialog.windowTitle(), "Options");
    QCOMPARE(dialog.size(),
             QSize(Pixels(kOptionsDesign.widthTwips), Pixels(kOptionsDesign.heightTwips)));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(dialog.minimumSize(), dialog.size());
    QCOMPARE(dialog.maximumSize(), dialog.size());
    const Qt::WindowFlags flags = dialog.windowFlags();
    // This hint switches off the default title bar buttons, so the title and the close button have
    // to be asked for by flags of their own.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    // Two null icons would have equal cache keys, so the comparison below means something only
    // once the calculator is known to have an icon.
    QVERIFY(!calc.windowIcon().isNull());
    QCOMPARE(dialog.windowIcon().cacheKey(), calc.windowIcon().cacheKey());
    // What shows beside the captions of the check boxes, the option buttons and the frame is
    // the dialog's grey; the style may shade the inside of the frame a shade darker.
    const QImage shot = dialog.grab().toImage();
    // The corner has to match exactly; only the places beside the captions get the tolerance of
    // NearGrey.
    QCOMPARE(shot.pixelColor(0, 0), kDialogGrey);
    for (const QString& name :
         QStringList{"chkOnTop", "chkClock", "frame", "optbuttStartPos(0)", "optbuttStartPos(1)"}) {
        const QWidget& control = Find<QWidget>(dialog, name);
        // Samples 2 pixels in from the right edge and 1 below the top, clear of the caption: (98,
        // 1) in a control 100 wide. mapTo turns that into dialog coordinates, because the picture
        // is of the whole dialog and some controls sit inside the frame.
        const QColor behind =
            shot.pixelColor(control.mapTo(&dialog, QPoint(control.width() - 2, 1)));
        QVERIFY2(NearGrey(behind), qPrintable(name + ": " + behind.name()));
    }
}

// The design's controls, their captions and their places in twips in their container.
void OptionsDialogTest::controlsFollowTheDesign_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<bool>("enabled");

    // The row's name is also the control's object name, by which the test finds it. Places are
    // given in twips and compared in pixels, so ToPixels converts them here.
    const auto row = [](const char* name, const char* kind, const char* caption,
                        const char* container, TwipsRect twips, bool enabled = true) {
        QTest::newRow(name) << kind << caption << container << ToPixels(twips) << enabled;
    };
    row("chkOnTop", "QCheckBox", "Always On Top", "frmOptions", {240, 120, 1695, 255});
    row("chkClock", "QCheckBox", "Show Clock", "frmOptions", {240, 480, 1455, 375});
    row("frame", "QGroupBox", "Startup Position", "frmOptions", {120, 1080, 2055, 1815});
    // The places of the option buttons and of Set Now count from the frame's corner, not the
    // dialog's, because the frame is their parent.
    row("optbuttStartPos(0)", "QRadioButton", "Save on exit", "frame", {240, 360, 1575, 255});
    row("optbuttStartPos(1)", "QRadioButton", "Always Same", "frame", {240, 840, 1575, 255});
    // Disabled at the start because an empty store selects "Save on exit", and Set Now is
    // available only with "Always Same".
    row("cmdSetNow", "QPushButton", "Set Now", "frame", {480, 1200, 1095, 375}, false);
    row("cmdOk", "QPushButton", "OK", "frmOptions", {120, 3120, 975, 495});
    row("Command3", "QPushButton", "Cancel", "frmOptions", {1200, 3120, 975, 495});
}

void OptionsDialogTest::controlsFollowTheDesign() {
    CalculatorWindow calc(fixture_.kept());
    const OptionsDialog dialog(calc, fixture_.store());
    const QWidget& control = Find<QWidget>(dialog, QTest::currentDataTag());
    // Compares the exact class name, so a subclass with its own meta-object would fail here even
    // though a cast to the base would succeed.
    QTEST(QString::fromLatin1(control.metaObject()->className()), "kind");
    // A group box has a title and is not a button, so just one of these two casts succeeds for
    // each row. A row for a control of another kind would leave both null and needs its own way to
    // get a caption.
    const auto* frame = qobject_cast<const QGroupBox*>(&control);
    const auto* button = qobject_cast<const QAbstractButton*>(&control);
    QTEST(frame != nullptr ? frame->title() : button->text(), "caption");
    QTEST(control.parentWidget()->objectName(), "container");
    QTEST(control.geometry(), "place");
    QTEST(control.isEnabled(), "enabled");
}

void OptionsDialogTest::tabOrderFollowsTheDesign() {
    CalculatorWindow calc(fixture_.kept());
    OptionsDialog dialog(calc, fixture_.store());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Compares addresses, so it has to be this very widget that holds the focus. It is also where
    // the chain below starts.
    QCOMPARE(dialog.focusWidget(), &Find<QWidget>(dialog, "chkOnTop"));
    // Set Now is expected in its place in the order although it starts out disabled with an empty
    // store.
    QCOMPARE(TabChain(*dialog.focusWidget()),
             QStringList({"chkOnTop", "chkClock", "optbuttStartPos(0)", "optbuttStartPos(1)",
                          "cmdSetNow", "cmdOk", "Command3"}));
}

void OptionsDialogTest::loadingTakesTheStoredStates_data() {
    // "topMost" is the dialog's own window flag and "onTop" the state of its check box. They are
    // separate columns because the same stored text can give different answers for the two.
    QTest::addColumn<Stored>("stored");
    QTest::addColumn<bool>("topMost");
    QTest::addColumn<bool>("onTop");
    QTest::addColumn<bool>("clock");
    QTest::addColumn<bool>("saveOnExit");

    // The dialog reads "OnTop" twice, as a boolean for its own stacking and as a whole
    // number for the check box; "clock" as a whole number. A box whose value is missing or
    // unreadable shows what the calculator makes of it: "OnTop" read as a whole number,
    // "clock" as a boolean.
    QTest::newRow("nothing stored") << Stored{} << true << false << false << true;
    QTest::newRow("OnTop 0") << Stored{{"OnTop", "0"}} << false << false << false << true;
    QTest::newRow("OnTop 1") << Stored{{"OnTop", "1"}} << true << true << false << true;
    QTest::newRow("OnTop False") << Stored{{"OnTop", "False"}} << false << false << false << true;
    // "True" counts for the stacking but not as a whole number, so the box stays unchecked. The
    // same text under "clock" checks its box, because there the fallback is a boolean.
    QTest::newRow("OnTop True") << Stored{{"OnTop", "True"}} << true << false << false << true;
    // As a boolean 0.4 is not zero, so the dialog stays on top; as a whole number it becomes 0, so
    // the box is unchecked.
    QTest::newRow("OnTop 0.4") << Stored{{"OnTop", "0.4"}} << true << false << false << true;
    QTest::newRow("OnTop garbage") << Stored{{"OnTop", "yes"}} << true << false << false << true;
    QTest::newRow("clock 0") << Stored{{"clock", "0"}} << true << false << false << true;
    QTest::newRow("clock 1") << Stored{{"clock", "1"}} << true << false << true << true;
    QTest::newRow("clock True") << Stored{{"clock", "True"}} << true << false << true << true;
    QTest::newRow("clock False") << Stored{{"clock", "False"}} << true << false << false << true;
    // 40000 cannot be read as the whole number the dialog wants, so the boolean reading decides,
    // and a number other than zero is true.
    QTest::newRow("clock out of range")
        << Stored{{"clock", "40000"}} << true << false << true << true;
    QTest::newRow("clock garbage") << Stored{{"clock", "on"}} << true << false << false << true;
    // "Position" is read as a boolean: "False" and "0" select "Always Same", while a missing or
    // unreadable value leaves "Save on exit" selected.
    QTest::newRow("Position False")
        << Stored{{"Position", "False"}} << true << false << false << false;
    QTest::newRow("Position 0") << Stored{{"Position", "0"}} << true << false << false << false;
    QTest::newRow("Position True")
        << Stored{{"Position", "True"}} << true << false << false << true;
    QTest::newRow("Position garbage")
        << Stored{{"Position", "later"}} << true << false << false << true;
    QTest::newRow("all off") << Stored{{"OnTop", "0"}, {"clock", "0"}, {"Position", "False"}}
                             << false << false << false << false;
}

void OptionsDialogTest::loadingTakesTheStoredStates() {
    QFETCH(Stored, stored);
    QFETCH(bool, saveOnExit);
    // Has to come before both windows are built, since the dialog is examined without being shown
    // and so must have loaded its states by the end of its constructor.
    Store(stored);
    CalculatorWindow calc(fixture_.kept());
    const OptionsDialog dialog(calc, fixture_.store());
    QTEST(TopMost(dialog), "topMost");
    QTEST(Button(dialog, "chkOnTop").isChecked(), "onTop");
    QTEST(Button(dialog, "chkClock").isChecked(), "clock");
    QCOMPARE(Button(dialog, "optbuttStartPos(0)").isChecked(), saveOnExit);
    QCOMPARE(Button(dialog, "optbuttStartPos(1)").isChecked(), !saveOnExit);
    QCOMPARE(Button(dialog, "cmdSetNow").isEnabled(), !saveOnExit);
    // Loading must not tidy up the store: a text such as "True" or "yes" stays as it was until OK
    // is pressed.
    QCOMPARE(StoredNow(), stored);
}

void OptionsDialogTest::optionButtonsSwitchSetNow() {
    CalculatorWindow calc(fixture_.kept());
    OptionsDialog dialog(calc, fixture_.store());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QAbstractButton& setNow = Button(dialog, "cmdSetNow");
    Click(dialog, {"optbuttStartPos(1)"});
    QVERIFY(!Button(dialog, "optbuttStartPos(0)").isChecked());
    QVERIFY(setNow.isEnabled());
    // A second click on the selected option button must change nothing; code that toggled Set Now
    // on each click would disable it here.
    Click(dialog, {"optbuttStartPos(1)"});
    QVERIFY(setNow.isEnabled());
    Click(dialog, {"optbuttStartPos(0)"});
    QVERIFY(!Button(dialog, "optbuttStartPos(1)").isChecked());
    QVERIFY(!setNow.isEnabled());
    QVERIFY(dialog.isVisible());
    // Switching the options has no effect on the store by itself; the states are written on OK.
    QCOMPARE(StoredNow(), Stored{});
}

void OptionsDialogTest::okStoresAndApplies_data() {
    // The clicks toggle the boxes from their stored states, so the same "chkClock" turns the clock
    // on in one row and off in another. "written" is the whole content expected afterwards, not
    // just the changes.
    QTest::addColumn<Stored>("stored");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<Stored>("written");
    QTest::addColumn<bool>("clockShown");
    QTest::addColumn<bool>("topMost");

    // Unchanged, OK leaves the calculator as it was.
    QTest::newRow("nothing stored, nothing changed")
        << Stored{} << QStringList{} << Stored{{"clock", "0"}, {"OnTop", "0"}, {"Position", "True"}}
        << false << false;
    QTest::newRow("nothing stored, both turned on")
        << Stored{} << QStringList{"chkOnTop", "chkClock"}
        << Stored{{"clock", "1"}, {"OnTop", "1"}, {"Position", "True"}} << true << true;
    QTest::newRow("everything turned off")
        << Stored{{"clock", "1"}, {"OnTop", "1"}}
        << QStringList{"chkOnTop", "chkClock", "optbuttStartPos(1)"}
        << Stored{{"clock", "0"}, {"OnTop", "0"}, {"Position", "False"}} << false << false;
    QTest::newRow("Show Clock unchecked")
        << Stored{{"clock", "1"}, {"OnTop", "1"}} << QStringList{"chkClock"}
        << Stored{{"clock", "0"}, {"OnTop", "1"}, {"Position", "True"}} << false << true;
    QTest::newRow("Always On Top unchecked")
        << Stored{{"clock", "1"}, {"OnTop", "1"}, {"Position", "False"}} << QStringList{"chkOnTop"}
        << Stored{{"clock", "1"}, {"OnTop", "0"}, {"Position", "False"}} << true << false;
    QTest::newRow("everything turned on")
        << Stored{{"clock", "0"}, {"OnTop", "0"}, {"Position", "False"}}
        << QStringList{"chkOnTop", "chkClock", "optbuttStartPos(0)"}
        << Stored{{"clock", "1"}, {"OnTop", "1"}, {"Position", "True"}} << true << true;
    // OK writes the states in one fixed form whatever the old texts were: "True" becomes "1" for
    // the clock, "-1" becomes "1" for on-top, and "1" becomes "True" for the position.
    QTest::newRow("stored texts in other forms")
        << Stored{{"clock", "True"}, {"OnTop", "-1"}, {"Position", "1"}} << QStringList{}
        << Stored{{"clock", "1"}, {"OnTop", "1"}, {"Position", "True"}} << true << true;
}

void OptionsDialogTest::okStoresAndApplies() {
    QFETCH(Stored, stored);
    QFETCH(QStringList, clicks);
    QFETCH(bool, clockShown);
    Store(stored);
    CalculatorWindow calc(fixture_.kept());
    QVERIFY(ShowCalculatorAt(calc, {40, 30}));
    const ModalRun run = fixture_.whileOpen([&] { PressOptions(calc); },
                                            [&](QDialog& dialog) {
                                                Click(dialog, clicks);
                                                Click(dialog, {"cmdOk"});
                                            });
    // If no dialog had opened, the lambda and its clicks would never have run, so this has to be
    // checked before the results mean anything.
    QVERIFY(run.opened && !run.leftOpen);
    QTEST(StoredNow(), "written");
    QVERIFY(calc.isVisible());
    QCOMPARE(ClockShown(calc), clockShown);
    QCOMPARE(LevelSevenShown(calc), !clockShown);
    QTEST(TopMost(calc), "topMost");
}

void OptionsDialogTest::setNowStoresThePlacementAtOnce() {
    // Selects "Always Same" from the start, without which Set Now would be disabled and the click
    // would do nothing.
    Store({{"Position", "False"}});
    CalculatorWindow calc(fixture_.kept());
    QVERIFY(ShowCalculatorAt(calc, {40, 30}));
    // Made relative to the screen's corner, because the ratios measure margins within the screen
    // and a screen need not start at (0, 0).
    const QRect frame = calc.frameGeometry().translated(-Screen().topLeft());
    const ModalRun run = fixture_.whileOpen([&] { PressOptions(calc); },
                                            [&](QDialog& dialog) {
                                                Click(dialog, {"cmdSetNow"});
                                                // A failing QVERIFY returns from the lambda only,
                                                // not from the test. The dialog is then still open,
                                                // whileOpen rejects it, and the test goes on to the
                                                // check of leftOpen.
                                                QVERIFY(dialog.isVisible());
                                                // Checked while the dialog is still open, to show
                                                // that the placement is stored by Set Now itself.
                                                // The Cancel that follows must not take it back.
                                                QVERIFY(Read("Left").has_value());
                                                QVERIFY(Read("Top").has_value());
                                                Click(dialog, {"Command3"});
                                            });
    QVERIFY(run.opened && !run.leftOpen);
    const auto left = zentavo::settings::AsSingle(Read("Left").value_or("").toStdString());
    const auto top = zentavo::settings::AsSingle(Read("Top").value_or("").toStdString());
    QVERIFY(left && top);
    // QCOMPARE on floats allows a small relative difference, which leaves room for the ratio's
    // trip through text.
    QCOMPARE(*left, MarginRatio(frame.left(), frame.width(), Screen().width()));
    QCOMPARE(*top, MarginRatio(frame.top(), frame.height(), Screen().height()));
    // Set Now writes the two ratios and nothing else: the position choice keeps its value, and the
    // two check boxes are still not stored.
    QCOMPARE(Read("Position"), "False");
    QCOMPARE(Read("OnTop"), std::nullopt);
    QCOMPARE(Read("clock"), std::nullopt);
}

// The dialog stores the three states and reports the clock and on-top choices while it is
// still open; the placement Set Now asks for is the calculator's to store.
void OptionsDialogTest::reportsWhatTheUserChose() {
    // A plain widget takes the calculator's place, so nothing answers setNowPressed and the store
    // shows what the dialog writes by itself.
    QWidget calculator;
    OptionsDialog dialog(calculator, fixture_.store());
    QSignalSpy setNow(&dialog, &OptionsDialog::setNowPressed);
    QSignalSpy chosen(&dialog, &OptionsDialog::choicesAccepted);
    Stored storedWhenReported;
    bool openWhenReported = false;
    // The connection is direct, so the lambda runs in the middle of the signal and records the
    // store and the visibility at that moment. After the click it would be too late, as the dialog
    // has closed by then.
    connect(&dialog, &OptionsDialog::choicesAccepted, &dialog, [&] {
        storedWhenReported = StoredNow();
        openWhenReported = dialog.isVisible();
    });
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The option button comes first because it enables Set Now.
    Click(dialog, {"optbuttStartPos(1)", "cmdSetNow"});
    QCOMPARE(setNow.count(), 1);
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(StoredNow(), Stored{});
    Click(dialog, {"chkClock", "cmdOk"});
    QCOMPARE(chosen.count(), 1);
    // The clock choice comes first and on-top second. Only the clock box was clicked, so swapped
    // arguments would show up as false, true.
    QCOMPARE(chosen.at(0), (QVariantList{true, false}));
    QCOMPARE(storedWhenReported, (Stored{{"clock", "1"}, {"OnTop", "0"}, {"Position", "False"}}));
    QVERIFY(openWhenReported);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(setNow.count(), 1);
}

void OptionsDialogTest::closingWithoutOkStoresNothing_data() {
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Cancel") << false;
    QTest::newRow("close box") << true;
}

void OptionsDialogTest::closingWithoutOkStoresNothing() {
    QFETCH(bool, closeBox);
    CalculatorWindow calc(fixture_.kept());
    QVERIFY(ShowCalculatorAt(calc, {40, 30}));
    const ModalRun run = fixture_.whileOpen(
        [&] { PressOptions(calc); },
        [&](QDialog& dialog) {
            // The on-top box is clicked twice and ends as it began, while the clock and the
            // position are left changed, so there are pending choices for closing to discard.
            Click(dialog, {"chkOnTop", "chkClock", "chkOnTop", "optbuttStartPos(1)"});
            if (closeBox) {
                dialog.close();
            } else {
                Click(dialog, {"Command3"});
            }
        });
    QVERIFY(run.opened && !run.leftOpen);
    QCOMPARE(StoredNow(), Stored{});
    QVERIFY(LevelSevenShown(calc));
    QVERIFY(!TopMost(calc));
}

void OptionsDialogTest::keyboardHasNoDefaultOrCancelButton_data() {
    QTest::addColumn<QString>("focus");
    // The key and its modifiers travel as plain integers and are cast back to their Qt types where
    // the key is sent.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Enter on a check box") << "chkClock" << int(Qt::Key_Return) << 0;
    QTest::newRow("Enter on OK") << "cmdOk" << int(Qt::Key_Return) << 0;
    QTest::newRow("keypad Enter on OK") << "cmdOk" << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Enter on Set Now") << "cmdSetNow" << int(Qt::Key_Return) << 0;
    QTest::newRow("Escape on a check box") << "chkClock" << int(Qt::Key_Escape) << 0;
    QTest::newRow("Escape on Cancel") << "Command3" << int(Qt::Key_Escape) << 0;
}

void OptionsDialogTest::keyboardHasNoDefaultOrCancelButton() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    // Enables Set Now, since a disabled button could not take the focus in the row that needs it.
    Store({{"Position", "False"}});
    CalculatorWindow calc(fixture_.kept());
    QVERIFY(ShowCalculatorAt(calc, {40, 30}));
    const ModalRun run = fixture_.whileOpen([&] { PressOptions(calc); },
                                            [&](QDialog& dialog) {
                                                QWidget& control = Find<QWidget>(dialog, focus);
                                                control.setFocus();
                                                QTest::keyClick(&control, Qt::Key(key),
                                                                Qt::KeyboardModifiers(modifiers));
                                                // A QDialog by default closes on Escape and lets
                                                // Enter press a default button; here neither key may
                                                // do so, even on a focused OK or Cancel.
                                                QVERIFY(dialog.isVisible());
                                                Click(dialog, {"Command3"});
                                            });
    QVERIFY(run.opened && !run.leftOpen);
    const Stored unchanged{{"Position", "False"}};
    // Also covers Enter on Set Now: had it pressed the button, "Left" and "Top" would be in the
    // store.
    QCOMPARE(StoredNow(), unchanged);
}

void OptionsDialogTest::centredOverTheCalculator_data() {
    QTest::addColumn<QPoint>("corner");
    QTest::newRow("on the screen") << QPoint(100, 80);
    QTest::newRow("top-left corner") << QPoint(0, 0);
    // Leaves only 60 by 50 pixels of the calculator on the screen, so the dialog's expected place
    // lies partly or wholly outside. The expected position is the same plain centring as in the
    // other rows, with no clamping to the screen.
    QTest::newRow("past the right and bottom edges")
        << QPoint(Screen().width() - 60, Screen().height() - 50);
    QTest::newRow("past the left and top edges") << QPoint(-150, -120);
}

void OptionsDialogTest::centredOverTheCalculator() {
    QFETCH(QPoint, corner);
    CalculatorWindow calc(fixture_.kept());
    QVERIFY(ShowCalculatorAt(calc, Screen().topLeft() + corner));
    OptionsDialog dialog(calc, fixture_.store());
    // The outer frames' centres, to the nearest pixel. Until it is shown, the dialog's
    // outer frame is as large as its client area; once the platform has framed it, the dialog
    // is centred again on its whole frame.
    const QRect outer = calc.frameGeometry();
    // With an outer frame at 100, 300 wide, and a dialog 160 wide, the result is 100 + 150 - 80 =
    // 170. Halves are kept until Pixels turns the sum into whole pixels, so an odd width is
    // rounded once. The inner "corner" is one coordinate and hides the row's point of that name.
    const auto centred = [&](QSize dialogFrame) {
        const auto along = [](int corner, int length, int dialogLength) {
            return Pixels(float(corner) * kTwipsPerPixel + float(length) * kTwipsPerPixel / 2 -
                          float(dialogLength) * kTwipsPerPixel / 2);
        };
        return QPoint(along(outer.left(), outer.width(), dialogFrame.width()),
                      along(outer.top(), outer.height(), dialogFrame.height()));
    };
    QCOMPARE(dialog.pos(), centred(dialog.size()));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Both outer frames as they stand once shown: the platform may have moved either.
    const auto offCentre = [&] {
        const QPointF offset =
            QRectF(dialog.frameGeometry()).center() - QRectF(calc.frameGeometry()).center();
        return std::max(std::abs(offset.x()), std::abs(offset.y()));
    };
    // Retried because the second centring follows the platform's framing and may come after the
    // window is exposed. One pixel is allowed, as the centre of an odd length falls on half a
    // pixel.
    QTRY_VERIFY2(offCentre() <= 1,
                 qPrintable(QStringLiteral("%1 px off the centre").arg(offCentre())));
}

void OptionsDialogTest::opensModalAndAfreshEachTime() {
    CalculatorWindow calc(fixture_.kept());
    QVERIFY(ShowCalculatorAt(calc, {40, 30}));
    QWidget& seven = Find<QWidget>(calc, "cmdKeyDigit(7)");
    const QPoint sevenAt = seven.mapTo(&calc, seven.rect().center());
    // Sent to the native window rather than to the key's widget, so that it passes through Qt's
    // modal blocking. That it enters a 7 now shows the click works, without which the blocked
    // click later would prove nothing.
    QTest::mouseClick(calc.windowHandle(), Qt::LeftButton, {}, sevenAt);
    QCOMPARE(Find<QLineEdit>(calc, "txtStack(0)").text(), "7");

    // Becomes null when the dialog is destroyed, which tells a deleted dialog from one that is
    // merely hidden.
    QPointer<QDialog> opened;
    bool clockChecked = true;
    const auto open = [&] { PressOptions(calc); };
    const auto lookAndCancel = [&](QDialog& dialog) {
        opened = &dialog;
        QVERIFY(qobject_cast<OptionsDialog*>(&dialog) != nullptr);
        QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
        QCOMPARE(dialog.parentWidget(), &calc);
        // A click that reaches the calculator through the platform finds it blocked.
        QTest::mouseClick(calc.windowHandle(), Qt::LeftButton, {}, sevenAt);
        // Had the click got through, the entry would have gained a second digit.
        QCOMPARE(Find<QLineEdit>(calc, "txtStack(0)").text(), "7");
        clockChecked = Button(dialog, "chkClock").isChecked();
        Click(dialog, {"Command3"});
    };
    Store({{"clock", "1"}});
    QVERIFY(fixture_.whileOpen(open, lookAndCancel).opened);
    QVERIFY(opened.isNull());
    QVERIFY(clockChecked);

    // The calculator is the same as before and only the store has changed, so an unchecked box
    // shows that the dialog reads the store at each opening.
    Store({{"clock", "0"}});
    QVERIFY(fixture_.whileOpen(open, lookAndCancel).opened);
    QVERIFY(opened.isNull());
    QVERIFY(!clockChecked);
}

void OptionsDialogTest::optionsKeyOpensIt() {
    CalculatorWindow calc(fixture_.kept());
    QVERIFY(ShowCalculatorAt(calc, {40, 30}));
    const ModalRun run =
        fixture_.whileOpen([&] { Click(calc, {"cmdFunc(2)"}); },
                           [&](QDialog& dialog) {
                               // A modal dialog of another kind would also count as opened, so its
                               // class is checked too.
                               QVERIFY(qobject_cast<OptionsDialog*>(&dialog) != nullptr);
                               Click(dialog, {"Command3"});
                           });
    QVERIFY(run.opened && !run.leftOpen);
}

void OptionsDialogTest::abilitiesOfEachPlatform_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("places");
    QTest::addColumn<bool>("onTop");
    QTest::newRow("X11") << "xcb" << true << true;
    QTest::newRow("Wayland") << "wayland" << false << false;
    QTest::newRow("Wayland through EGL") << "wayland-egl" << false << false;
    QTest::newRow("the tests' offscreen platform") << "offscreen" << true << true;
}

void OptionsDialogTest::abilitiesOfEachPlatform() {
    QFETCH(QString, platform);
    // The answer depends on the name alone, so the abilities of a platform can be asked for while
    // the tests run on another one.
    const PlatformAbilities abilities = AbilitiesOf(platform);
    QTEST(abilities.placesWindows(), "places");
    QTEST(abilities.keepsOnTop(), "onTop");
}

// On a platform that can neither place the calculator nor keep it on top, the dialog shows
// the stored states, disabled and saying why, and OK stores only what the user could change;
// Set Now stores nothing there. The stored values stay for an X11 session.
void OptionsDialogTest::whatThePlatformCannotDoIsDisabledAndKept_data() {
    // The rows carry "Left" and "Top" so that a lost or rewritten placement shows, and no "clock",
    // so that one click on its box always means turning it on.
    QTest::addColumn<Stored>("stored");
    QTest::newRow("on top, saved on exit")
        << Stored{{"OnTop", "1"}, {"Position", "True"}, {"Left", "0.5"}, {"Top", "0.25"}};
    QTest::newRow("not on top, always the same")
        << Stored{{"OnTop", "0"}, {"Position", "False"}, {"Left", "2"}, {"Top", "0"}};
    QTest::newRow("nothing stored") << Stored{};
}

void OptionsDialogTest::whatThePlatformCannotDoIsDisabledAndKept() {
    QFETCH(Stored, stored);
    Store(stored);
    // Passing the abilities in gives the calculator the limits of Wayland whatever platform the
    // test runs on.
    CalculatorWindow calc(fixture_.kept(), AbilitiesOf(u"wayland"));
    calc.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calc));
    const ModalRun run = fixture_.whileOpen(
        [&] { PressOptions(calc); },
        [&](QDialog& dialog) {
            const auto& onTop = Find<QCheckBox>(dialog, "chkOnTop");
            QVERIFY(!onTop.isEnabled());
            QVERIFY(onTop.toolTip().contains("Wayland"));
            QCOMPARE(onTop.isChecked(), stored.value("OnTop") == "1");
            // The on-top box comes first in the tab order but is disabled, so the focus starts on
            // the next control.
            QCOMPARE(dialog.focusWidget(), &Find<QWidget>(dialog, "chkClock"));
            for (const QString& name :
                 QStringList{"frame", "optbuttStartPos(0)", "optbuttStartPos(1)", "cmdSetNow"}) {
                const QWidget& control = Find<QWidget>(dialog, name);
                QVERIFY2(!control.isEnabled(), qPrintable(name));
                QVERIFY2(control.toolTip().contains("Wayland"), qPrintable(name));
            }
            QVERIFY(Find<QWidget>(dialog, "chkClock").isEnabled());
            // What a Set Now would ask the calculator for, were it pressed.
            emit qobject_cast<OptionsDialog*>(&dialog)->setNowPressed();
            Click(dialog, {"chkClock", "cmdOk"});
        });
    QVERIFY(run.opened && !run.leftOpen);
    QCOMPARE(Read("clock"), "1");
    Stored expected = stored;
    // The clock is the one value that may change. With nothing stored, the result holds "clock"
    // alone, so "OnTop" and "Position" must not be written even with their defaults.
    expected.insert("clock", "1");
    QCOMPARE(StoredNow(), expected);
    QVERIFY(!TopMost(calc));
    // Closing is when "Save on exit" would store the placement, so the store is compared once more
    // afterwards.
    calc.close();
    QCOMPARE(StoredNow(), expected);
}

// Where the platform does not tell a window's position, the stored ratios are not applied
// and the position the platform reports is not stored over them.
void OptionsDialogTest::storedPlacementIsNeitherUsedNorWrittenWhereWindowsCannotBePlaced() {
    // Each call builds a new calculator on the given store and returns where it stood. It tries
    // both ways of saving, the direct call and closing, so that either one writing to the store
    // would show.
    const auto openedAt = [this](const Stored& stored) {
        Store(stored);
        CalculatorWindow calc(fixture_.kept(), AbilitiesOf(u"wayland"));
        calc.show();
        // There is no event to wait for when a window is to stay where it is, so a fixed time is
        // given for a late move to show.
        QTest::qWait(100);
        const QPoint at = calc.pos();
        calc.savePlacement();
        calc.close();
        return at;
    };
    // These ratios would move the window visibly if they were used: 3 means a left margin three
    // times the right one, so a frame 200 wide on a screen of 800 would stand at 450.
    const Stored stored{{"Left", "3"}, {"Top", "1.5"}, {"Position", "True"}};
    // Gives the position the platform picks by itself, against which the run with stored ratios is
    // measured.
    const QPoint unplaced = openedAt({});
    QCOMPARE(StoredNow(), Stored{});
    QCOMPARE(openedAt(stored), unplaced);
    QCOMPARE(StoredNow(), stored);
}

// Supplies main with a QApplication, which the widgets need. The moc file is included after it
// because the test class is declared in a source file instead of a header.
QTEST_MAIN(OptionsDialogTest)
#include "options_dialog_test.moc"
