// The functions palette: Ctrl+F opens it beside the calculator, or inside the calculator's
// window where the platform places windows itself; its keys act on the calculator, the
// keyboard works in it as in the calculator, Escape closes it and so does the calculator's
// close.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScreen>
#include <QTest>

#include "calculator_window.h"
#include "palette_functions.h"
#include "palette_placement.h"
#include "platform_abilities.h"
#include "set_top_most.h"
#include "ui_fixture.h"
#include "window_probe.h"

using zentavo::ui::CalculatorWindow;
using namespace zentavo::testing;

namespace {

// The calculator where the platform lets it place its windows and keep them on top.
zentavo::ui::PlatformAbilities X11Abilities() {
    // Names Qt's X11 platform outright instead of asking for the running one, so tests of placing
    // and staying on top do not depend on where they run.
    return zentavo::ui::AbilitiesOf(u"xcb");
}

// The calculator where the desktop places windows itself, as on Wayland.
zentavo::ui::PlatformAbilities WaylandAbilities() {
    return zentavo::ui::AbilitiesOf(u"wayland");
}

// The palette is a window of its own but still a child of the calculator, which is how it is
// found. Null until it has been opened for the first time.
QWidget* Palette(const QWidget& calculator) {
    return calculator.findChild<QWidget*>(QStringLiteral("frmFunc"));
}

QWidget& OpenPalette(QWidget& calculator) {
    return OpenTool(calculator, Qt::Key_F, QStringLiteral("frmFunc"));
}

// Types a character, or presses a key combination such as "Ctrl+Z", into the focused control.
void Press(const QString& keys) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus != nullptr);
    if (keys.size() == 1) {
        QTest::keyClick(focus, keys.front().toLatin1());
        return;
    }
    const QKeyCombination combination = QKeySequence::fromString(keys)[0];
    QTest::keyClick(focus, combination.key(), combination.keyboardModifiers());
}

}  // namespace

class PaletteWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { fixture_.begin(); }
    void cleanup() { fixture_.end(); }

    void ctrlFOpensThePalettesKeys();
    void keysLookLikeTheFunctionKeys();
    void factorialOfTheEntryLine();
    void keyboardWorksWhereverThePaletteIs_data();
    void keyboardWorksWhereverThePaletteIs();
    void escapeClosesAndCtrlFOpensAgain_data();
    void escapeClosesAndCtrlFOpensAgain();
    void insideTheWindowAtItsRightEdge();
    void rightButtonOnAKeyPopsUpTheMenu_data();
    void rightButtonOnAKeyPopsUpTheMenu();
    void closesWithTheCalculator();
    void followsAlwaysOnTop();
    void opensBesideTheCalculatorOnItsScreen();
    void placement_data();
    void placement();

  private:
    UiFixture fixture_;
};

void PaletteWindowTest::ctrlFOpensThePalettesKeys() {
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    QVERIFY2(Palette(window) == nullptr, "the palette is built only when first opened");
    QWidget& palette = OpenPalette(window);
    QCOMPARE(palette.windowTitle(), "Functions");
    QVERIFY(palette.windowFlags().testFlag(Qt::Tool));
    QCOMPARE(palette.minimumSize(), palette.maximumSize());
    QVERIFY(!palette.windowIcon().isNull());
    QStringList captions;
    for (const zentavo::Function& function : zentavo::kPaletteTable) {
        captions << QString::fromUtf8(function.caption.data(), qsizetype(function.caption.size()));
    }
    int lastTop = -1;
    for (int key = 0; key < captions.size(); ++key) {
        const QPushButton& button = Key(palette, QStringLiteral("cmdPalette(%1)").arg(key));
        QCOMPARE(button.text(), captions[key]);
        QVERIFY2(button.y() > lastTop, "one column, top to bottom");
        QCOMPARE(button.x(), Key(palette, "cmdPalette(0)").x());
        QVERIFY(palette.rect().contains(button.geometry()));
        QVERIFY(button.toolTip().contains("Ctrl+F"));
        lastTop = button.y();
    }
    QCOMPARE(palette.findChildren<QPushButton*>().size(), captions.size());
}

