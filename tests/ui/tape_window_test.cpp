// The tape: Ctrl+T or the menu opens it, beside the calculator or inside its window where the
// platform places windows itself, side by side with the functions palette; a row per step
// with level 1 after it, taken-back rows in grey, the newest in view; typing goes to the
// calculator, Ctrl+C copies the values of the rows selected, Ctrl+Shift+C the keys; a new
// line is read out; the tape comes back with the closed calculator.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>

#include "calculator_window.h"
#include "platform_abilities.h"
#include "set_top_most.h"
#include "ui_fixture.h"
#include "window_probe.h"

using zentavo::ui::CalculatorWindow;
using namespace zentavo::testing;

namespace {

QWidget* Tape(const QWidget& calculator) {
    return calculator.findChild<QWidget*>(QStringLiteral("frmTape"));
}

QTreeWidget& List(const QWidget& calculator) {
    return Find<QTreeWidget>(calculator, "lstTape");
}

void PressKeys(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus != nullptr);
    QTest::keyClick(focus, key, modifiers);
}

QWidget& OpenTape(QWidget& calculator) {
    return OpenTool(calculator, Qt::Key_T, QStringLiteral("frmTape"));
}

QWidget& OpenPalette(QWidget& calculator) {
    return OpenTool(calculator, Qt::Key_F, QStringLiteral("frmFunc"));
}

// Opens the tape, then gives the keyboard back to the calculator.
bool OpenTapeAndGoBack(QWidget& calculator) {
    OpenTape(calculator);
    calculator.activateWindow();
    return QTest::qWaitFor([&] { return QApplication::activeWindow() == &calculator; });
}

// The rows as "keys|level 1", a "~" before one in grey.
QStringList Rows(const QWidget& calculator) {
    const QTreeWidget& list = List(calculator);
    const QColor grey = list.palette().color(QPalette::Disabled, QPalette::Text);
    QStringList rows;
    for (int index = 0; index < list.topLevelItemCount(); ++index) {
        const QTreeWidgetItem& row = *list.topLevelItem(index);
        const bool greyed = row.foreground(0).color() == grey;
        rows << (greyed ? "~" : "") + row.text(0) + "|" + row.text(1);
    }
    return rows;
}

}  // namespace

class TapeWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { fixture_.begin(); }
    void cleanup() { fixture_.end(); }

    void ctrlTOpensARowPerStep_data();
    void ctrlTOpensARowPerStep();
    void rowsFollowUndoAndRedo();
    void typingInTheTapeGoesToTheCalculator_data();
    void typingInTheTapeGoesToTheCalculator();
    void copiesTheValuesSelectedAndTheKeys();
    void escapeClosesTheToolItIsPressedIn_data();
    void escapeClosesTheToolItIsPressedIn();
    void besideTheCalculatorAndThePalette();
    void insideTheWindowBesideThePalette();
    void followsAlwaysOnTopAndClosesWithTheCalculator();
    void aNewLineIsReadOut();
    void comesBackWithTheClosedCalculator();

  private:
    UiFixture fixture_;
};

void TapeWindowTest::ctrlTOpensARowPerStep_data() {
    QTest::addColumn<QString>("platform");
    QTest::newRow("beside") << "xcb";
    QTest::newRow("inside") << "wayland";
}

void TapeWindowTest::ctrlTOpensARowPerStep() {
    QFETCH(QString, platform);
    CalculatorWindow window(fixture_.kept(), zentavo::ui::AbilitiesOf(platform));
    QVERIFY(ShowActive(window));
    Type("12\r3+4");
    QVERIFY2(Tape(window) == nullptr, "the tape is built only when first opened");
    QWidget& tape = OpenTape(window);
    QCOMPARE(tape.windowTitle(), "Tape");
    QCOMPARE(tape.isWindow(), platform == "xcb");
    QCOMPARE(Rows(window), (QStringList{"12 ENTER|12", "3 +|15", "4|"}));
    Type("*");
    QCOMPARE(Rows(window), (QStringList{"12 ENTER|12", "3 +|15", "4 ×|60"}));
    // Many more: the newest stays in view.
    for (int key = 0; key < 60; ++key) {
        Type("\r");
    }
    const QTreeWidget& list = List(window);
    QCOMPARE(list.topLevelItemCount(), 63);
    const QRect newest = list.visualItemRect(list.topLevelItem(62));
    QVERIFY(list.viewport()->rect().contains(newest));
}

