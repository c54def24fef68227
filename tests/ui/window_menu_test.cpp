// The menu of the right button over the keys and the pad, and of Shift+F10 and the menu key:
// the window's actions with their shortcuts, each enabled where it can act, the Undo item
// naming the session that the next Undo brings back. The display lines keep their edit menu.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTest>

#include "calculator_window.h"
#include "help_viewer.h"
#include "ui_fixture.h"
#include "window_probe.h"

using zentavo::ui::CalculatorWindow;
using namespace zentavo::testing;

namespace {

// Gives null as long as the window has no child of this name, so callers look the menu up after
// the event that should pop it up.
QMenu* WindowMenu(const QWidget& window) {
    return window.findChild<QMenu*>("mnuWindow");
}

// A menu that was never made and one that is made but hidden both give null, so a test can ask for
// "not shown" without caring which it is.
QMenu* ShownMenu(const QWidget& window, const QString& name) {
    auto* menu = window.findChild<QMenu*>(name);
    return menu != nullptr && menu->isVisible() ? menu : nullptr;
}

// The right button pressed on the window where `control` stands, as the platform delivers it.
void RightClick(QWidget& window, const QWidget& control, QPoint at) {
    // The click goes to the native window, not to the widget, so Qt itself finds the widget under
    // the point and sends the context menu event. The window must have been shown before, or it
    // has no handle.
    QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, control.mapTo(&window, at));
}

// Puts the pointer's click at the middle of the control and returns the menu once it is visible.
// The menu belongs to the window, so the reference must not outlive it.
QMenu& OpenByRightButton(QWidget& window, const QString& control) {
    const auto& widget = Find<QWidget>(window, control);
    RightClick(window, widget, widget.rect().center());
    QMenu* menu = WindowMenu(window);
    if (menu == nullptr || !QTest::qWaitFor([menu] { return menu->isVisible(); })) {
        // QVERIFY can only return from a void function, so a helper that returns a reference has
        // to abort the whole run instead.
        qFatal("no menu on %s", qPrintable(control));
    }
    return *menu;
}

// The items' captions, "-" for a separator, each with its shortcut and whether it is enabled.
QStringList Items(const QMenu& menu) {
    QStringList items;
    for (const QAction* item : menu.actions()) {
        // The caption keeps its mnemonic sign and the shortcut is in Qt's portable form, whatever
        // the locale: a disabled Undo reads "&Undo Ctrl+Z (disabled)".
        items << (item->isSeparator()
                      ? QStringLiteral("-")
                      : QStringLiteral("%1 %2%3").arg(item->text(), item->shortcut().toString(),
                                                      item->isEnabled() ? "" : " (disabled)"));
    }
    return items;
}

// Must run before the window under test is shown, as that is when the file is read. A failed
// QVERIFY in here marks the test as failed but returns only from this helper.
void KeepASession() {
    const QString path = zentavo::testing::SessionFileOfTheTest();
    // Opening a file for writing does not create its folder.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The values are hexadecimal floating point: 1.cp+11 is 1.75 times 2048, the 3584 that a test
    // later expects on level 1, with 8 in the entry line.
    file.write("zentavo-session 1\ncount 1\nentry 8\nvalues 2\n1.cp+11\n0p+0\n");
}

}  // namespace

class WindowMenuTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls this pair around every row of a data-driven test, so no row sees the folders
    // of the one before.
    void init() { fixture_.begin(); }
    void cleanup() { fixture_.end(); }

    void rightButtonPopsUpTheMenuBesideTheLines_data();
    void rightButtonPopsUpTheMenuBesideTheLines();
    void itemsAreEnabledWhereTheyCanAct_data();
    void itemsAreEnabledWhereTheyCanAct();
    void shortcutsWorkAfterTheMenuShowedThemDisabled();
    void mnemonicsDoTheWork_data();
    void mnemonicsDoTheWork();
    void keyboardOpensItAtTheFocusedKey_data();
    void keyboardOpensItAtTheFocusedKey();
    void keptSessionIsNamedWhileTheNextUndoBringsItBack_data();
    void keptSessionIsNamedWhileTheNextUndoBringsItBack();
    void keptSessionIsLookedForOnlyOnceTheWindowShows();

  private:
    UiFixture fixture_;
};