void PaletteWindowTest::keysLookLikeTheFunctionKeys() {
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    const QWidget& palette = OpenPalette(window);
    const QPushButton& functionKey = Key(window, "cmdFunction(1)");
    // As high as a function key and in its font; wide enough for every caption (another test
    // sees that each fits), and never narrower.
    for (const QPushButton* key : palette.findChildren<QPushButton*>()) {
        QCOMPARE(key->height(), functionKey.height());
        QVERIFY(key->width() >= functionKey.width());
        QCOMPARE(key->font(), functionKey.font());
    }
    QCOMPARE(palette.palette().color(QPalette::Window), window.palette().color(QPalette::Window));
}

void PaletteWindowTest::factorialOfTheEntryLine() {
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    Type("5");
    QWidget& palette = OpenPalette(window);
    QTest::mouseClick(&Key(palette, "cmdPalette(13)"), Qt::LeftButton);
    QCOMPARE(Level(window, 1), "120");
    QCOMPARE(Entry(window), "");
}

// Whichever window is active, the palette's or the calculator's, and after a click on a palette
// key too: typed characters go to the keyboard map and the calculator's shortcuts work.
void PaletteWindowTest::keyboardWorksWhereverThePaletteIs_data() {
    QTest::addColumn<QString>("platform");
    // Typed before: 2, Enter, 3, then Enter and a click on OR (3), or Backspace (2).
    QTest::addColumn<bool>("clickFirst");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("level1");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("paletteShown");
    QTest::addColumn<bool>("calculatorShown");
    for (const char* platform : {"xcb", "wayland"}) {
        for (const bool click : {false, true}) {
            const QString after = click ? QStringLiteral(", after a key") : QString();
            const QString was = click ? QStringLiteral("3") : QStringLiteral("2");
            QTest::addRow("%s%s: digits and Enter", platform, qPrintable(after))
                << platform << click << QStringList{"1", "2", "Return", "4", "+"} << "16"
                << ""
                << "3.5" << true << true;
            QTest::addRow("%s%s: Backspace", platform, qPrintable(after))
                << platform << click << QStringList{"1", "2", "Backspace"} << was << "1"
                << "3.5" << true << true;
            QTest::addRow("%s%s: Ctrl+Z", platform, qPrintable(after))
                << platform << click << QStringList{"7", "Ctrl+Z"} << was << ""
                << "3.5" << true << true;
            QTest::addRow("%s%s: Ctrl+C", platform, qPrintable(after))
                << platform << click << QStringList{"Ctrl+C"} << was << "" << was << true << true;
            QTest::addRow("%s%s: Ctrl+V", platform, qPrintable(after))
                << platform << click << QStringList{"Ctrl+V", "Return"} << "3.5"
                << ""
                << "3.5" << true << true;
            QTest::addRow("%s%s: Escape", platform, qPrintable(after))
                << platform << click << QStringList{"Escape"} << was << ""
                << "3.5" << false << true;
            QTest::addRow("%s%s: Ctrl+Q", platform, qPrintable(after))
                << platform << click << QStringList{"Ctrl+Q"} << was << ""
                << "3.5" << false << false;
        }
    }
}

void PaletteWindowTest::keyboardWorksWhereverThePaletteIs() {
    QFETCH(QString, platform);
    QFETCH(bool, clickFirst);
    QFETCH(QStringList, keys);
    CalculatorWindow window(fixture_.kept(), zentavo::ui::AbilitiesOf(platform));
    QVERIFY(ShowActive(window));
    Type("2\r3");
    QWidget& palette = OpenPalette(window);
    if (palette.isWindow()) {
        QTRY_COMPARE(QApplication::activeWindow(), &palette);
    }
    if (clickFirst) {
        Type("\r");
        QTest::mouseClick(&Key(palette, "cmdPalette(4)"), Qt::LeftButton);  // 2 OR 3
    }
    if (!clickFirst) {
        Press("Backspace");
    }
    QGuiApplication::clipboard()->setText(QStringLiteral("3.5"));
    for (const QString& key : keys) {
        Press(key);
    }
    QTEST(Level(window, 1), "level1");
    QTEST(Entry(window), "entry");
    QTEST(QGuiApplication::clipboard()->text(), "clipboard");
    QTEST(palette.isVisible(), "paletteShown");
    QTEST(window.isVisible(), "calculatorShown");
}

