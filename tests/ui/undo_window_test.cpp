// The window's way back: Ctrl+Z and Ctrl+Y, the calculator closed by mistake brought back by
// the next start's first Ctrl+Z, and a keyboard that stays alive after a click on a key that
// ignores typing.
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTest>

#include "calculator_window.h"
#include "session.h"
#include "ui_fixture.h"
#include "window_probe.h"

using zentavo::ui::CalculatorWindow;
using namespace zentavo::testing;

namespace {

void Press(QWidget& focus, Qt::KeyboardModifiers modifiers, Qt::Key key) {
    QTest::keyClick(&focus, key, modifiers);
}

QString StateFile() {
    return zentavo::testing::SessionFileOfTheTest();
}

void PutStateFile(const QByteArray& text) {
    QDir().mkpath(QFileInfo(StateFile()).absolutePath());
    QFile file(StateFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

QStringList Levels(const QWidget& window) {
    return {Level(window, 1), Level(window, 2), Level(window, 3)};
}

}  // namespace

class UndoWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { fixture_.begin(); }
    void cleanup() { fixture_.end(); }

    void ctrlZUndoesAndCtrlYRedoes();
    void ctrlZTakesBackAPasteAlone_data();
    void ctrlZTakesBackAPasteAlone();
    void closedCalculatorComesBackWithTheFirstCtrlZ();
    void emptyCalculatorKeepsTheLastSession();
    void damagedStateFilesChangeNothing_data();
    void damagedStateFilesChangeNothing();
    void clicksOnKeysThatIgnoreTypingLeaveTheKeyboardAlive_data();
    void clicksOnKeysThatIgnoreTypingLeaveTheKeyboardAlive();
    void choosingAConstantLeavesTheKeyboardAlive();

  private:
    UiFixture fixture_;
};

void UndoWindowTest::ctrlZUndoesAndCtrlYRedoes() {
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    Type("5\r6+");
    QCOMPARE(Levels(window), (QStringList{"11", "", ""}));
    QWidget& focus = *QApplication::focusWidget();
    Press(focus, Qt::ControlModifier, Qt::Key_Z);
    QCOMPARE(Levels(window), (QStringList{"5", "", ""}));
    QCOMPARE(Entry(window), "6");
    Press(focus, Qt::ControlModifier, Qt::Key_Y);
    QCOMPARE(Levels(window), (QStringList{"11", "", ""}));
    Press(focus, Qt::ControlModifier, Qt::Key_Z);
    Press(focus, Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
    QCOMPARE(Levels(window), (QStringList{"11", "", ""}));
    QCOMPARE(Entry(window), "");
}

void UndoWindowTest::ctrlZTakesBackAPasteAlone_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("entryBefore");
    QTest::addColumn<QString>("levelBefore");
    QTest::newRow("onto an empty entry line") << "5\r"
                                              << ""
                                              << "5";
    QTest::newRow("over digits typed") << "5"
                                       << "5"
                                       << "";
}

// A paste is one step, as a key is: Ctrl+Z gives back the entry line it replaced and leaves
// the keys before it, Ctrl+Y pastes again.
void UndoWindowTest::ctrlZTakesBackAPasteAlone() {
    QFETCH(QString, typed);
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    Type(typed);
    QGuiApplication::clipboard()->setText(QStringLiteral("7"));
    QWidget& focus = *QApplication::focusWidget();
    Press(focus, Qt::ControlModifier, Qt::Key_V);
    QTRY_COMPARE(Entry(window), "7");
    Press(focus, Qt::ControlModifier, Qt::Key_Z);
    QTEST(Entry(window), "entryBefore");
    QTEST(Level(window, 1), "levelBefore");
    Press(focus, Qt::ControlModifier, Qt::Key_Y);
    QCOMPARE(Entry(window), "7");
}

// Closed with 1, 2 on the stack and 3 in the entry line: the next start is empty, its first
// Ctrl+Z brings them back with every digit, and Ctrl+Y clears them again. The file is the
// user's alone.
void UndoWindowTest::closedCalculatorComesBackWithTheFirstCtrlZ() {
    {
        CalculatorWindow first(fixture_.kept());
        QVERIFY(ShowActive(first));
        Type("1\r3/2\r3");
        first.close();
    }
    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(StateFile()).constData(), &status), 0);
    QCOMPARE(status.st_mode & 0777, 0600u);

    CalculatorWindow second(fixture_.kept());
    QVERIFY(ShowActive(second));
    QCOMPARE(Levels(second), (QStringList{"", "", ""}));
    QWidget& focus = *QApplication::focusWidget();
    Press(focus, Qt::ControlModifier, Qt::Key_Z);
    QCOMPARE(Levels(second), (QStringList{"2", "0.333333333333333", ""}));
    QCOMPARE(Entry(second), "3");
    QCOMPARE(second.engine().value(2), 1.0 / 3);
    Press(focus, Qt::ControlModifier, Qt::Key_Y);
    QCOMPARE(Levels(second), (QStringList{"", "", ""}));
    QCOMPARE(Entry(second), "");
}

