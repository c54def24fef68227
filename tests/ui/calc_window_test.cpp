#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QGroupBox>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "calc_engine.h"
#include "calculator_window.h"
#include "clock_line.h"
#include "constants.h"
#include "dialogs/options_dialog.h"
#include "display_layout.h"
#include "help_viewer.h"
#include "key_faces.h"
#include "number_text.h"
#include "silent_ports.h"
#include "ui_fixture.h"
#include "window_actions.h"
#include "window_probe.h"

using zentavo::CalcEngine;
using zentavo::Command;
using zentavo::Op;
using zentavo::ui::CalculatorWindow;
using namespace zentavo::testing;

// Makes Command usable as a column type in a test table, as eachKeyRunsItsOperation_data() needs;
// the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(zentavo::Command)

namespace {

// What the display shows: the entry and level lines, the status line, and the captions
// of the keys the engine relabels.
QStringList Shown(const QWidget& window) {
    QStringList shown;
    for (int line = 0; line <= 7; ++line) {
        shown << Level(window, line);
    }
    shown << Status(window);
    for (int i = 0; i <= 5; ++i) {
        shown << Key(window, QStringLiteral("cmdFunction(%1)").arg(i)).text();
    }
    shown << Key(window, "cmdKeyDrop").text() << Key(window, "cmdFunc(0)").text();
    return shown;
}

// Works out the same 17 texts without a window: the lines come from the engine's display, the
// captions from the catalogue. A control that the window forgot to refresh therefore shows up as a
// difference between the two lists.
QStringList Shown(const CalcEngine& engine) {
    QStringList shown;
    for (std::size_t line = 0; line <= 7; ++line) {
        shown << QString::fromStdString(engine.display().stack(line));
    }
    shown << QString::fromStdString(engine.display().top(0));
    const auto caption = [&](const QString& key) {
        // The face depends on the engine's present state, so with a shift layer armed or the angle
        // mode changed the caption expected changes too.
        const std::string_view text = FaceOf(zentavo::catalogue::KeyNamed(key.toStdString()),
                                             zentavo::catalogue::StateOf(engine))
                                          .caption;
        // A string_view need not end in a null character, so its length is passed along.
        return QString::fromUtf8(text.data(), qsizetype(text.size()));
    };
    for (int i = 0; i <= 5; ++i) {
        shown << caption(QStringLiteral("cmdFunction(%1)").arg(i));
    }
    return shown << caption("cmdKeyDrop") << caption("cmdFunc(0)");
}

// The status and clock lines are set out with runs of blanks; counting them here keeps the
// expected texts readable.
QString Spaces(int n) {
    return QString(n, QLatin1Char(' '));
}

}  // namespace

class CalcWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // QtTest calls init() before and cleanup() after each row of a table, not just each test, so
    // rows cannot pass stored values on to each other and a stray box fails the row it appeared
    // in.
    void init() { fixture_.begin(); }
    void cleanup() { fixture_.end(); }

    void eachKeyRunsItsOperation_data();
    void eachKeyRunsItsOperation();
    void typingFollowsTheFocusRules_data();
    void typingFollowsTheFocusRules();
    void messagesAreModalWarningBoxes_data();
    void messagesAreModalWarningBoxes();
    void messageStandsOverTheDisplayBeforeTheKey_data();
    void messageStandsOverTheDisplayBeforeTheKey();
    void shiftKeysRelabelTheKeys_data();
    void shiftKeysRelabelTheKeys();

    void windowIsFixedAndMinimisable();
    void controlsLieInsideTheWindowApart();
    void keysStandWhereDesigned_data();
    void keysStandWhereDesigned();
    void displayLinesAreLockedWhiteAndBlack();
    void spareLineIsNeverVisible();
    void frameLinesAreFourPixelsWide();
    void symbolKeysHaveTheirGlyphs();
    void onlyTheHelpKeyOfTheTopRowIsBold();
    void everyKeyHasAnAccessibleName();
    void everyKeySaysWhatItDoesAndItsKeyboardKey();
    void tabOrderFollowsTheDesign();

    void constantsKeyPopsUpTheConstants();
    void constantsKeyFromTheKeyboardPopsUpAtTheKey();
    void rightButtonPopsUpTheEditMenu_data();
    void rightButtonPopsUpTheEditMenu();
    void copyPutsTheEntryLineOnTheClipboard_data();
    void copyPutsTheEntryLineOnTheClipboard();
    void moveStackValueDoesNothing();

    void clockLineReplacesLevelSeven();
    void clockLineText_data();
    void clockLineText();
    void timeZoneFieldsLeaveTheFormat_data();
    void timeZoneFieldsLeaveTheFormat();
    void offClosesTheWindow();

    void helpKeyOpensANonModalViewer();
    void helpViewerShowsTheFileItFinds();
    void helpDocumentCoversTheCalculator();

  private:
    // One object serves the whole run; begin() gives it new folders and forgets the boxes noted
    // before.
    UiFixture fixture_;
};

// Every key of the calculator's pad that the engine runs; the palette's are palette_window_tests'.
void CalcWindowTest::eachKeyRunsItsOperation_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<Command>("command");
    for (const zentavo::catalogue::KeyRow& key : zentavo::catalogue::kKeys) {
        // A key's action is a variant. get_if gives null when it holds something other than an
        // engine command, and such a key gets no row here.
        if (const auto* command = std::get_if<Command>(&key.action);
            command != nullptr && zentavo::catalogue::OnCalculatorPad(key)) {
            const QString name = QString::fromUtf8(key.objectName.data(), key.objectName.size());
            QTest::newRow(qPrintable(name)) << name << *command;
        }
    }
}

