// What a desktop user's hands expect of the calculator window, beside the design's keys:
// copying a result, pasting a number, the keypad's decimal key, F1 and Ctrl+Q, and a
// screen reader told what each key did.
#include <qpa/qwindowsysteminterface.h>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "calculator_window.h"
#include "help_viewer.h"
#include "stored_values.h"
#include "ui_fixture.h"
#include "window_probe.h"

using zentavo::ui::CalculatorWindow;
using namespace zentavo::testing;

namespace {

// Everything a refused paste must leave as it was: the entry and level lines, the status
// line with its layer arrow, and the relabelled keys.
QStringList ShownLines(const QWidget& window) {
    // Index 0 is the entry line and 1 to 7 are the levels; the paste test relies on that order
    // when it replaces element 0. One key's caption stands for all that a layer relabels.
    QStringList shown;
    for (int line = 0; line <= 7; ++line) {
        shown << Level(window, line);
    }
    shown << Status(window) << Key(window, "cmdFunction(0)").text();
    return shown;
}

// Sends the first combination of the sequence to whichever widget has the focus, as a keyboard
// would. A QVERIFY that fails in a helper marks the test as failed but returns from the helper
// alone, so the caller goes on.
void Press(const QKeySequence& keys) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus != nullptr);
    const QKeyCombination combination = keys[0];
    QTest::keyClick(focus, combination.key(), combination.keyboardModifiers());
}

// The application has a focus widget only in its active window, so the window must have been
// through ShowActive() before this is called.
void Focus(const QWidget& window, const QString& control) {
    auto& widget = Find<QWidget>(window, control);
    widget.setFocus();
    QCOMPARE(QApplication::focusWidget(), &widget);
}

}  // namespace

// Each test builds its own calculator window, makes it active, since focus and shortcuts depend on
// that, and then works it by clicks and keys. The clipboard belongs to the whole application and
// outlives a test, so a test that reads or pastes it first sets or clears it.
class DesktopHabitsTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { fixture_.begin(); }
    void cleanup() { fixture_.end(); }

    void copyTakesTheResult_data();
    void copyTakesTheResult();
    void pasteLoadsOneNumber_data();
    void pasteLoadsOneNumber();
    void pasteRefusesAnythingElse_data();
    void pasteRefusesAnythingElse();
    void middleButtonWithoutASelectionDoesNothing();
    void decimalKeyIsThePoint_data();
    void decimalKeyIsThePoint();
    void f1OpensTheHelp();
    void helpViewerCloses_data();
    void helpViewerCloses();
    void ctrlQClosesAsOffDoes_data();
    void ctrlQClosesAsOffDoes();
    void aFocusedLineLeavesTheShortcutsToTheWindow_data();
    void aFocusedLineLeavesTheShortcutsToTheWindow();
    void shortcutsWorkBeforeTheWindowIsActive_data();
    void shortcutsWorkBeforeTheWindowIsActive();
    void helpViewerClosesBeforeItIsActive_data();
    void helpViewerClosesBeforeItIsActive();
    void shortcutsLeaveTheHelpViewerAndDialogsAlone_data();
    void shortcutsLeaveTheHelpViewerAndDialogsAlone();
    void calculatorMadeActiveBringsTheDialogForward_data();
    void calculatorMadeActiveBringsTheDialogForward();
    void eachKeyAnnouncesLevelOne();

  private:
    UiFixture fixture_;
};