void WindowMenuTest::rightButtonPopsUpTheMenuBesideTheLines_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("menu");  // the one that pops up, or none
    QTest::newRow("a digit key") << "cmdKeyDigit(5)"
                                 << "mnuWindow";
    QTest::newRow("a function key") << "cmdFunction(2)"
                                    << "mnuWindow";
    // This key has a menu of its own, opened by the left button; the right button must bring up
    // the window's menu instead.
    QTest::newRow("the Constants key") << "cmdFunc(3)"
                                       << "mnuWindow";
    QTest::newRow("OFF") << "cmdExit"
                         << "mnuWindow";
    QTest::newRow("a level label") << "Label1(2)"
                                   << "mnuWindow";
    QTest::newRow("the pad's frame") << "Line6"
                                     << "mnuWindow";
    QTest::newRow("the entry line") << "txtStack(0)"
                                    << "menuEdit";
    QTest::newRow("level 3") << "txtStack(3)"
                             << "menuEdit";
    // An empty name matches none of the menus looked for, so the row demands that all of them stay
    // away.
    QTest::newRow("the status line") << "txtTop(0)"
                                     << "";
}

void WindowMenuTest::rightButtonPopsUpTheMenuBesideTheLines() {
    QFETCH(QString, control);
    QFETCH(QString, menu);
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    const auto& widget = Find<QWidget>(window, control);
    RightClick(window, widget, widget.rect().center());
    // Every menu is checked in every row, so a click that pops up the right menu and a second one
    // as well still fails.
    const QStringList menus{"mnuWindow", "menuEdit", "mnuConstants"};
    for (const QString& name : menus) {
        if (name == menu) {
            QTRY_VERIFY(ShownMenu(window, name) != nullptr);
            QMenu& shown = *ShownMenu(window, name);
            // Both positions are global. The distance is the sum of both axes, so one pixel off in
            // each passes and two in one with one in the other does not.
            QVERIFY((shown.pos() - widget.mapToGlobal(widget.rect().center())).manhattanLength() <=
                    2);
            shown.close();
        } else {
            // An absence cannot be waited for, so events run for a moment to give a wrong menu the
            // chance to appear.
            QTest::qWait(20);
            QVERIFY2(ShownMenu(window, name) == nullptr, qPrintable(name));
        }
    }
    // The right button must not press the key under it: on the digit key's row a press would leave
    // a digit here.
    QCOMPARE(Entry(window), QString());
}

void WindowMenuTest::itemsAreEnabledWhereTheyCanAct_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("items");
    // Copy as keys copies the keys of the steps made.
    const auto items = [](bool undo, bool redo, bool copy, bool paste) {
        // The suffix has to match the one that Items() appends.
        const auto enabled = [](bool can) {
            return can ? QString() : QStringLiteral(" (disabled)");
        };
        return QStringList{"&Undo Ctrl+Z" + enabled(undo),
                           "&Redo Ctrl+Y" + enabled(redo),
                           "-",
                           "&Copy Ctrl+C" + enabled(copy),
                           "Copy as &keys Ctrl+Shift+C" + enabled(undo),
                           "&Paste Ctrl+V" + enabled(paste),
                           "-",
                           "&Functions palette Ctrl+F",
                           "&Tape Ctrl+T",
                           "&Help F1",
                           "-",
                           "Cl&ose Ctrl+Q"};
    };
    QTest::newRow("at the start, nothing on the clipboard")
        << QStringList{} << "" << items(false, false, false, false);
    // The word is no number, yet Paste is expected to be enabled.
    QTest::newRow("at the start, a word on the clipboard")
        << QStringList{} << "two" << items(false, false, false, true);
    QTest::newRow("a digit typed")
        << QStringList{"cmdKeyDigit(4)"} << "" << items(true, false, true, false);
    QTest::newRow("pushed") << QStringList{"cmdKeyDigit(4)", "cmdKeyEnter"} << "1"
                            << items(true, false, true, true);
    // Swap has nothing to swap on an empty stack. It makes no step, so Undo and Copy as keys stay
    // disabled.
    QTest::newRow("a refused key, no step")
        << QStringList{"cmdKeySwap"} << "" << items(false, false, false, false);
}