// From a display where every key has something to work on (6 and 2 on the stack, 3 in
// the entry line), a click shows what the engine makes of that key.
void CalcWindowTest::eachKeyRunsItsOperation() {
    QFETCH(QString, key);
    QFETCH(Command, command);
    const std::vector<Command> before{
        {Op::Digit, 6}, {Op::Enter}, {Op::Digit, 2}, {Op::Enter}, {Op::Digit, 3}};
    zentavo::SilentMessages messages;
    zentavo::NoStoredSettings settings;
    CalcEngine expected(messages, settings);
    expected.load();
    for (const Command& c : before) {
        expected.run(c);
    }
    expected.run(command);

    CalculatorWindow window(fixture_.kept());
    Click(window,
          {"cmdKeyDigit(6)", "cmdKeyEnter", "cmdKeyDigit(2)", "cmdKeyEnter", "cmdKeyDigit(3)"});
    Click(window, {key});
    QCOMPARE(Shown(window), Shown(expected));
}

// The columns are the focused control, the text typed, and then the entry line and levels 1 to 3
// afterwards. Where typing is passed on, "12+" gives 3 + 12 = 15 on level 1 and empties the entry
// line; where it is ignored, the 3 stays alone.
void CalcWindowTest::typingFollowsTheFocusRules_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("levels");
    // Level 1 holds 3 before the typing.
    const QStringList untouched{"3", "", ""};
    QTest::newRow("digit key passes all") << "cmdKeyDigit(5)"
                                          << "12+"
                                          << "" << QStringList{"15", "", ""};
    QTest::newRow("entry line passes all") << "txtStack(0)"
                                           << "12+"
                                           << "" << QStringList{"15", "", ""};
    QTest::newRow("level line passes all") << "txtStack(3)"
                                           << "12+"
                                           << "" << QStringList{"15", "", ""};
    QTest::newRow("shift key passes all") << "cmdShift(1)"
                                          << "12*"
                                          << "" << QStringList{"36", "", ""};
    // 3 / 12 = 0.25, so level 1 is the dividend and the entry the divisor; the other way round
    // would give 4.
    QTest::newRow("OFF passes all") << "cmdExit"
                                    << "12/"
                                    << "" << QStringList{"0.25", "", ""};
    // 3 - 5 = -2: the entry is taken from level 1.
    QTest::newRow("minus subtracts") << "txtStack(0)"
                                     << "5-"
                                     << "" << QStringList{"-2", "", ""};
    // If these characters got through, "12+" would make 15 and the Enter would then copy it to
    // level 2, so a leak of the whole text shows on two levels.
    QTest::newRow("EEX ignores") << "cmdKeySciNt(13)"
                                 << "12+\r"
                                 << "" << untouched;
    QTest::newRow("status line ignores") << "txtTop(0)"
                                         << "12+\b"
                                         << "" << untouched;
    QTest::newRow("Dec/Rad ignores") << "cmdFunc(0)"
                                     << "12+\r"
                                     << "" << untouched;
    QTest::newRow("Constants ignores") << "cmdFunc(3)"
                                       << "7\r\b"
                                       << "" << untouched;
    QTest::newRow("drop key ignores all but Backspace") << "cmdKeyDrop"
                                                        << "5+\r"
                                                        << "" << untouched;
    // With an empty entry line Backspace drops level 1, so the 3 goes. With something typed it
    // takes back the last character instead, which is why "47" and Backspace leave 4 in a row
    // below.
    QTest::newRow("drop key drops on Backspace") << "cmdKeyDrop"
                                                 << "\b"
                                                 << "" << QStringList{"", "", ""};
    QTest::newRow("Backspace on a function key drops") << "cmdFunction(0)"
                                                       << "\b"
                                                       << "" << QStringList{"", "", ""};
    QTest::newRow("Backspace takes back a digit") << "txtStack(1)"
                                                  << "47\b"
                                                  << "4" << untouched;
    // Enter with an empty entry line copies level 1 to level 2. Had it also pressed the focused
    // digit key, a 5 would stand in the entry line.
    QTest::newRow("Enter on a digit key only enters") << "cmdKeyDigit(5)"
                                                      << "\r"
                                                      << "" << QStringList{"3", "3", ""};
    // A 3 on level 3 would show that Enter ran twice, once as a typed character and once as a
    // press of the focused button.
    QTest::newRow("Enter on ENTER enters once") << "cmdKeyEnter"
                                                << "\r"
                                                << "" << QStringList{"3", "3", ""};
    // Space presses the focused button. EEX on an empty entry line supplies the mantissa itself,
    // hence "1E" rather than "E".
    QTest::newRow("Space presses EEX") << "cmdKeySciNt(13)"
                                       << " "
                                       << "1E" << untouched;
    QTest::newRow("Space presses a digit key") << "cmdKeyDigit(5)"
                                               << " "
                                               << "5" << untouched;
    // As with Enter, a third 3 would mean that one key stroke was handled by two routes.
    QTest::newRow("Space presses ENTER once") << "cmdKeyEnter"
                                              << " "
                                              << "" << QStringList{"3", "3", ""};
    QTest::newRow("Space on a line does nothing") << "txtStack(0)"
                                                  << " "
                                                  << "" << untouched;
    // The E is among them: an exponent is started by the EEX key, not by typing the letter. The
    // comma is no decimal separator here either.
    QTest::newRow("letters do nothing") << "txtStack(0)"
                                        << "aE,"
                                        << "" << untouched;
}