// The rows give the order in which a source is chosen: selected text, then the entry line, then
// level 1. With none of them the clipboard keeps what it had.
void DesktopHabitsTest::copyTakesTheResult_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("selectIn");  // a line with its first two characters selected
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QKeySequence>("copy");
    QTest::addColumn<QString>("copied");
    const QStringList twoPlusThree{"cmdKeyDigit(2)", "cmdKeyEnter", "cmdKeyDigit(3)",
                                   "cmdArithmetic(3)"};
    const QKeySequence ctrlC(Qt::CTRL | Qt::Key_C);
    QTest::newRow("level 1 after 2 ENTER 3 +") << twoPlusThree << ""
                                               << "cmdKeyEnter" << ctrlC << "5";
    QTest::newRow("Ctrl+Insert") << twoPlusThree << ""
                                 << "cmdKeyEnter" << QKeySequence(Qt::CTRL | Qt::Key_Insert) << "5";
    QTest::newRow("focus on a line") << twoPlusThree << ""
                                     << "txtStack(0)" << ctrlC << "5";
    QTest::newRow("focus on EEX, which ignores typing") << twoPlusThree << ""
                                                        << "cmdKeySciNt(13)" << ctrlC << "5";
    // 9 is on level 1 and 1.5 is still being typed; the copy takes 1.5.
    QTest::newRow("entry line before level 1")
        << QStringList{"cmdKeyDigit(9)", "cmdKeyEnter", "cmdKeyDigit(1)", "cmdKeyDecimal",
                       "cmdKeyDigit(5)"}
        << ""
        << "cmdKeyEnter" << ctrlC << "1.5";
    QTest::newRow("selection before all")
        << QStringList{"cmdKeyDigit(1)", "cmdKeyDigit(2)", "cmdKeyDigit(3)", "cmdKeyEnter",
                       "cmdKeyDigit(4)"}
        << "txtStack(1)"
        << "txtStack(1)" << ctrlC << "12";
    QTest::newRow("nothing to copy") << QStringList{} << ""
                                     << "cmdKeyEnter" << ctrlC << "left over";
}

void DesktopHabitsTest::copyTakesTheResult() {
    QFETCH(QStringList, keys);
    QFETCH(QString, selectIn);
    QFETCH(QString, focus);
    QFETCH(QKeySequence, copy);
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    // A known text to begin with: a copy that does nothing leaves it there, and the row with
    // nothing to copy expects exactly that.
    QGuiApplication::clipboard()->setText(QStringLiteral("left over"));
    Click(window, keys);
    Focus(window, focus);
    // Selected last, so that neither the clicks nor the change of focus can disturb the two
    // characters.
    if (!selectIn.isEmpty()) {
        Line(window, selectIn).setSelection(0, 2);
    }
    // Taken once everything is set up, so that the comparison at the end shows what the copy alone
    // did: nothing on the display may change.
    const QStringList before = ShownLines(window);
    Press(copy);
    QTEST(QGuiApplication::clipboard()->text(), "copied");
    QCOMPARE(ShownLines(window), before);
}

// "entry" is the entry line right after the paste, and "afterEnter" is level 1 once ENTER has
// pushed it. The two differ where the number is shown in another form: 1.5E3 becomes 1500.
void DesktopHabitsTest::pasteLoadsOneNumber_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QKeySequence>("paste");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("afterEnter");
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    const QKeySequence ctrlV(Qt::CTRL | Qt::Key_V);
    QTest::newRow("exponent") << "1.5e3" << english << ctrlV << "1.5E3"
                              << "1500";
    QTest::newRow("Shift+Insert") << "-2.5E-3" << english
                                  << QKeySequence(Qt::SHIFT | Qt::Key_Insert) << "-2.5E-3"
                                  << "-0.0025";
    // Blanks, the line break and the plus are dropped but the text is not otherwise tidied: the
    // entry is .5, and the leading zero comes with ENTER.
    QTest::newRow("blanks, plus") << "  +.5\n"
                                  << english << ctrlV << ".5"
                                  << "0.5";
    // The escape takes exactly four hex digits, so this is the typographic minus U+2212 followed
    // by 42. It arrives in the entry line as an ordinary hyphen.
    QTest::newRow("minus sign") << "\u221242" << english << ctrlV << "-42"
                                << "-42";
    // The comma counts as the decimal sign under the German locale, while the entry line shows a
    // point.
    QTest::newRow("decimal comma") << "1,5" << german << ctrlV << "1.5"
                                   << "1.5";
    // The entry line keeps all 21 digits; level 1 shows the value with 15.
    QTest::newRow("all digits kept")
        << "3.14159265358979323846" << english << ctrlV << "3.14159265358979323846"
        << "3.14159265358979";
}