void WindowMenuTest::itemsAreEnabledWhereTheyCanAct() {
    QFETCH(QStringList, keys);
    QFETCH(QString, clipboard);
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    // The refusal shows a modal box. Outside expectBox() the fixture would take it for a stray one
    // and fail the test.
    if (keys == QStringList{"cmdKeySwap"}) {
        QVERIFY(fixture_.expectBox([&] { Click(window, keys); }).has_value());
    } else {
        Click(window, keys);
    }
    // The clipboard outlives the window, so a row without text has to clear what an earlier row
    // left. This comes before the menu opens, so that the items reflect it.
    if (clipboard.isEmpty()) {
        QGuiApplication::clipboard()->clear();
    } else {
        QGuiApplication::clipboard()->setText(clipboard);
    }
    QMenu& menu = OpenByRightButton(window, "cmdKeyDigit(8)");
    QTEST(Items(menu), "items");
    menu.close();
}

// A Redo whose item was disabled works once the menu has closed and the Undo has come.
void WindowMenuTest::shortcutsWorkAfterTheMenuShowedThemDisabled() {
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    QMenu& menu = OpenByRightButton(window, "cmdKeyDigit(8)");
    // Makes sure the menu really disabled the action. A disabled QAction does not answer its
    // shortcut, so a state left over from the menu would make the Ctrl+Y below do nothing.
    QVERIFY(Items(menu).contains("&Redo Ctrl+Y (disabled)"));
    menu.close();
    Type("6");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Entry(window), "");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Entry(window), "6");
}

void WindowMenuTest::mnemonicsDoTheWork_data() {
    QTest::addColumn<char>("mnemonic");
    // The first word says what to look at, the rest is the value expected there.
    QTest::addColumn<QString>("done");
    QTest::newRow("Undo") << 'u' << "entry 1";
    QTest::newRow("Redo") << 'r' << "entry 12";
    QTest::newRow("Copy") << 'c' << "clipboard 12";
    QTest::newRow("Copy as keys") << 'k' << "clipboard 1 2\n";
    QTest::newRow("Paste") << 'p' << "entry .5";
    QTest::newRow("Functions palette") << 'f' << "palette";
    QTest::newRow("Tape") << 't' << "tape";
    QTest::newRow("Help") << 'h' << "help";
    QTest::newRow("Close") << 'o' << "closed";
}

// Typed 1, 2 (and for Redo, one Ctrl+Z): the item's letter does the item's work.
void WindowMenuTest::mnemonicsDoTheWork() {
    QFETCH(char, mnemonic);
    QFETCH(QString, done);
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    Type("12");
    // Redo needs a step to bring back: the entry goes from 12 to 1 here, and the item makes it 12
    // again.
    if (mnemonic == 'r') {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    }
    // Differs from everything the copy rows expect, so those pass only if the item has written to
    // the clipboard. It also gives Paste something to paste.
    QGuiApplication::clipboard()->setText(QStringLiteral(".5"));
    QMenu& menu = OpenByRightButton(window, "cmdKeyPi");
    // An open menu takes the bare letter, without Alt.
    QTest::keyClick(&menu, mnemonic);
    QTRY_VERIFY(!menu.isVisible());
    const QString kind = done.section(' ', 0, 0);
    // Takes everything after the first space, so "clipboard 1 2\n" keeps the space between the
    // keys and gives "1 2\n".
    const QString value = done.section(' ', 1);
    if (kind == "entry") {
        QCOMPARE(Entry(window), value);
    } else if (kind == "clipboard") {
        QCOMPARE(QGuiApplication::clipboard()->text(), value);
    } else if (kind == "palette" || kind == "tape") {
        const QString name = kind == "palette" ? "frmFunc" : "frmTape";
        // The lookup is repeated on each try because the window may not exist until the item has
        // been triggered.
        QTRY_VERIFY(window.findChild<QWidget*>(name) != nullptr &&
                    window.findChild<QWidget*>(name)->isVisible());
    } else if (kind == "help") {
        QTRY_VERIFY(window.findChild<zentavo::ui::HelpViewer*>() != nullptr);
    } else {
        QTRY_VERIFY(!window.isVisible());
    }
}

void WindowMenuTest::keyboardOpensItAtTheFocusedKey_data() {
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("focus");
    QTest::newRow("Shift+F10") << QKeySequence(Qt::SHIFT | Qt::Key_F10) << "cmdKeyDigit(5)";
    QTest::newRow("menu key") << QKeySequence(Qt::Key_Menu) << "cmdKeyDigit(5)";
    QTest::newRow("Shift+F10 on a key that ignores typing")
        << QKeySequence(Qt::SHIFT | Qt::Key_F10) << "cmdFunc(0)";
    // From the keyboard a line too gets the window's menu, where the right button gives its edit
    // menu.
    QTest::newRow("menu key on a line") << QKeySequence(Qt::Key_Menu) << "txtStack(1)";
}

