// The keyboard and the menu on a real X server under a window manager (openbox), typed and
// clicked through the X server by xdotool: with the functions palette's own window active,
// after Ctrl+F or after a click on one of its keys, typing, the shortcuts and Escape work;
// the right button, Shift+F10 and the menu key open the window's menu where they should, once.
#include <QApplication>
#include <QMenu>
#include <QProcessEnvironment>
#include <QTest>
#include <memory>

#include "calculator_window.h"
#include "ui_fixture.h"
#include "window_probe.h"
#include "x_desktop.h"
#include "x_input.h"

using zentavo::ui::CalculatorWindow;
using namespace zentavo::testing;

namespace {

// Shows the window and has the window manager activate it, as a click on it would. A window
// manager that has only just started frames the window late, and may not give it the focus
// at its first request.
bool ShowActiveUnderTheWindowManager(QWidget& window) {
    window.show();
    return QTest::qWaitForWindowExposed(&window, 20000) &&
           QTest::qWaitFor(
               [&window] {
                   Xdotool({"windowactivate", QString::number(window.winId())});
                   return QTest::qWaitForWindowActive(&window, 1000);
               },
               20000);
}

}  // namespace

class OpenboxInputTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        openbox_ = std::make_unique<WindowManager>(QProcessEnvironment::systemEnvironment());
        QVERIFY(openbox_->ready());
    }
    void cleanupTestCase() { openbox_.reset(); }
    void init() { fixture_.begin(); }
    void cleanup() { fixture_.end(); }

    void paletteTakesTheKeyboardUnderAWindowManager_data();
    void paletteTakesTheKeyboardUnderAWindowManager();
    void menuOpensByTheRightButtonAndTheKeyboard_data();
    void menuOpensByTheRightButtonAndTheKeyboard();

  private:
    std::unique_ptr<WindowManager> openbox_;
    UiFixture fixture_;
};

// With the palette's window active, after Ctrl+F or after a click on one of its keys, the
// keyboard works as in the calculator: typed characters, the shortcuts, Escape.
void OpenboxInputTest::paletteTakesTheKeyboardUnderAWindowManager_data() {
    QTest::addColumn<bool>("clickFirst");  // 2 ENTER 3, then ENTER and OR (3), or Backspace (2)
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("level1");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("paletteShown");
    QTest::addColumn<bool>("calculatorShown");
    for (const bool click : {false, true}) {
        const char* after = click ? "after a palette key" : "after Ctrl+F";
        const QString was = click ? "3" : "2";
        QTest::addRow("%s: digits, Enter, +", after)
            << click << QStringList{"1", "2", "Return", "4", "plus"} << "16"
            << "" << true << true;
        QTest::addRow("%s: Ctrl+Z", after)
            << click << QStringList{"7", "ctrl+z"} << was << "" << true << true;
        QTest::addRow("%s: Escape", after)
            << click << QStringList{"Escape"} << was << "" << false << true;
        QTest::addRow("%s: Ctrl+Q", after)
            << click << QStringList{"ctrl+q"} << was << "" << false << false;
    }
}

void OpenboxInputTest::paletteTakesTheKeyboardUnderAWindowManager() {
    QFETCH(bool, clickFirst);
    QFETCH(QStringList, keys);
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActiveUnderTheWindowManager(window));
    QVERIFY(Keys({"2", "Return", "3", "ctrl+f"}));
    QTRY_VERIFY(QApplication::activeWindow() != nullptr &&
                QApplication::activeWindow()->objectName() == "frmFunc");
    QWidget& palette = *QApplication::activeWindow();
    if (clickFirst) {
        QVERIFY(Keys({"Return"}));
        QVERIFY(ClickAt(Key(palette, "cmdPalette(4)"), 1));
        QTRY_COMPARE(Level(window, 1), "3");
    } else {
        QVERIFY(Keys({"BackSpace"}));
    }
    QCOMPARE(QApplication::activeWindow(), &palette);
    QVERIFY(Keys(keys));
    QTEST(Level(window, 1), "level1");
    QTEST(Entry(window), "entry");
    QFETCH(bool, paletteShown);
    QTRY_COMPARE(palette.isVisible(), paletteShown);
    QTEST(window.isVisible(), "calculatorShown");
    if (window.isVisible() && !paletteShown) {
        QTRY_COMPARE(QApplication::activeWindow(), &window);
    }
}

void OpenboxInputTest::menuOpensByTheRightButtonAndTheKeyboard_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("right button on a key") << "button";
    QTest::newRow("Shift+F10") << "shift+F10";
    QTest::newRow("menu key") << "Menu";
}

// The menu opens where it was asked for, once, and its letters choose its items.
void OpenboxInputTest::menuOpensByTheRightButtonAndTheKeyboard() {
    QFETCH(QString, how);
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActiveUnderTheWindowManager(window));
    QVERIFY(Keys({"1", "2"}));
    const QPushButton& eight = Key(window, "cmdKeyDigit(8)");
    const QWidget& focus = *QApplication::focusWidget();
    QVERIFY(how == "button" ? ClickAt(eight, 3) : Keys({how}));
    QMenu* menu = nullptr;
    QTRY_VERIFY((menu = window.findChild<QMenu*>("mnuWindow")) != nullptr && menu->isVisible());
    const QPoint expected = how == "button" ? eight.mapToGlobal(eight.rect().center())
                                            : focus.mapToGlobal(QPoint(0, focus.height()));
    QVERIFY2((menu->pos() - expected).manhattanLength() <= 2,
             qPrintable(QStringLiteral("at %1,%2").arg(menu->pos().x()).arg(menu->pos().y())));
    QVERIFY(Keys({"u"}));
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(Entry(window), "1");
    QCOMPARE(Level(window, 1), "");
}

QTEST_MAIN(OpenboxInputTest)
#include "openbox_input_test.moc"