void UndoWindowTest::emptyCalculatorKeepsTheLastSession() {
    PutStateFile("zentavo-session 1\ncount 1\nentry \nvalues 2\n1.cp+11\n0p+0\n");
    {
        CalculatorWindow empty(fixture_.kept());
        QVERIFY(ShowActive(empty));
        empty.close();
    }
    CalculatorWindow next(fixture_.kept());
    QVERIFY(ShowActive(next));
    Press(*QApplication::focusWidget(), Qt::ControlModifier, Qt::Key_Z);
    QCOMPARE(Levels(next), (QStringList{"3584", "", ""}));
}

void UndoWindowTest::damagedStateFilesChangeNothing_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("truncated") << "truncated";
    QTest::newRow("binary") << "binary";
    QTest::newRow("huge") << "huge";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a FIFO") << "fifo";
}

// The start and the first Ctrl+Z go on as with no file: nothing comes back, nothing waits.
void UndoWindowTest::damagedStateFilesChangeNothing() {
    QFETCH(QString, kind);
    const QByteArray sound = "zentavo-session 1\ncount 1\nentry \nvalues 2\n1p+0\n0p+0\n";
    const QByteArray path = QFile::encodeName(StateFile());
    QDir().mkpath(QFileInfo(StateFile()).absolutePath());
    if (kind == "truncated") {
        PutStateFile(sound.left(sound.size() - 6));
    } else if (kind == "binary") {
        PutStateFile(QByteArray("\x7f"
                                "ELF\0\xff\xfe\x01",
                                8)
                         .repeated(100));
    } else if (kind == "huge") {
        PutStateFile(sound + QByteArray(3 << 20, '\n'));
    } else if (kind == "folder") {
        QVERIFY(QDir().mkpath(StateFile()));
    } else {
        QCOMPARE(::mkfifo(path.constData(), 0600), 0);
    }
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    Type("7");
    Press(*QApplication::focusWidget(), Qt::ControlModifier, Qt::Key_Z);
    Press(*QApplication::focusWidget(), Qt::ControlModifier, Qt::Key_Z);
    QCOMPARE(Levels(window), (QStringList{"", "", ""}));
    QCOMPARE(Entry(window), "");
    // Closing with something to keep leaves a path that is no regular file alone.
    Type("5");
    window.close();
    if (kind == "folder" || kind == "fifo") {
        struct stat status {};
        QCOMPARE(::lstat(path.constData(), &status), 0);
        QVERIFY(!S_ISREG(status.st_mode));
    }
}

// From a digit key with the focus, a click on a key that ignores typing leaves the focus
// where it was: typing goes on.
void UndoWindowTest::clicksOnKeysThatIgnoreTypingLeaveTheKeyboardAlive_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("level");  // after 4, the click, then 12 and Enter typed
    QTest::newRow("Dec/Rad") << "cmdFunc(0)"
                             << "412";
    QTest::newRow("help") << "cmdFunc(4)"
                          << "412";
    QTest::newRow("EEX") << "cmdKeySciNt(13)"
                         << "4000000000000";
    QTest::newRow("drop") << "cmdKeyDrop"
                          << "12";
}

void UndoWindowTest::clicksOnKeysThatIgnoreTypingLeaveTheKeyboardAlive() {
    QFETCH(QString, key);
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    Click(window, {"cmdKeyDigit(4)"});
    Click(window, {key});
    QApplication::processEvents();
    // A window the key opened (the help) is closed, and the calculator is active again.
    for (QWidget* other : QApplication::topLevelWidgets()) {
        if (other != &window && other->isVisible()) {
            other->close();
        }
    }
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(QApplication::focusWidget() != nullptr);
    QCOMPARE(QApplication::focusWidget()->objectName(), "cmdKeyDigit(4)");
    Type("12\r");
    QTEST(Level(window, 1), "level");
}

void UndoWindowTest::choosingAConstantLeavesTheKeyboardAlive() {
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    Click(window, {"cmdKeyDigit(5)", "cmdFunc(3)"});
    auto* menu = window.findChild<QMenu*>("mnuConstants");
    QVERIFY(menu != nullptr);
    QTRY_VERIFY(menu->isVisible());
    menu->findChild<QAction*>("mnuConstantsItem(23)")->trigger();
    menu->close();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(QApplication::focusWidget() != nullptr);
    QCOMPARE(QApplication::focusWidget()->objectName(), "cmdKeyDigit(5)");
    Type("\r");
    QCOMPARE(Level(window, 1), "299792458");
}

QTEST_MAIN(UndoWindowTest)
#include "undo_window_test.moc"