void WindowMenuTest::keyboardOpensItAtTheFocusedKey() {
    QFETCH(QKeySequence, keys);
    QFETCH(QString, focus);
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    // Keeps the mouse in the window's corner, away from the control, so that a menu placed at the
    // pointer fails the position check below.
    QCursor::setPos(window.mapToGlobal(QPoint(2, 2)));
    auto& control = Find<QWidget>(window, focus);
    control.setFocus();
    QTest::keyClick(&control, keys[0].key(), keys[0].keyboardModifiers());
    QMenu* menu = WindowMenu(window);
    QVERIFY(menu != nullptr);
    QTRY_VERIFY(menu->isVisible());
    // The menu hangs from the lower left corner of the focused control.
    QCOMPARE(menu->pos(), control.mapToGlobal(QPoint(0, control.height())));
    QVERIFY(ShownMenu(window, "menuEdit") == nullptr);
    menu->close();
}

void WindowMenuTest::keptSessionIsNamedWhileTheNextUndoBringsItBack_data() {
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QStringList>("keys");  // typed after the start
    QTest::addColumn<bool>("named");
    QTest::newRow("none kept") << false << QStringList{} << false;
    QTest::newRow("kept") << true << QStringList{} << true;
    QTest::newRow("a key since") << true << QStringList{"5"} << false;
    QTest::newRow("a key taken back") << true << QStringList{"5", "Ctrl+Z"} << true;
    QTest::newRow("brought back") << true << QStringList{"Ctrl+Z"} << false;
    QTest::newRow("taken away again") << true << QStringList{"Ctrl+Z", "Ctrl+Y"} << true;
    // The last Ctrl+Z takes back only the 5. The session is already on the stack, so the next Undo
    // has nothing of it to bring back.
    QTest::newRow("a key after it came back")
        << true << QStringList{"Ctrl+Z", "5", "Ctrl+Z"} << false;
}

// The Undo item and the entry line's tooltip (what a screen reader says of it) name the
// session while the next Undo brings it back, and read as before once it cannot.
void WindowMenuTest::keptSessionIsNamedWhileTheNextUndoBringsItBack() {
    QFETCH(bool, kept);
    QFETCH(QStringList, keys);
    QFETCH(bool, named);
    if (kept) {
        KeepASession();
    }
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    for (const QString& key : keys) {
        // Each string is a single combination, such as "5" or "Ctrl+Z", so the first of the
        // sequence is all of it.
        const QKeyCombination combination = QKeySequence::fromString(key)[0];
        QTest::keyClick(QApplication::focusWidget(), combination.key(),
                        combination.keyboardModifiers());
    }
    const QLineEdit& entry = Line(window, "txtStack(0)");
    // Waited for, since the session is read only after the window is up.
    QTRY_COMPARE(entry.toolTip(),
                 named ? QStringLiteral("Ctrl+Z brings back the last session") : QString());
    QCOMPARE(entry.accessibleDescription(), entry.toolTip());
    QMenu& menu = OpenByRightButton(window, "cmdKeyDigit(8)");
    QCOMPARE(
        menu.actions().front()->text(),
        named ? QStringLiteral("&Undo: bring back the last session") : QStringLiteral("&Undo"));
    if (named) {
        // The longer caption must keep the same mnemonic.
        QTest::keyClick(&menu, 'u');
        QTRY_VERIFY(!menu.isVisible());
        QCOMPARE(Level(window, 1), "3584");
        QCOMPARE(Entry(window), "8");
        QCOMPARE(entry.toolTip(), QString());
        // The check below goes through the reference from the first opening, so it relies on the
        // window using the same menu object again.
        OpenByRightButton(window, "cmdKeyDigit(8)");
        QCOMPARE(menu.actions().front()->text(), QStringLiteral("&Undo"));
    }
    menu.close();
}

// No start waits on the kept session: it is read once the window is up.
void WindowMenuTest::keptSessionIsLookedForOnlyOnceTheWindowShows() {
    KeepASession();
    CalculatorWindow window(fixture_.kept());
    // Runs whatever the constructor may have queued, so that a read merely put off to the event
    // loop would show in the next check.
    QCoreApplication::processEvents();
    QVERIFY(!window.engine().undoBringsBackClosedSession());
    QVERIFY(ShowActive(window));
    QTRY_VERIFY(window.engine().undoBringsBackClosedSession());
}

// Widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(WindowMenuTest)
#include "window_menu_test.moc"