void PaletteWindowTest::escapeClosesAndCtrlFOpensAgain_data() {
    QTest::addColumn<QString>("platform");
    QTest::newRow("beside") << "xcb";
    QTest::newRow("inside") << "wayland";
}

void PaletteWindowTest::escapeClosesAndCtrlFOpensAgain() {
    QFETCH(QString, platform);
    CalculatorWindow window(fixture_.kept(), zentavo::ui::AbilitiesOf(platform));
    QVERIFY(ShowActive(window));
    QWidget& palette = OpenPalette(window);
    Press("Escape");
    QVERIFY(!palette.isVisible());
    QVERIFY(window.isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), &window);
    QCOMPARE(&OpenPalette(window), &palette);
    QVERIFY(palette.isVisible());
    // Once closed, Escape is no longer the palette's.
    Press("Escape");
    QVERIFY(!palette.isVisible());
    QVERIFY(!(*std::find_if(window.actions().cbegin(), window.actions().cend(), [](QAction* a) {
                 return a->shortcut() == QKeySequence(Qt::Key_Escape);
             }))->isEnabled());
}

// Where the desktop places windows itself, the palette is a part of the calculator's window:
// at its right edge, the window as much wider while it shows, the display and the pad where
// they were.
void PaletteWindowTest::insideTheWindowAtItsRightEdge() {
    CalculatorWindow window(fixture_.kept(), WaylandAbilities());
    QVERIFY(ShowActive(window));
    const QSize alone = window.size();
    const QRect enter = Key(window, "cmdKeyEnter").geometry();
    Click(window, {"cmdKeyDigit(5)"});
    QWidget& palette = OpenPalette(window);
    QVERIFY(!palette.isWindow());
    QCOMPARE(palette.parentWidget(), &window);
    QCOMPARE(palette.geometry().topLeft(), QPoint(alone.width(), 0));
    QCOMPARE(window.size(), QSize(alone.width() + palette.width(), alone.height()));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(window.rect().contains(palette.geometry()));
    QCOMPARE(Key(window, "cmdKeyEnter").geometry(), enter);
    // The keyboard stays where it was: a click on a palette key takes no focus.
    QCOMPARE(QApplication::focusWidget()->objectName(), "cmdKeyDigit(5)");
    QTest::mouseClick(&Key(palette, "cmdPalette(13)"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget()->objectName(), "cmdKeyDigit(5)");
    QCOMPARE(Level(window, 1), "120");
    // Ctrl+F again leaves it as it is.
    OpenPalette(window);
    QCOMPARE(window.width(), alone.width() + palette.width());
    // Tabbed into, then closed: the focus goes back where it was.
    Key(palette, "cmdPalette(2)").setFocus();
    Press("Escape");
    QCOMPARE(window.size(), alone);
    QCOMPARE(QApplication::focusWidget()->objectName(), "cmdKeyDigit(5)");
}

// The palette's keys are keys: the right button pops up the calculator's menu there.
void PaletteWindowTest::rightButtonOnAKeyPopsUpTheMenu_data() {
    escapeClosesAndCtrlFOpensAgain_data();
}

void PaletteWindowTest::rightButtonOnAKeyPopsUpTheMenu() {
    QFETCH(QString, platform);
    CalculatorWindow window(fixture_.kept(), zentavo::ui::AbilitiesOf(platform));
    QVERIFY(ShowActive(window));
    QWidget& palette = OpenPalette(window);
    QPushButton& key = Key(palette, "cmdPalette(7)");
    const QPoint at = key.mapToGlobal(key.rect().center());
    QContextMenuEvent press(QContextMenuEvent::Mouse, key.rect().center(), at);
    QApplication::sendEvent(&key, &press);
    auto* menu = window.findChild<QMenu*>("mnuWindow");
    QVERIFY(menu != nullptr);
    QTRY_VERIFY(menu->isVisible());
    QVERIFY((menu->geometry().topLeft() - at).manhattanLength() <= 2);
    menu->close();
}

void PaletteWindowTest::closesWithTheCalculator() {
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    QWidget& palette = OpenPalette(window);
    QVERIFY(window.close());
    QVERIFY(!palette.isVisible());
}

void PaletteWindowTest::followsAlwaysOnTop() {
    CalculatorWindow window(fixture_.kept(), X11Abilities());
    zentavo::ui::SetTopMost(window, true);
    QVERIFY(ShowActive(window));
    QWidget& palette = OpenPalette(window);
    QVERIFY(palette.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QTest::keyClick(&palette, Qt::Key_Escape);
    zentavo::ui::SetTopMost(window, false);
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    OpenPalette(window);
    QVERIFY(!palette.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

// With the calculator at the screen's right edge the palette opens at its left, on the screen.
void PaletteWindowTest::opensBesideTheCalculatorOnItsScreen() {
    CalculatorWindow window(fixture_.kept(), X11Abilities());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(ShowActive(window));
    QVERIFY(ShowCalculatorAt(window, {screen.right() - window.frameGeometry().width() + 1, 0}));
    const QWidget& palette = OpenPalette(window);
    QTRY_COMPARE(palette.frameGeometry().right() + 1, window.frameGeometry().left());
    QVERIFY(screen.contains(palette.frameGeometry()));
    QCOMPARE(palette.frameGeometry().top(), window.frameGeometry().top());
}

void PaletteWindowTest::placement_data() {
    QTest::addColumn<QRect>("calculator");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("palette");
    const QRect screen(0, 0, 1000, 700);
    const QRect right(1920, 0, 1000, 700);  // a second screen, right of the first
    // The palette's frame is 60 x 300.
    QTest::newRow("at the right") << QRect(100, 50, 250, 380) << screen << QPoint(350, 50);
    // The calculator ends at 1000, so nothing fits at its right; at its left the palette starts at
    // 750 - 60 = 690.
    QTest::newRow("right edge: left") << QRect(750, 50, 250, 380) << screen << QPoint(690, 50);
    // 980 + 60 runs past the right edge and 0 - 60 past the left. The palette then overlaps the
    // calculator, at 1000 - 60 = 940.
    QTest::newRow("neither: nearest edge") << QRect(0, 0, 980, 380) << screen << QPoint(940, 0);
    // From 600 it would reach down to 900; it is lifted to 700 - 300 = 400.
    QTest::newRow("low: lifted") << QRect(100, 600, 250, 380) << screen << QPoint(350, 400);
    QTest::newRow("above the top") << QRect(100, -40, 250, 380) << screen << QPoint(350, 0);
    // Both sides of the calculator are off the screen, so the palette is held at the last place
    // that fits, 940.
    QTest::newRow("off the right") << QRect(1200, 50, 250, 380) << screen << QPoint(940, 50);
    QTest::newRow("off the left") << QRect(-400, 50, 250, 380) << screen << QPoint(0, 50);
    // Here the limit is 1920 + 1000 = 2920, where the calculator ends, so the palette goes to 2670
    // - 60. Taking screens to start at 0 would fail this row.
    QTest::newRow("second screen, its right edge")
        << QRect(2670, 50, 250, 380) << right << QPoint(2610, 50);
    // The calculator begins 20 pixels before this screen, but its right side, 1900 + 250 = 2150,
    // is well inside.
    QTest::newRow("second screen, its left edge")
        << QRect(1900, 50, 250, 380) << right << QPoint(2150, 50);
    // Keeping the far edges on the screen would need -10 and -100. The top left corner wins, so
    // the start of the palette stays in view.
    QTest::newRow("screen smaller than the palette")
        << QRect(0, 0, 40, 20) << QRect(0, 0, 50, 200) << QPoint(0, 0);
}

void PaletteWindowTest::placement() {
    QFETCH(QRect, calculator);
    QFETCH(QRect, screen);
    QFETCH(QPoint, palette);
    // Works on plain rectangles without showing a window, so screens the test machine does not
    // have can be tried too.
    QCOMPARE(zentavo::ui::PaletteFramePosition(calculator, {60, 300}, screen), palette);
}

QTEST_MAIN(PaletteWindowTest)
#include "palette_window_test.moc"