void CalcWindowTest::typingFollowsTheFocusRules() {
    QFETCH(QString, focus);
    QFETCH(QString, typed);
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    Click(window, {"cmdKeyDigit(3)", "cmdKeyEnter"});
    QWidget* control = window.findChild<QWidget*>(focus);
    QVERIFY(control != nullptr);
    control->setFocus();
    QCOMPARE(QApplication::focusWidget(), control);
    Type(typed);
    QTEST(Entry(window), "entry");
    QTEST((QStringList{Level(window, 1), Level(window, 2), Level(window, 3)}), "levels");
}

// The keys in "before" set up the stack and raise no message themselves; "key" is the one click
// that must raise the box with this caption and text.
void CalcWindowTest::messagesAreModalWarningBoxes_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    QTest::newRow("ENTER on nothing") << QStringList{} << "cmdKeyEnter"
                                      << "Zentavo - DUP Error"
                                      << "Too Few Arguments";
    QTest::newRow("drop on nothing") << QStringList{} << "cmdKeyDrop"
                                     << "Zentavo - Drop Error"
                                     << "Too Few Arguments";
    QTest::newRow("change sign on nothing") << QStringList{} << "cmdKeyMinus"
                                            << "Zentavo - NEG Error"
                                            << "Too Few Arguments";
    // One value on level 1 and an empty entry line: a swap needs two values, so even this stack is
    // too short.
    QTest::newRow("SWP on one value")
        << QStringList{"cmdKeyDigit(1)", "cmdKeyEnter"} << "cmdKeySwap"
        << "Zentavo - Swap Error"
        << "Too Few Arguments";
    // The 1 is on level 1 and the 0 still in the entry line, so the key works out 1 / 0.
    QTest::newRow("division by zero")
        << QStringList{"cmdKeyDigit(1)", "cmdKeyEnter", "cmdKeyDigit(0)"} << "cmdArithmetic(0)"
        << "Zentavo - Error"
        << "Division by zero";
}

void CalcWindowTest::messagesAreModalWarningBoxes() {
    QFETCH(QStringList, before);
    QFETCH(QString, key);
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    Click(window, before);
    const std::optional<SeenBox> box = fixture_.expectBox([&] { Click(window, {key}); });
    QVERIFY(box.has_value());
    QTEST(box->caption, "caption");
    QTEST(box->text, "text");
    QCOMPARE(box->icon, QMessageBox::Warning);
    QCOMPARE(box->buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // Wide enough for the whole caption in a bold title font beside the frame's icon and its
    // three buttons, each a little wider than the title's letters are high.
    QFont title = box->font;
    title.setBold(true);
    const QFontMetrics metrics(title);
    const int frameButtons = 4 * (metrics.height() + 4);
    QVERIFY2(box->width >= metrics.horizontalAdvance(box->caption) + frameButtons,
             qPrintable(QStringLiteral("%1 px wide").arg(box->width)));
}

void CalcWindowTest::messageStandsOverTheDisplayBeforeTheKey_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("key");
    // 1/X of 0 says so, then pushes 0; a function key without operands says so, then
    // disarms the layer; a division by zero changes nothing at all.
    QTest::newRow("1/X of 0") << QStringList{"cmdKeyDigit(5)", "cmdKeyEnter", "cmdKeyDigit(0)"}
                              << "cmdFunction(5)";
    // The left shift arms the layer in which cmdFunction(0) is ASIN. Nothing has been entered, so
    // the key finds no operand.
    QTest::newRow("ASIN without operands") << QStringList{"cmdShift(1)"} << "cmdFunction(0)";
    // A new window starts in radians, so one press of cmdFunc(0) changes to degrees. 2 lies
    // outside the range of -1 to 1 for which an arcsine exists, and it is still in the entry line
    // when ASIN is pressed.
    QTest::newRow("ASIN above 1 in degrees")
        << QStringList{"cmdFunc(0)", "cmdKeyDigit(2)", "cmdShift(1)"} << "cmdFunction(0)";
    QTest::newRow("division by zero")
        << QStringList{"cmdKeyDigit(1)", "cmdKeyEnter", "cmdKeyDigit(0)"} << "cmdArithmetic(0)";
}

// A message box opens once the key is done, over the display as the user saw it when
// pressing the key; what the key did shows once the box is closed.
void CalcWindowTest::messageStandsOverTheDisplayBeforeTheKey() {
    QFETCH(QStringList, before);
    QFETCH(QString, key);
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    Click(window, before);
    const QStringList shownBefore = Shown(window);
    QStringList underTheBox;
    const auto box =
        fixture_.expectBox([&] { Click(window, {key}); }, 0, [&] { underTheBox = Shown(window); });
    QVERIFY(box.has_value());
    QCOMPARE(underTheBox, shownBefore);
    QCOMPARE(Shown(window), Shown(window.engine()));
}