void TapeWindowTest::rowsFollowUndoAndRedo() {
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    QVERIFY(OpenTapeAndGoBack(window));
    Type("2\r3*");
    PressKeys(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Rows(window), (QStringList{"2 ENTER|2", "3|", "~×|6"}));
    PressKeys(Qt::Key_Z, Qt::ControlModifier);
    PressKeys(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Rows(window), (QStringList{"2|", "~ENTER|2", "~3 ×|6"}));
    PressKeys(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Rows(window), (QStringList{"2 ENTER|2", "~3 ×|6"}));
    Type("5");
    QCOMPARE(Rows(window), (QStringList{"2 ENTER|2", "5|"}));
}

void TapeWindowTest::typingInTheTapeGoesToTheCalculator_data() {
    ctrlTOpensARowPerStep_data();
}

// Whether the tape is a window of its own or a part of the calculator's, the keys typed while
// its list has the keyboard act on the calculator, and its shortcuts too.
void TapeWindowTest::typingInTheTapeGoesToTheCalculator() {
    QFETCH(QString, platform);
    CalculatorWindow window(fixture_.kept(), zentavo::ui::AbilitiesOf(platform));
    QVERIFY(ShowActive(window));
    QWidget& tape = OpenTape(window);
    if (tape.isWindow()) {
        QTRY_COMPARE(QApplication::activeWindow(), &tape);
    }
    List(window).setFocus();
    QCOMPARE(QApplication::focusWidget(), &List(window));
    Type("7\r8+\b");
    PressKeys(Qt::Key_Z, Qt::ControlModifier);
    PressKeys(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Level(window, 1), "7");
    QCOMPARE(Entry(window), "8");
    QCOMPARE(Rows(window), (QStringList{"7 ENTER|7", "8|", "~+|15", "~⇐|"}));
    QCOMPARE(QApplication::focusWidget(), &List(window));
}

void TapeWindowTest::copiesTheValuesSelectedAndTheKeys() {
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    Type("12\r3+4");
    OpenTape(window);
    QTreeWidget& list = List(window);
    QTRY_COMPARE(QApplication::activeWindow(), list.window());
    list.setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    // Nothing selected: Ctrl+C copies the calculator's result, as it does there.
    PressKeys(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), "4");
    PressKeys(Qt::Key_A, Qt::ControlModifier);
    PressKeys(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), "12\n15");
    list.clearSelection();
    list.topLevelItem(1)->setSelected(true);
    PressKeys(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), "15");
    PressKeys(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), "1 2 ENTER\n3 +\n4\n");
    // From the calculator, Ctrl+C copies its own result, whatever the tape has selected.
    window.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &window);
    PressKeys(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), "4");
}

void TapeWindowTest::escapeClosesTheToolItIsPressedIn_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("pressedIn");  // the tape, the palette or the calculator
    QTest::addColumn<bool>("tapeShown");
    QTest::addColumn<bool>("paletteShown");
    for (const char* platform : {"xcb", "wayland"}) {
        QTest::addRow("%s, in the tape", platform) << platform << "tape" << false << true;
        QTest::addRow("%s, in the palette", platform) << platform << "palette" << true << false;
        QTest::addRow("%s, in the calculator", platform)
            << platform << "calculator" << false << false;
    }
}

void TapeWindowTest::escapeClosesTheToolItIsPressedIn() {
    QFETCH(QString, platform);
    QFETCH(QString, pressedIn);
    CalculatorWindow window(fixture_.kept(), zentavo::ui::AbilitiesOf(platform));
    QVERIFY(ShowActive(window));
    QWidget& palette = OpenPalette(window);
    QWidget& tape = OpenTape(window);
    QWidget& focus = pressedIn == "tape"      ? static_cast<QWidget&>(List(window))
                     : pressedIn == "palette" ? static_cast<QWidget&>(Key(palette, "cmdPalette(0)"))
                                              : static_cast<QWidget&>(Key(window, "cmdKeyEnter"));
    focus.window()->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), focus.window());
    focus.setFocus();
    PressKeys(Qt::Key_Escape);
    QTEST(tape.isVisible(), "tapeShown");
    QTEST(palette.isVisible(), "paletteShown");
    QVERIFY(window.isVisible());
}