// The number replaces the entry line, as a constant does, and ENTER pushes it; the stack and
// an armed layer are left alone.
void DesktopHabitsTest::pasteLoadsOneNumber() {
    QFETCH(QString, clipboard);
    QFETCH(QLocale, locale);
    QFETCH(QKeySequence, paste);
    // Set before the window is built, so that the window finds this locale whether it reads the
    // default then or at the paste.
    QLocale::setDefault(locale);
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    // Leaves 7 on level 1, 8 in the entry line and a layer armed, so that a paste that touched any
    // of these would show.
    Click(window, {"cmdKeyDigit(7)", "cmdKeyEnter", "cmdKeyDigit(8)", "cmdShift(2)"});
    QStringList expected = ShownLines(window);
    QGuiApplication::clipboard()->setText(clipboard);
    Press(paste);
    QTEST(Entry(window), "entry");
    // The entry line was checked just above; putting it in here makes the comparison cover the
    // levels, the status line and the key caption.
    expected[0] = Entry(window);
    QCOMPARE(ShownLines(window), expected);
    Click(window, {"cmdKeyEnter"});
    QTEST(Level(window, 1), "afterEnter");
    // 7 has moved up one level, so the paste replaced the 8: had it pushed the 8 first, 8 would
    // stand here.
    QCOMPARE(Level(window, 2), QStringLiteral("7"));
}

// "message" is a piece of the box's text, not all of it, so each row names just the part that
// tells its case from the others.
void DesktopHabitsTest::pasteRefusesAnythingElse_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("message");
    QTest::newRow("words") << "five apples"
                           << "Not pasted: \u201Cfive apples\u201D\n\nIt is not one number.";
    QTest::newRow("two numbers") << "1 2"
                                 << "It is not one number.";
    // 1,234 can mean 1.234 or 1234, and it is refused rather than guessed at.
    QTest::newRow("group or decimal") << "1,234"
                                      << "could be a decimal point or a group";
    // 101 digits, one more than the entry line takes.
    QTest::newRow("too long") << QString(101, QLatin1Char('1'))
                              << "longer than the entry line's 100 characters";
    // 1,048,576 nines. The quotation in the box must be cut short, ending in an ellipsis before
    // the closing quote.
    QTest::newRow("a megabyte") << QString(1 << 20, QLatin1Char('9')) << "\u2026\u201D";
    QTest::newRow("nan") << "nan"
                         << "not a finite number";
    // Well formed as a number, but beyond what a double can hold.
    QTest::newRow("beyond the largest double") << "1e999999999"
                                               << "about 1.8E308";
    // Joined from pieces, because a string made from a plain char literal would end at the NUL.
    // The box shows U+FFFD in place of the character, as it does for the invisible mark in the
    // next row.
    QTest::newRow("NUL") << QString(QStringLiteral("1") + QChar(0) + QStringLiteral("2"))
                         << "\u201C1\uFFFD2\u201D";
    QTest::newRow("right-to-left mark") << "\u200F5"
                                        << "\u201C\uFFFD5\u201D";
    QTest::newRow("empty") << ""
                           << "Nothing was pasted. The clipboard is empty";
}

void DesktopHabitsTest::pasteRefusesAnythingElse() {
    QFETCH(QString, clipboard);
    QFETCH(QString, message);
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    // 7 on the stack, 8 in the entry line and a layer armed: all three must outlast the refusal.
    Click(window, {"cmdKeyDigit(7)", "cmdKeyEnter", "cmdKeyDigit(8)", "cmdShift(1)"});
    const QStringList before = ShownLines(window);
    QGuiApplication::clipboard()->setText(clipboard);
    // The paste is handed over as a function so that the fixture can see the box that opens while
    // it runs. The result is empty if no box came.
    const std::optional<SeenBox> box =
        fixture_.expectBox([] { Press(QKeySequence(Qt::CTRL | Qt::Key_V)); });
    QVERIFY(box.has_value());
    QCOMPARE(box->caption, QStringLiteral("Zentavo - Paste Error"));
    QVERIFY2(box->text.contains(message), qPrintable(box->text));
    // Bounds the box for whatever was on the clipboard; the row with a megabyte is the one that
    // puts it to the test.
    QVERIFY(box->text.size() < 300);
    QCOMPARE(box->icon, QMessageBox::Warning);
    QCOMPARE(ShownLines(window), before);
}

// Only X11 has a primary selection for the middle button to paste.
void DesktopHabitsTest::middleButtonWithoutASelectionDoesNothing() {
    // The test holds only on a platform without a primary selection, so it checks this first.
    QVERIFY(!QGuiApplication::clipboard()->supportsSelection());
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    // A middle click that fell back on the ordinary clipboard would put this 9 in the entry line.
    QGuiApplication::clipboard()->setText(QStringLiteral("9"));
    QTest::mouseClick(&Line(window, "txtStack(0)"), Qt::MiddleButton);
    QCOMPARE(Entry(window), QString());
}