// Of the seven captions, the first six belong to cmdFunction(0) to cmdFunction(5) and the last to
// the drop key, whose accessible name and font size follow in their own columns.
void CalcWindowTest::shiftKeysRelabelTheKeys_data() {
    QTest::addColumn<QStringList>("shifts");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QString>("function0Name");
    QTest::addColumn<QString>("dropName");
    QTest::addColumn<double>("dropPoints");
    QTest::addColumn<QString>("status");
    // With a layer armed the drop key clears the stack, so its caption becomes CLR, at 8 points
    // instead of the arrow's 10. The status line gains an arrow after nine blanks that points to
    // the side of the shift.
    QTest::newRow("left") << QStringList{"cmdShift(1)"}
                          << QStringList{"ASIN", "ACOS", "ATAN", "X^2", "10^X", "e^x", "CLR"}
                          << "Arcsine"
                          << "Clear all" << 8.0 << "  RAD" + Spaces(9) + "<--";
    QTest::newRow("right") << QStringList{"cmdShift(2)"}
                           << QStringList{"SINH", "COSH", "TANH", "XrtY", "LOG", "LN", "CLR"}
                           << "Hyperbolic sine"
                           << "Clear all" << 8.0 << "  RAD" + Spaces(9) + "-->";
    // The second shift replaces the first instead of adding to it: this row expects just what the
    // right shift alone gives.
    QTest::newRow("left, then right")
        << QStringList{"cmdShift(1)", "cmdShift(2)"}
        << QStringList{"SINH", "COSH", "TANH", "XrtY", "LOG", "LN", "CLR"} << "Hyperbolic sine"
        << "Clear all" << 8.0 << "  RAD" + Spaces(9) + "-->";
    // Pressing the armed shift again disarms it. Everything the layer changed has to come back,
    // including the drop key's larger font and a status line that ends after RAD.
    QTest::newRow("left twice") << QStringList{"cmdShift(1)", "cmdShift(1)"}
                                << QStringList{"SIN", "COS", "TAN", "SQR", "Y^X", "1/X", "\u21D0"}
                                << "Sine"
                                << "Drop" << 10.0 << "  RAD";
}

void CalcWindowTest::shiftKeysRelabelTheKeys() {
    QFETCH(QStringList, shifts);
    QFETCH(QStringList, captions);
    CalculatorWindow window(fixture_.kept());
    Click(window, shifts);
    QStringList shown;
    for (int i = 0; i <= 5; ++i) {
        shown << Key(window, QStringLiteral("cmdFunction(%1)").arg(i)).text();
    }
    shown << Key(window, "cmdKeyDrop").text();
    QCOMPARE(shown, captions);
    QTEST(Key(window, "cmdFunction(0)").accessibleName(), "function0Name");
    QTEST(Key(window, "cmdKeyDrop").accessibleName(), "dropName");
    QTEST(Key(window, "cmdKeyDrop").font().pointSizeF(), "dropPoints");
    QTEST(Status(window), "status");
}

void CalcWindowTest::windowIsFixedAndMinimisable() {
    CalculatorWindow window(fixture_.kept());
    QCOMPARE(window.windowTitle(), QStringLiteral("Zentavo"));
    QCOMPARE(window.size(), QSize(258, 382));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!window.windowIcon().isNull());
    QVERIFY(!window.windowIcon().pixmap(32, 32).isNull());
    QCOMPARE(window.palette().color(QPalette::Window), QColor(128, 128, 128));
}

void CalcWindowTest::controlsLieInsideTheWindowApart() {
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    const QList<QPushButton*> keys = window.findChildren<QPushButton*>();
    QCOMPARE(keys.size(), 35);
    QList<QWidget*> lines;
    for (QLineEdit* line : window.findChildren<QLineEdit*>()) {
        if (line->isVisible()) {
            lines << line;
        }
    }
    for (QPushButton* key : keys) {
        QVERIFY2(window.rect().contains(key->geometry()), qPrintable(key->objectName()));
        for (QPushButton* other : keys) {
            QVERIFY2(key == other || !key->geometry().intersects(other->geometry()),
                     qPrintable(key->objectName() + " on " + other->objectName()));
        }
        for (QWidget* line : lines) {
            QVERIFY2(!key->geometry().intersects(line->geometry()),
                     qPrintable(key->objectName() + " on " + line->objectName()));
        }
    }
    for (QWidget* line : lines) {
        QVERIFY2(window.rect().contains(line->geometry()), qPrintable(line->objectName()));
    }
}

// Each rectangle is left, top, width and height in pixels within the window. The keys at the right
// end on one edge: 186 + 62, 209 + 39 and 207 + 41 all come to 248, in a window 258 pixels wide.
void CalcWindowTest::keysStandWhereDesigned_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QRect>("pixels");
    QTest::newRow("Dec/Rad") << "cmdFunc(0)" << QRect(9, 169, 41, 17);
    QTest::newRow("Constants") << "cmdFunc(3)" << QRect(186, 169, 62, 17);
    QTest::newRow("SIN") << "cmdFunction(0)" << QRect(9, 193, 39, 17);
    QTest::newRow("ENTER") << "cmdKeyEnter" << QRect(9, 211, 79, 17);
    QTest::newRow("drop") << "cmdKeyDrop" << QRect(209, 211, 39, 17);
    QTest::newRow("right shift") << "cmdShift(2)" << QRect(9, 295, 41, 41);
    QTest::newRow("digit 5") << "cmdKeyDigit(5)" << QRect(111, 279, 41, 25);
    QTest::newRow("add") << "cmdArithmetic(3)" << QRect(207, 343, 41, 25);
    QTest::newRow("OFF") << "cmdExit" << QRect(9, 343, 41, 25);
}

void CalcWindowTest::keysStandWhereDesigned() {
    QFETCH(QString, key);
    CalculatorWindow window(fixture_.kept());
    QTEST(Key(window, key).geometry(), "pixels");
}