// On its screen beside the calculator's frame, and beside the palette's when that is open.
void TapeWindowTest::besideTheCalculatorAndThePalette() {
    CalculatorWindow window(fixture_.kept(), zentavo::ui::AbilitiesOf(u"xcb"));
    QVERIFY(ShowCalculatorAt(window, {100, 50}));
    const QWidget& palette = OpenPalette(window);
    QTRY_COMPARE(palette.frameGeometry().left(), window.frameGeometry().right() + 1);
    const QWidget& tape = OpenTape(window);
    QTRY_COMPARE(tape.frameGeometry().left(), palette.frameGeometry().right() + 1);
    QCOMPARE(tape.frameGeometry().top(), window.frameGeometry().top());
    QVERIFY(!tape.frameGeometry().intersects(window.frameGeometry()));
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(tape.frameGeometry()));
    QCOMPARE(tape.minimumSize(), tape.maximumSize());
}

// Where the desktop places windows itself, the tape stands inside the calculator's window at
// its right edge, beside the palette when that is open, and the window is as wide as all three.
void TapeWindowTest::insideTheWindowBesideThePalette() {
    CalculatorWindow window(fixture_.kept(), zentavo::ui::AbilitiesOf(u"wayland"));
    QVERIFY(ShowActive(window));
    const int alone = window.width();
    QWidget& tape = OpenTape(window);
    QCOMPARE(tape.parentWidget(), &window);
    QCOMPARE(tape.geometry().topLeft(), QPoint(alone, 0));
    QCOMPARE(window.width(), alone + tape.width());
    QWidget& palette = OpenPalette(window);
    QCOMPARE(window.width(), alone + tape.width() + palette.width());
    QVERIFY(!palette.geometry().intersects(tape.geometry()));
    QVERIFY(window.rect().contains(palette.geometry()) && window.rect().contains(tape.geometry()));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    tape.close();
    QCOMPARE(palette.geometry().topLeft(), QPoint(alone, 0));
    QCOMPARE(window.width(), alone + palette.width());
    OpenTape(window);
    QCOMPARE(tape.geometry().topLeft(), QPoint(alone + palette.width(), 0));
    palette.close();
    tape.close();
    QCOMPARE(window.width(), alone);
}

void TapeWindowTest::followsAlwaysOnTopAndClosesWithTheCalculator() {
    CalculatorWindow window(fixture_.kept(), zentavo::ui::AbilitiesOf(u"xcb"));
    zentavo::ui::SetTopMost(window, true);
    QVERIFY(ShowActive(window));
    QWidget& tape = OpenTape(window);
    QVERIFY(tape.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(window.close());
    QVERIFY(!tape.isVisible());
}

// With the tape open, a key that completes a line is read as the line; other keys as level 1.
void TapeWindowTest::aNewLineIsReadOut() {
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    QVERIFY(OpenTapeAndGoBack(window));
    QAccessibleInterface* announcement =
        QAccessible::queryAccessibleInterface(&Find<QWidget>(window, "announcement"));
    QStringList heard;
    for (const QString key : {"cmdKeyDigit(2)", "cmdKeyEnter", "cmdKeyDigit(3)", "cmdArithmetic(3)",
                              "cmdShift(1)", "cmdKeyDrop"}) {
        Click(window, {key});
        heard << announcement->text(QAccessible::Name);
    }
    QCOMPARE(heard,
             (QStringList{"Stack empty", "2 ENTER, 2", "2", "3 +, 5", "5", "← CLR, Stack empty"}));
    // Closed, the tape says nothing.
    Find<QWidget>(window, "frmTape").close();
    Click(window, {"cmdKeyDigit(4)", "cmdKeyEnter"});
    QCOMPARE(announcement->text(QAccessible::Name), "4");
}

// Closed with something in it, the calculator keeps its tape: the next start's first Ctrl+Z
// brings it back with the stack, and Ctrl+Y takes it away again.
void TapeWindowTest::comesBackWithTheClosedCalculator() {
    {
        CalculatorWindow window(fixture_.kept());
        QVERIFY(ShowActive(window));
        Type("12\r3+4");
        QVERIFY(window.close());
    }
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    QVERIFY(OpenTapeAndGoBack(window));
    QCOMPARE(Rows(window), QStringList());
    QTRY_VERIFY(window.engine().undoBringsBackClosedSession());
    PressKeys(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Rows(window), (QStringList{"12 ENTER|12", "3 +|15", "4|"}));
    QCOMPARE(Entry(window), "4");
    PressKeys(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Rows(window), QStringList());
    PressKeys(Qt::Key_Z, Qt::ControlModifier);
    Type("*");
    QCOMPARE(Rows(window), (QStringList{"12 ENTER|12", "3 +|15", "4|", "×|60"}));
}

QTEST_MAIN(TapeWindowTest)
#include "tape_window_test.moc"