// "entry" is what 1, the key and 5 leave. On the keypad the decimal key gives a point in either
// locale; on the main keys a comma does so under German.
void DesktopHabitsTest::decimalKeyIsThePoint_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<QString>("entry");
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    QTest::newRow("keypad comma, German") << german << int(Qt::Key_Comma) << true << "1.5";
    QTest::newRow("keypad comma, English") << english << int(Qt::Key_Comma) << true << "1.5";
    QTest::newRow("keypad point") << german << int(Qt::Key_Period) << true << "1.5";
    QTest::newRow("comma, German") << german << int(Qt::Key_Comma) << false << "1.5";
    // Here the comma is not a decimal sign and is ignored, so 1 and 5 run together as 15.
    QTest::newRow("comma, English") << english << int(Qt::Key_Comma) << false << "15";
    QTest::newRow("point, German") << german << int(Qt::Key_Period) << false << "1.5";
}

void DesktopHabitsTest::decimalKeyIsThePoint() {
    QFETCH(QLocale, locale);
    QFETCH(int, key);
    QFETCH(bool, keypad);
    QLocale::setDefault(locale);
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    Focus(window, "txtStack(0)");
    // All three keys carry the modifier, as when the whole number is typed on the keypad.
    const Qt::KeyboardModifiers modifiers = keypad ? Qt::KeypadModifier : Qt::NoModifier;
    // The focus widget is asked for again at each key, so the keys follow the focus if one of them
    // moves it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_1, modifiers);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_5, modifiers);
    QTEST(Entry(window), "entry");
}

void DesktopHabitsTest::f1OpensTheHelp() {
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    Focus(window, "cmdFunc(0)");
    Press(QKeySequence(Qt::Key_F1));
    // The viewer is a child of the calculator window, and it may take a turn of the event loop to
    // show, hence the wait below.
    auto* viewer = window.findChild<zentavo::ui::HelpViewer*>();
    QVERIFY(viewer != nullptr);
    QTRY_VERIFY(viewer->isVisible());
    // The help must not be modal: the calculator stays usable beside it.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void DesktopHabitsTest::helpViewerCloses_data() {
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("Escape") << QKeySequence(Qt::Key_Escape);
    QTest::newRow("Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_W);
}

void DesktopHabitsTest::helpViewerCloses() {
    QFETCH(QKeySequence, keys);
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    Click(window, {"cmdFunc(4)"});
    auto* viewer = window.findChild<zentavo::ui::HelpViewer*>();
    QVERIFY(viewer != nullptr);
    QTRY_VERIFY(viewer->isVisible());
    // Activation arrives as an event, so the test waits for it. Without the wait Press() could
    // find the calculator's focus widget and send the keys there.
    viewer->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), viewer);
    viewer->browser().setFocus();
    Press(keys);
    QTRY_VERIFY(!viewer->isVisible());
    // The keys close the help alone, not the calculator it belongs to.
    QVERIFY(window.isVisible());
}

void DesktopHabitsTest::ctrlQClosesAsOffDoes_data() {
    QTest::addColumn<Stored>("stored");
    QTest::newRow("Position missing") << Stored{};
    QTest::newRow("Position False") << Stored{{"Position", "False"}};
}

// The stored placement after Ctrl+Q is the one OFF leaves, from the same place.
void DesktopHabitsTest::ctrlQClosesAsOffDoes() {
    QFETCH(Stored, stored);
    // Holds four entries in the end: Left and Top after OFF, then Left and Top after Ctrl+Q.
    QList<std::optional<QString>> placements;
    for (const bool byOff : {true, false}) {
        // Overwrites the placement that the pass before stored, so that the second pass cannot
        // agree with the first merely by leaving its values there.
        Store(Stored{{"Left", ""}, {"Top", ""}});
        Store(stored);
        CalculatorWindow window(fixture_.kept());
        QVERIFY(ShowActive(window));
        const QPoint at = Screen().topLeft() + QPoint(70, 30);
        window.move(at);
        // A window system may carry out the move later; closing before that would store another
        // place.
        QTRY_COMPARE(window.frameGeometry().topLeft(), at);
        if (byOff) {
            Click(window, {"cmdExit"});
        } else {
            // The focus is put on a display line, so Ctrl+Q also has to get past a control that
            // takes keys for itself.
            Focus(window, "txtStack(1)");
            Press(QKeySequence(Qt::CTRL | Qt::Key_Q));
        }
        QVERIFY(!window.isVisible());
        placements << Read("Left") << Read("Top");
    }
    // Compares the second pair with the first.
    QCOMPARE(placements.mid(2), placements.mid(0, 2));
    // Two missing placements would also be equal, so this pins down which case it is: a placement
    // is stored when Position is missing, and none when it is False.
    QCOMPARE(placements[0].has_value(), !stored.contains("Position"));
}