void CalcWindowTest::displayLinesAreLockedWhiteAndBlack() {
    CalculatorWindow window(fixture_.kept());
    for (const QString name :
         {"txtTop(0)", "txtTop(1)", "txtStack(0)", "txtStack(1)", "txtStack(6)", "txtStack(7)"}) {
        const QLineEdit& line = Line(window, name);
        QVERIFY2(line.isReadOnly() && !line.hasFrame(), qPrintable(name));
        QCOMPARE(line.palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(line.palette().color(QPalette::Text), QColor(Qt::black));
        QVERIFY(line.alignment().testFlag(Qt::AlignLeft));
        QVERIFY(line.font().bold());
    }
    QCOMPARE(Line(window, "txtStack(0)").maxLength(), 100);
    QCOMPARE(Line(window, "txtStack(1)").maxLength(), 35);
    QCOMPARE(Line(window, "txtStack(0)").geometry(), QRect(8, 136, 241, 15));
    QCOMPARE(Line(window, "txtStack(1)").geometry(), QRect(48, 120, 201, 15));
    QCOMPARE(Line(window, "txtStack(7)").geometry(), QRect(48, 24, 201, 15));
}

// Each line of the two frames is a strip as thick as the design's pen, over both its ends.
void CalcWindowTest::frameLinesAreFourPixelsWide() {
    CalculatorWindow window(fixture_.kept());
    for (const zentavo::ui::FrameLineSpec& spec : zentavo::ui::FrameLines()) {
        const QString name = QString::fromUtf8(spec.control.data(), qsizetype(spec.control.size()));
        const QRect strip = Find<QWidget>(window, name).geometry();
        const QPoint from = zentavo::ui::ToPixels(spec.from);
        const QPoint to = zentavo::ui::ToPixels(spec.to);
        const bool horizontal = from.y() == to.y();
        QCOMPARE(horizontal ? strip.height() : strip.width(), zentavo::ui::kFrameLinePixels);
        QVERIFY2(strip.contains(from) && strip.contains(to), qPrintable(name));
    }
}

void CalcWindowTest::spareLineIsNeverVisible() {
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    for (int value = 1; value <= 9; ++value) {
        Click(window, {QStringLiteral("cmdKeyDigit(%1)").arg(value), "cmdKeyEnter"});
    }
    Click(window, {"cmdKeyDrop", "cmdKeyDrop"});
    QCOMPARE(Level(window, 7), QStringLiteral("1"));
    QVERIFY(!Line(window, "txtStack(8)").isVisible());
    for (int level = 0; level <= 7; ++level) {
        QVERIFY(Line(window, QStringLiteral("txtStack(%1)").arg(level)).isVisible());
    }
}

void CalcWindowTest::symbolKeysHaveTheirGlyphs() {
    CalculatorWindow window(fixture_.kept());
    Click(window, {"cmdShift(1)", "cmdShift(1)"});
    for (const QString name :
         {"cmdKeyDrop", "cmdShift(1)", "cmdShift(2)", "cmdArithmetic(0)", "cmdArithmetic(1)",
          "cmdArithmetic(2)", "cmdKeyPi", "cmdKeyDecimal"}) {
        // Drawn by the key's face or by the face Qt falls back on for that one glyph.
        const QPushButton& key = Key(window, name);
        QCOMPARE(key.text().size(), 1);
        QVERIFY2(QFontMetrics(key.font()).inFontUcs4(key.text().front().unicode()),
                 qPrintable(name + " in " + key.font().family()));
    }
    QCOMPARE(Key(window, "cmdArithmetic(2)").text(), QStringLiteral("\u2212"));
}

void CalcWindowTest::onlyTheHelpKeyOfTheTopRowIsBold() {
    CalculatorWindow window(fixture_.kept());
    for (int index = 0; index <= 4; ++index) {
        QCOMPARE(Key(window, QStringLiteral("cmdFunc(%1)").arg(index)).font().bold(), index == 4);
    }
}

void CalcWindowTest::everyKeyHasAnAccessibleName() {
    CalculatorWindow window(fixture_.kept());
    for (const QPushButton* key : window.findChildren<QPushButton*>()) {
        QVERIFY2(!key->accessibleName().isEmpty(), qPrintable(key->objectName()));
    }
    QCOMPARE(Key(window, "cmdFunction(3)").accessibleName(), QStringLiteral("Square root"));
    QCOMPARE(Key(window, "cmdArithmetic(0)").accessibleName(), QStringLiteral("Divide"));
    QCOMPARE(Key(window, "cmdKeyDrop").accessibleName(), QStringLiteral("Drop"));
}

// Tab goes through the controls of the design's tab list that can take the focus, in the
// list's order, and comes back to the first; every key and every line shown is on the way.
// The design's tab order; labels and hidden lines take no focus and are passed over.
void CalcWindowTest::tabOrderFollowsTheDesign() {
    QStringList design{"cmdKeyEnter", "txtStack(0)", "txtTop(1)",     "txtTop(0)",   "txtStack(7)",
                       "txtStack(6)", "txtStack(5)", "txtStack(4)",   "txtStack(2)", "txtStack(1)",
                       "txtStack(3)", "Label1(5)",   "Label1(4)",     "Label1(3)",   "Label1(2)",
                       "Label1(1)",   "Label1(0)",   "cmdFunction(2)"};
    for (int digit = 0; digit <= 9; ++digit) {
        design << QStringLiteral("cmdKeyDigit(%1)").arg(digit);
    }
    design << "cmdKeyDecimal"
           << "cmdKeyPi";
    for (int index = 0; index <= 3; ++index) {
        design << QStringLiteral("cmdArithmetic(%1)").arg(index);
    }
    design << "cmdFunction(0)"
           << "cmdFunction(1)"
           << "cmdFunction(3)"
           << "cmdFunction(4)"
           << "cmdFunction(5)"
           << "cmdKeyMinus"
           << "cmdKeySciNt(13)"
           << "cmdKeySwap"
           << "cmdKeyDrop"
           << "cmdShift(1)"
           << "cmdShift(2)"
           << "cmdExit";
    for (int index = 0; index <= 4; ++index) {
        design << QStringLiteral("cmdFunc(%1)").arg(index);
    }
    design << "Label1(6)"
           << "txtStack(8)";

    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    QStringList expected;
    for (const QString& name : design) {
        const QWidget& control = Find<QWidget>(window, name);
        if (control.isVisible() && (control.focusPolicy() & Qt::TabFocus) != 0) {
            expected << control.objectName();
        }
    }
    QVERIFY(!expected.isEmpty());
    QCOMPARE(QApplication::focusWidget()->objectName(), expected.front());
    expected.append(expected.takeFirst());
    QStringList visited;
    for (qsizetype step = 0; step < expected.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (control->isVisible() && (qobject_cast<const QPushButton*>(control) != nullptr ||
                                     qobject_cast<const QLineEdit*>(control) != nullptr)) {
            QVERIFY2(visited.contains(control->objectName()), qPrintable(control->objectName()));
        }
    }
    QCOMPARE(Entry(window), QString());
}

// The tooltip (and the description a screen reader gives) says what the key does in the
// layer armed, with the typed character or the window's shortcut that does the same.
void CalcWindowTest::everyKeySaysWhatItDoesAndItsKeyboardKey() {
    CalculatorWindow window(fixture_.kept());
    for (const QStringList& shifts :
         {QStringList{}, QStringList{"cmdShift(1)"}, QStringList{"cmdShift(1)", "cmdShift(2)"}}) {
        Click(window, shifts);
        for (const zentavo::catalogue::KeyRow& key : zentavo::catalogue::kKeys) {
            if (!zentavo::catalogue::OnCalculatorPad(key)) {
                continue;
            }
            const QString name = QString::fromUtf8(key.objectName.data(), key.objectName.size());
            const QPushButton& button = Key(window, name);
            QVERIFY2(!button.toolTip().isEmpty(), qPrintable(name));
            QCOMPARE(button.accessibleDescription(), button.toolTip());
            QStringList keyboard;
            if (key.typed == zentavo::catalogue::kCarriageReturn) {
                keyboard << "Enter";
            } else if (key.typed == zentavo::catalogue::kBackspace) {
                keyboard << "Backspace";
            } else if (key.typed != zentavo::catalogue::kNotTyped) {
                keyboard << QString(QChar(key.typed));
            }
            for (const zentavo::ui::ActionSpec& spec : zentavo::ui::WindowActionTable()) {
                if (spec.action == key.action) {
                    for (const QKeySequence& shortcut : zentavo::ui::ShortcutsOf(spec)) {
                        keyboard << shortcut.toString();
                    }
                }
            }
            for (const QString& named : keyboard) {
                QVERIFY2(button.toolTip().contains("(" + named) ||
                             button.toolTip().contains(", " + named),
                         qPrintable(name + ": " + button.toolTip() + " lacks " + named));
            }
        }
    }
    QCOMPARE(
        Key(window, "cmdKeyDrop").toolTip(),
        QString("Clear the whole stack (Backspace while a layer is armed) \u2014 Ctrl+Z undoes"));
}

void CalcWindowTest::constantsKeyPopsUpTheConstants() {
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    Click(window, {"cmdKeyDigit(1)", "cmdKeyDigit(2)"});
    Click(window, {"cmdFunc(3)"});
    auto* menu = window.findChild<QMenu*>("mnuConstants");
    QVERIFY(menu != nullptr);
    QTRY_VERIFY(menu->isVisible());
    const QList<QAction*> items = menu->actions();
    QCOMPARE(items.size(), qsizetype(zentavo::kConstantCount));
    for (std::size_t i = 0; i < zentavo::kConstantCount; ++i) {
        QCOMPARE(items[qsizetype(i)]->text(),
                 QString::fromUtf8(zentavo::PhysicalConstants()[i].caption));
    }
    QCOMPARE(items[11]->text(), QStringLiteral("Gravitational constant (N*m\u00B2/kg\u00B2)"));
    items[23]->trigger();
    QCOMPARE(Entry(window), QStringLiteral("299792458"));
    QCOMPARE(Level(window, 1), QString());
}

// Space on the focused key, the pointer elsewhere: the menu opens at the key, not at the pointer.
void CalcWindowTest::constantsKeyFromTheKeyboardPopsUpAtTheKey() {
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    QCursor::setPos(window.mapToGlobal(QPoint(5, 5)));
    QPushButton& key = Key(window, "cmdFunc(3)");
    key.setFocus();
    QTest::keyClick(&key, Qt::Key_Space);
    auto* menu = window.findChild<QMenu*>("mnuConstants");
    QVERIFY(menu != nullptr);
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menu->geometry().topLeft(), key.mapToGlobal(QPoint(0, key.height())));
    menu->actions().at(23)->trigger();
    menu->close();
    QCOMPARE(Entry(window), QStringLiteral("299792458"));
}

