// The functions palette: Ctrl+F opens it beside the calculator, its keys act on the calculator
// and give the keyboard back to it, Escape closes it and so does the calculator's close.
#include <QApplication>
#include <QScreen>
#include <QTest>

#include "calculator_window.h"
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
    return zentavo::ui::AbilitiesOf(u"xcb");
}

QWidget* Palette(const QWidget& calculator) {
    return calculator.findChild<QWidget*>(QStringLiteral("frmFunc"));
}

QWidget& OpenPalette(QWidget& calculator) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
    QWidget* palette = Palette(calculator);
    if (palette == nullptr || !QTest::qWaitForWindowExposed(palette)) {
        qFatal("Ctrl+F opened no palette");
    }
    return *palette;
}

}  // namespace

class PaletteWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { fixture_.begin(); }
    void cleanup() { fixture_.end(); }

    void ctrlFOpensTheFourteenKeys();
    void keysLookLikeTheFunctionKeys();
    void factorialOfTheEntryLine();
    void keyboardGoesBackToTheCalculator();
    void escapeClosesAndCtrlFOpensAgain();
    void closesWithTheCalculator();
    void followsAlwaysOnTop();
    void opensBesideTheCalculatorOnItsScreen();
    void placement_data();
    void placement();

  private:
    UiFixture fixture_;
};

void PaletteWindowTest::ctrlFOpensTheFourteenKeys() {
    CalculatorWindow window;
    QVERIFY(ShowActive(window));
    QVERIFY2(Palette(window) == nullptr, "the palette is built only when first opened");
    QWidget& palette = OpenPalette(window);
    QCOMPARE(palette.windowTitle(), "Functions");
    QVERIFY(palette.windowFlags().testFlag(Qt::Tool));
    QCOMPARE(palette.minimumSize(), palette.maximumSize());
    QVERIFY(!palette.windowIcon().isNull());
    const QStringList captions{"AHSIN", "AHCOS", "AHTAN", "AND",  "OR",   "NAND", "NOR",
                               "NOT",   "XOR",   "COMB",  "PERM", "RAND", "RDZ",  "!"};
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
    CalculatorWindow window;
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
    CalculatorWindow window;
    QVERIFY(ShowActive(window));
    Type("5");
    QWidget& palette = OpenPalette(window);
    QTest::mouseClick(&Key(palette, "cmdPalette(13)"), Qt::LeftButton);
    QCOMPARE(Level(window, 1), "120");
    QCOMPARE(Entry(window), "");
}

void PaletteWindowTest::keyboardGoesBackToTheCalculator() {
    CalculatorWindow window;
    QVERIFY(ShowActive(window));
    Type("2\r3");
    QWidget& palette = OpenPalette(window);
    QTRY_COMPARE(QApplication::activeWindow(), &palette);
    QTest::mouseClick(&Key(palette, "cmdPalette(4)"), Qt::LeftButton);  // OR
    QTRY_COMPARE(QApplication::activeWindow(), &window);
    Type("4+");
    QCOMPARE(Level(window, 1), "7");
    QVERIFY(palette.isVisible());
}

void PaletteWindowTest::escapeClosesAndCtrlFOpensAgain() {
    CalculatorWindow window;
    QVERIFY(ShowActive(window));
    QWidget& palette = OpenPalette(window);
    QTest::keyClick(&palette, Qt::Key_Escape);
    QVERIFY(!palette.isVisible());
    QVERIFY(window.isVisible());
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(&OpenPalette(window), &palette);
    QVERIFY(palette.isVisible());
}

void PaletteWindowTest::closesWithTheCalculator() {
    CalculatorWindow window;
    QVERIFY(ShowActive(window));
    QWidget& palette = OpenPalette(window);
    QVERIFY(window.close());
    QVERIFY(!palette.isVisible());
}

void PaletteWindowTest::followsAlwaysOnTop() {
    CalculatorWindow window(X11Abilities());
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
    CalculatorWindow window(X11Abilities());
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
    QTest::newRow("right edge: left") << QRect(750, 50, 250, 380) << screen << QPoint(690, 50);
    QTest::newRow("neither: nearest edge") << QRect(0, 0, 980, 380) << screen << QPoint(940, 0);
    QTest::newRow("low: lifted") << QRect(100, 600, 250, 380) << screen << QPoint(350, 400);
    QTest::newRow("above the top") << QRect(100, -40, 250, 380) << screen << QPoint(350, 0);
    QTest::newRow("off the right") << QRect(1200, 50, 250, 380) << screen << QPoint(940, 50);
    QTest::newRow("off the left") << QRect(-400, 50, 250, 380) << screen << QPoint(0, 50);
    QTest::newRow("second screen, its right edge")
        << QRect(2670, 50, 250, 380) << right << QPoint(2610, 50);
    QTest::newRow("second screen, its left edge")
        << QRect(1900, 50, 250, 380) << right << QPoint(2150, 50);
    QTest::newRow("screen smaller than the palette")
        << QRect(0, 0, 40, 20) << QRect(0, 0, 50, 200) << QPoint(0, 0);
}

void PaletteWindowTest::placement() {
    QFETCH(QRect, calculator);
    QFETCH(QRect, screen);
    QFETCH(QPoint, palette);
    QCOMPARE(zentavo::ui::PaletteFramePosition(calculator, {60, 300}, screen), palette);
}

QTEST_MAIN(PaletteWindowTest)
#include "palette_window_test.moc"