// After every key a screen reader hears the new level 1, or the message the key showed, from
// the window's announcement object; the events that carry it are checked on a real X server.
// A display line takes some key combinations for itself (copy, paste, undo, redo); with the
// focus on one, they are still the window's shortcuts.
void DesktopHabitsTest::aFocusedLineLeavesTheShortcutsToTheWindow_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("entry");  // after 5, Enter, 6 and the keys
    QTest::addColumn<QString>("clipboard");
    // Both kinds of line are tried, the entry line and a level. Typing 5, Enter, 6 leaves 5 on
    // level 1 and 6 in the entry line.
    for (const char* line : {"txtStack(0)", "txtStack(1)"}) {
        // Undo takes back the 6 and leaves the clipboard's 2.5 alone. A line's own undo would not
        // be the calculator's.
        QTest::addRow("%s, Ctrl+Z", line) << line << QKeySequence(Qt::CTRL | Qt::Key_Z) << ""
                                          << "2.5";
        // Nothing is selected, so the copy takes the entry line's 6, even with the focus on level
        // 1.
        QTest::addRow("%s, Ctrl+Insert", line)
            << line << QKeySequence(Qt::CTRL | Qt::Key_Insert) << "6"
            << "6";
        // The pasted 2.5 replaces the 6, whichever line has the focus.
        QTest::addRow("%s, Shift+Insert", line)
            << line << QKeySequence(Qt::SHIFT | Qt::Key_Insert) << "2.5"
            << "2.5";
        QTest::addRow("%s, Ctrl+V", line) << line << QKeySequence(Qt::CTRL | Qt::Key_V) << "2.5"
                                          << "2.5";
    }
}

void DesktopHabitsTest::aFocusedLineLeavesTheShortcutsToTheWindow() {
    QFETCH(QString, line);
    QFETCH(QKeySequence, keys);
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    Type("5\r6");
    QGuiApplication::clipboard()->setText(QStringLiteral("2.5"));
    Focus(window, line);
    Press(keys);
    QTEST(Entry(window), "entry");
    QTEST(QGuiApplication::clipboard()->text(), "clipboard");
    // No row pushes or drops anything, so the 5 stays on level 1 throughout.
    QCOMPARE(Level(window, 1), "5");
}

void DesktopHabitsTest::shortcutsWorkBeforeTheWindowIsActive_data() {
    QTest::addColumn<QKeyCombination>("keys");
    QTest::addColumn<QString>("entry");  // after 1 and 2
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("shown");
    // Each row does one thing and leaves the other two columns as they were: undo takes back the
    // 2, copy fills the clipboard, and Ctrl+Q hides the window with 12 still in its entry line.
    QTest::newRow("Ctrl+Z") << (Qt::CTRL | Qt::Key_Z) << "1"
                            << "" << true;
    QTest::newRow("Ctrl+C") << (Qt::CTRL | Qt::Key_C) << "12"
                            << "12" << true;
    QTest::newRow("Ctrl+Q") << (Qt::CTRL | Qt::Key_Q) << "12"
                            << "" << false;
}