// Only the right button on the entry line or a level line opens the menu. The remaining rows
// change either the button or the control and expect nothing.
void CalcWindowTest::rightButtonPopsUpTheEditMenu_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("popsUp");
    QTest::newRow("entry line, right") << "txtStack(0)" << Qt::RightButton << true;
    QTest::newRow("level 1, right") << "txtStack(1)" << Qt::RightButton << true;
    QTest::newRow("level 7, right") << "txtStack(7)" << Qt::RightButton << true;
    QTest::newRow("level 3, left") << "txtStack(3)" << Qt::LeftButton << false;
    QTest::newRow("level 3, middle") << "txtStack(3)" << Qt::MiddleButton << false;
    QTest::newRow("status line, right") << "txtTop(0)" << Qt::RightButton << false;
    QTest::newRow("a key, right") << "cmdKeyEnter" << Qt::RightButton << false;
}

void CalcWindowTest::rightButtonPopsUpTheEditMenu() {
    QFETCH(QString, control);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, popsUp);
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    QTest::mouseClick(window.findChild<QWidget*>(control), button);
    QTest::qWait(20);
    // The menu is built when it first pops up.
    auto* menu = window.findChild<QMenu*>("menuEdit");
    QCOMPARE(menu != nullptr && menu->isVisible(), popsUp);
    if (menu != nullptr) {
        menu->close();
    }
}

void CalcWindowTest::copyPutsTheEntryLineOnTheClipboard_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("copied");
    QTest::newRow("typed entry") << QStringList{"cmdKeyDigit(1)", "cmdKeyDigit(2)"} << "12";
    QTest::newRow("entry under levels")
        << QStringList{"cmdKeyDigit(9)", "cmdKeyEnter", "cmdKeyDigit(8)", "cmdKeyEnter",
                       "cmdKeyDigit(7)", "cmdKeyEnter", "cmdKeyDigit(4)", "cmdKeySciNt(13)"}
        << "4E";
    // Nothing to copy: what the user had on the clipboard stays there.
    QTest::newRow("empty entry") << QStringList{"cmdKeyDigit(9)", "cmdKeyEnter"} << "left over";
}

void CalcWindowTest::copyPutsTheEntryLineOnTheClipboard() {
    QFETCH(QStringList, keys);
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    QGuiApplication::clipboard()->setText(QStringLiteral("left over"));
    Click(window, keys);
    QTest::mouseClick(&Line(window, "txtStack(3)"), Qt::RightButton);
    auto* menu = window.findChild<QMenu*>("menuEdit");
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("&Copy"));
    QVERIFY(menu->actions().at(1)->isSeparator());
    QCOMPARE(menu->actions().at(2)->text(), QStringLiteral("&Move Stack Value"));
    menu->actions().at(0)->trigger();
    menu->close();
    QTEST(QGuiApplication::clipboard()->text(), "copied");
}

void CalcWindowTest::moveStackValueDoesNothing() {
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    Click(window, {"cmdKeyDigit(9)", "cmdKeyEnter", "cmdKeyDigit(5)"});
    const QStringList before = Shown(window);
    QTest::mouseClick(&Line(window, "txtStack(1)"), Qt::RightButton);
    auto* menu = window.findChild<QMenu*>("menuEdit");
    QTRY_VERIFY(menu != nullptr && menu->isVisible());
    menu->actions().at(2)->trigger();
    menu->close();
    QCOMPARE(Shown(window), before);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
}

void CalcWindowTest::clockLineReplacesLevelSeven() {
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    auto* timer = window.findChild<QTimer*>("Timer1");
    QVERIFY(timer != nullptr);
    QCOMPARE(timer->interval(), 1000);
    const QLineEdit& clock = Line(window, "txtTop(1)");
    const QLineEdit& level7 = Line(window, "txtStack(7)");
    const QWidget& label7 = *window.findChild<QLabel*>("Label1(6)");
    QVERIFY(!clock.isVisible() && level7.isVisible() && label7.isVisible());
    QVERIFY(!timer->isActive());

    const QDateTime before = QDateTime::currentDateTime();
    window.showClock(true);
    const QDateTime after = QDateTime::currentDateTime();
    QVERIFY(clock.isVisible() && !level7.isVisible() && !label7.isVisible());
    QVERIFY(timer->isActive());
    const QStringList possible{zentavo::ui::ClockLineText(before, QLocale()),
                               zentavo::ui::ClockLineText(after, QLocale())};
    QVERIFY2(possible.contains(clock.text()), qPrintable(clock.text()));

    // Level 7 keeps taking its value while the clock hides it.
    for (int value = 1; value <= 7; ++value) {
        Click(window, {QStringLiteral("cmdKeyDigit(%1)").arg(value), "cmdKeyEnter"});
    }
    window.showClock(false);
    QVERIFY(!clock.isVisible() && level7.isVisible() && label7.isVisible());
    QVERIFY(!timer->isActive());
    QCOMPARE(level7.text(), QStringLiteral("1"));
}

// The time shows its seconds, in the locale's long format without the time zone.
void CalcWindowTest::clockLineText_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("line");
    // Fifteen blanks, the locale's short date, twelve blanks and the time. German uses the 24-hour
    // clock, while the next row turns 13:27:45 into 1:27:45 PM.
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany)
                            << Spaces(15) + "16.12.25" + Spaces(12) + "13:27:45";
    QTest::newRow("US English") << QLocale(QLocale::English, QLocale::UnitedStates)
                                << Spaces(15) + "12/16/25" + Spaces(12) + "1:27:45 PM";
    // The date comes from the same QLocale call that a program would use, so this row tests the
    // spacing and the time. With the zone in front, neither it nor its blank may be left before
    // 13:27:45.
    QTest::newRow("Chinese, zone first")
        << QLocale(QLocale::Chinese, QLocale::China)
        << Spaces(15) +
               QLocale(QLocale::Chinese, QLocale::China)
                   .toString(QDate(2025, 12, 16), QLocale::ShortFormat) +
               Spaces(12) + "13:27:45";
}

void CalcWindowTest::clockLineText() {
    QFETCH(QLocale, locale);
    const QDateTime moment(QDate(2025, 12, 16), QTime(13, 27, 45));
    QTEST(zentavo::ui::ClockLineText(moment, locale), "line");
}