// On Wayland Qt makes a window active only after the keys that came with its keyboard focus:
// a shortcut among them reaches the focused key as a key press, and does its action all the
// same.
void DesktopHabitsTest::shortcutsWorkBeforeTheWindowIsActive() {
    QFETCH(QKeyCombination, keys);
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    Type("12");
    // Emptied so that the rows that expect no copy can tell.
    QGuiApplication::clipboard()->clear();
    // The window remembers its own focus widget even when inactive, whereas
    // QApplication::focusWidget() has none without an active window. That is why Press() does not
    // serve here.
    QWidget* focus = window.focusWidget();
    QVERIFY(focus != nullptr);
    // Neither Qt's active window nor its focus window yet, as while the activation waits.
    QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(
        nullptr);
    QCOMPARE(QGuiApplication::focusWindow(), nullptr);
    // The control character that comes with Ctrl and a letter, counted from A as 1: C gives 3, Q
    // gives 17 and Z gives 26.
    const QChar control(keys.key() - Qt::Key_A + 1);
    QKeyEvent press(QEvent::KeyPress, keys.key(), keys.keyboardModifiers(), QString(control));
    // Sent straight to the widget, past Qt's matching of shortcuts, so the action can only come
    // from the handling of the key press.
    QApplication::sendEvent(focus, &press);
    QTEST(Entry(window), "entry");
    QTEST(QGuiApplication::clipboard()->text(), "clipboard");
    QTEST(window.isVisible(), "shown");
}

void DesktopHabitsTest::helpViewerClosesBeforeItIsActive_data() {
    QTest::addColumn<QKeyCombination>("keys");
    QTest::newRow("Escape") << QKeyCombination(Qt::Key_Escape);
    QTest::newRow("Ctrl+W") << (Qt::CTRL | Qt::Key_W);
}

// Its keys close the help as it appears, before Qt has made it the active window.
void DesktopHabitsTest::helpViewerClosesBeforeItIsActive() {
    QFETCH(QKeyCombination, keys);
    CalculatorWindow calculator(fixture_.kept());
    QVERIFY(ShowActive(calculator));
    Click(calculator, {"cmdFunc(4)"});
    auto* viewer = calculator.findChild<zentavo::ui::HelpViewer*>();
    QVERIFY(viewer != nullptr);
    QTRY_VERIFY(viewer->isVisible());
    // Takes the activation away, so the keys below meet a viewer that is visible but not active.
    QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(
        nullptr);
    // Aimed at the browser by name, as the application has no focus widget to ask for at this
    // moment.
    QTest::keyClick(&viewer->browser(), keys.key(), keys.keyboardModifiers());
    // Checked without waiting: the viewer must have closed by the time the key has been handled.
    QVERIFY(!viewer->isVisible());
}

// The help viewer and the dialogs have keys of their own; the calculator's do not reach
// through them.
void DesktopHabitsTest::shortcutsLeaveTheHelpViewerAndDialogsAlone_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QKeySequence>("keys");
    for (const char* other : {"help", "options"}) {
        QTest::addRow("%s, Ctrl+Z", other) << other << QKeySequence(Qt::CTRL | Qt::Key_Z);
        QTest::addRow("%s, Ctrl+Q", other) << other << QKeySequence(Qt::CTRL | Qt::Key_Q);
        QTest::addRow("%s, Ctrl+F", other) << other << QKeySequence(Qt::CTRL | Qt::Key_F);
    }
}

void DesktopHabitsTest::shortcutsLeaveTheHelpViewerAndDialogsAlone() {
    QFETCH(QString, window);
    QFETCH(QKeySequence, keys);
    CalculatorWindow calculator(fixture_.kept());
    QVERIFY(ShowActive(calculator));
    // This 7 is the witness for Ctrl+Z: an undo that reached the calculator would take it from the
    // entry line.
    Type("7");
    if (window == "help") {
        Click(calculator, {"cmdFunc(4)"});
        auto* viewer = calculator.findChild<zentavo::ui::HelpViewer*>();
        QVERIFY(viewer != nullptr);
        viewer->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), viewer);
        viewer->browser().setFocus();
        Press(keys);
    } else {
        // The click opens a dialog that must be closed again before the run is over, so the keys
        // are pressed in the second function, while the dialog is open.
        const ModalRun run = fixture_.whileOpen([&] { Click(calculator, {"cmdFunc(2)"}); },
                                                [&](QDialog& dialog) {
                                                    Press(keys);
                                                    dialog.reject();
                                                });
        QVERIFY(run.opened && !run.leftOpen);
    }
    // One check for each shortcut: Ctrl+Q would have hidden the calculator, Ctrl+Z would have
    // removed the 7, and Ctrl+F is the reason to look for frmFunc.
    QVERIFY(calculator.isVisible());
    QCOMPARE(Entry(calculator), "7");
    QVERIFY(calculator.findChild<QWidget*>("frmFunc") == nullptr);
}