void CalcWindowTest::timeZoneFieldsLeaveTheFormat_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("without");
    // The blank beside the zone goes with it, so no gap remains at the end, nor at the start when
    // the zone comes first.
    QTest::newRow("zone last") << "h:mm:ss AP t"
                               << "h:mm:ss AP";
    QTest::newRow("zone first") << "t HH:mm:ss"
                                << "HH:mm:ss";
    // In a Qt time format text between single quotes is literal. The t of 'at' is therefore no
    // zone field and stays, while the bare t goes.
    QTest::newRow("quoted t kept") << "HH 'at' mm t"
                                   << "HH 'at' mm";
    QTest::newRow("no zone") << "HH:mm:ss"
                             << "HH:mm:ss";
}

void CalcWindowTest::timeZoneFieldsLeaveTheFormat() {
    QFETCH(QString, format);
    QTEST(zentavo::ui::WithoutTimeZone(format), "without");
}

void CalcWindowTest::offClosesTheWindow() {
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    Click(window, {"cmdExit"});
    QVERIFY(!window.isVisible());
}

void CalcWindowTest::helpKeyOpensANonModalViewer() {
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    Click(window, {"cmdFunc(4)"});
    auto* viewer = window.findChild<zentavo::ui::HelpViewer*>();
    QVERIFY(viewer != nullptr);
    QTRY_VERIFY(viewer->isVisible());
    QVERIFY(viewer->isWindow());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    // No help file lies beside the test: the viewer says so.
    QVERIFY(viewer->browser().toPlainText().contains("could not be found"));
    // The calculator goes on working while the help is open.
    Click(window, {"cmdKeyDigit(4)"});
    QCOMPARE(Entry(window), QStringLiteral("4"));
    Click(window, {"cmdFunc(4)"});
    QCOMPARE(window.findChildren<zentavo::ui::HelpViewer*>().size(), 1);
    window.close();
    QVERIFY(!viewer->isVisible());
}

void CalcWindowTest::helpViewerShowsTheFileItFinds() {
    QTemporaryDir dir;
    const QString file = dir.filePath("rpnhelp.html");
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write("<html><body><h1>Contents</h1><p>Press ENTER.</p></body></html>");
    // Closed before the viewer opens it, so that the text has left the buffer and is in the file.
    out.close();
    // The first path leads nowhere, so the search has to pass over it and go on to the second.
    const QStringList paths{dir.filePath("missing/rpnhelp.html"), file};
    QCOMPARE(zentavo::ui::FindHelpFile(paths), file);
    zentavo::ui::HelpViewer viewer;
    viewer.openContents(paths);
    QCOMPARE(viewer.browser().source(), QUrl::fromLocalFile(file));
    QVERIFY(viewer.browser().toPlainText().contains("Press ENTER."));
}

// The help document explains every key in every layer and angle mode, every message, the
// constants, everything the Options dialog shows, and where the calculator departs from its
// design.
void CalcWindowTest::helpDocumentCoversTheCalculator() {
    QFile file(QStringLiteral(ZENTAVO_HELP_SOURCE));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QTextBrowser browser;
    browser.setHtml(QString::fromUtf8(file.readAll()));
    const QString text = browser.toPlainText();
    QStringList words{"Copy", "Backspace"};
    for (const zentavo::catalogue::KeyRow& key : zentavo::catalogue::kKeys) {
        for (const zentavo::Layer layer :
             {zentavo::Layer::Base, zentavo::Layer::Left, zentavo::Layer::Right}) {
            for (const bool degrees : {false, true}) {
                const std::string_view caption =
                    zentavo::catalogue::FaceOf(key, {layer, degrees, false}).caption;
                words << QString::fromUtf8(caption.data(), qsizetype(caption.size()));
            }
        }
    }
    for (const zentavo::MessageText& message : zentavo::MessageTexts()) {
        words << QString::fromUtf8(message.title.data(), qsizetype(message.title.size()))
              << QString::fromUtf8(message.text.data(), qsizetype(message.text.size()));
    }
    QWidget calculator;
    const zentavo::ui::OptionsDialog options(calculator, fixture_.store());
    for (const QAbstractButton* button : options.findChildren<QAbstractButton*>()) {
        words << button->text();
    }
    for (const QGroupBox* frame : options.findChildren<QGroupBox*>()) {
        words << frame->title();
    }
    for (const zentavo::PhysicalConstant& constant : zentavo::PhysicalConstants()) {
        words << QString::fromUtf8(constant.caption);
    }
    // The window's menu, its items and every shortcut.
    for (const zentavo::ui::ActionSpec& spec : zentavo::ui::WindowActionTable()) {
        words
            << QString::fromUtf8(spec.caption.data(), qsizetype(spec.caption.size())).remove(u'&');
        for (const QKeySequence& shortcut : zentavo::ui::ShortcutsOf(spec)) {
            words << shortcut.toString();
        }
    }
    words << "bring back the last session";
    // Client-area sizes, a place off every screen, the stored ratios' decimal point, Planck's
    // constant, the Options check boxes with nothing stored.
    words << "without title bar and border"
          << "top-left corner"
          << "a point as the decimal separator"
          << "ten times the physical value"
          << "the window as it really is";
    for (const QString& word : words) {
        QVERIFY2(text.contains(word), qPrintable(word));
    }
    // Each constant's value as the entry line shows it, on the line after its name.
    for (const zentavo::PhysicalConstant& constant : zentavo::PhysicalConstants()) {
        const QString name = QString::fromUtf8(constant.caption) + u'\n';
        const QString value = QString::fromStdString(zentavo::FormatValue(constant.value()));
        QVERIFY2(text.contains(name + value), qPrintable(name + value));
    }
}

// Makes the QApplication that widgets need and runs the test slots. The moc file is included below
// because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(CalcWindowTest)
#include "calc_window_test.moc"