// A dialog that the desktop let sink behind the calculator comes forward when the calculator
// is made active (by a click on it): the calculator takes no input meanwhile, and would look
// frozen.
// Raised where the calculator stacks its windows; shown anew where the desktop does.
void DesktopHabitsTest::calculatorMadeActiveBringsTheDialogForward_data() {
    QTest::addColumn<QString>("platform");
    QTest::newRow("X11") << "xcb";
    QTest::newRow("Wayland") << "wayland";
}

void DesktopHabitsTest::calculatorMadeActiveBringsTheDialogForward() {
    QFETCH(QString, platform);
    // The abilities are taken from the row's platform name instead of the running one, so both
    // ways of bringing the dialog forward are tried on a single platform.
    CalculatorWindow window(fixture_.kept(), zentavo::ui::AbilitiesOf(platform));
    QVERIFY(ShowActive(window));
    bool calculatorActive = false;
    bool cameForward = false;
    const ModalRun run = fixture_.whileOpen(
        [&] { Click(window, {"cmdFunc(2)"}); },
        [&](QDialog& dialog) {
            // The dialog must be active first, or its first activation could be mistaken for its
            // coming forward.
            QTRY_COMPARE(QApplication::activeWindow(), &dialog);
            // The calculator may hold the focus too briefly for polling to catch, so the signal
            // records it, and |= keeps it recorded. With the dialog as context, the connection
            // ends when the dialog is destroyed.
            QObject::connect(
                qApp, &QGuiApplication::focusWindowChanged, &dialog,
                [&](const QWindow* focus) { calculatorActive |= focus == window.windowHandle(); });
            window.activateWindow();
            // Both conditions are needed: the dialog may still be the active window when the wait
            // begins, which alone would satisfy the second.
            cameForward = QTest::qWaitFor(
                [&] { return calculatorActive && QApplication::activeWindow() == &dialog; });
            dialog.reject();
        });
    QVERIFY(run.opened && !run.leftOpen);
    QVERIFY(calculatorActive);
    QVERIFY(cameForward);
}

void DesktopHabitsTest::eachKeyAnnouncesLevelOne() {
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    QWidget& level1 = Find<QWidget>(window, "txtStack(1)");
    // The announcement is read through its accessible name, the text that a screen reader would be
    // given.
    QAccessibleInterface* announcement =
        QAccessible::queryAccessibleInterface(&Find<QWidget>(window, "announcement"));
    QCOMPARE(announcement->role(), QAccessible::Notification);
    const auto announced = [&] { return announcement->text(QAccessible::Name); };
    QStringList heard;
    // Level 1 is announced, not the entry line: after the first 2 the stack is still empty, ENTER
    // puts 2 there, typing 3 leaves it, + makes it 5, and typing 0 leaves that too.
    for (const QString key : {"cmdKeyDigit(2)", "cmdKeyEnter", "cmdKeyDigit(3)", "cmdArithmetic(3)",
                              "cmdKeyDigit(0)"}) {
        Click(window, {key});
        heard << announced();
    }
    // The line itself gives its value as its accessible text.
    QCOMPARE(QAccessible::queryAccessibleInterface(&level1)->text(QAccessible::Value),
             QStringLiteral("5"));
    QString whileShown;
    const std::optional<SeenBox> box = fixture_.expectBox([&] {
        // Queued before the click, because the click does not return until the box is closed. The
        // timer fires in the box's event loop and reads the announcement while the message shows.
        QTimer::singleShot(0, [&] { whileShown = announced(); });
        Click(window, {"cmdArithmetic(0)"});
    });
    QVERIFY(box.has_value());
    // Dividing 5 by 0 is announced as the message while the box is up, and as the unchanged 5
    // after it. The two drops then leave the stack empty.
    heard << whileShown << announced();
    Click(window, {"cmdKeyDrop", "cmdKeyDrop"});
    heard << announced();
    QCOMPARE(heard, (QStringList{"Stack empty", "2", "2", "5", "5", "Division by zero", "5",
                                 "Stack empty"}));
    // The name stays fixed while the value changes, so a reader can tell the line from its
    // content.
    QCOMPARE(QAccessible::queryAccessibleInterface(&level1)->text(QAccessible::Name),
             QStringLiteral("Level 1"));
}

QTEST_MAIN(DesktopHabitsTest)
#include "desktop_habits_test.moc"
