// A window placed by a rule on its outer frame is placed once more when it has been framed;
// what does that goes once its job is done, and no window carries it on.
#include <QApplication>
#include <QTest>

#include "calculator_window.h"
#include "frame_placement.h"
#include "platform_abilities.h"
#include "ui_fixture.h"
#include "window_probe.h"

using zentavo::ui::CalculatorWindow;
using zentavo::ui::FramePlacement;
using namespace zentavo::testing;

namespace {

int PlacementsOn(const QWidget& window) {
    int count = 0;
    for (const QObject* child : window.children()) {
        count += dynamic_cast<const FramePlacement*>(child) != nullptr ? 1 : 0;
    }
    return count;
}

}  // namespace

class FramePlacementTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { fixture_.begin(); }
    void cleanup() { fixture_.end(); }

    void goesOnceTheWindowIsFramed();
    void goesWithAWindowHiddenBeforeItWasFramed();
    void calculatorAndPaletteKeepNone();

  private:
    UiFixture fixture_;
};

void FramePlacementTest::goesOnceTheWindowIsFramed() {
    QWidget window;
    window.resize(200, 100);
    int placed = 0;
    new FramePlacement(window, [&placed] { ++placed; });
    QCOMPARE(placed, 1);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(PlacementsOn(window), 0);
    // Placed again on the frame the platform drew, which is larger than the client area.
    QVERIFY(window.frameGeometry() != window.geometry());
    QCOMPARE(placed, 2);
}

void FramePlacementTest::goesWithAWindowHiddenBeforeItWasFramed() {
    QWidget window;
    new FramePlacement(window, [] {});
    window.show();
    window.hide();
    QTRY_COMPARE(PlacementsOn(window), 0);
}

void FramePlacementTest::calculatorAndPaletteKeepNone() {
    CalculatorWindow calculator(fixture_.kept(), zentavo::ui::AbilitiesOf(u"xcb"));
    QVERIFY(ShowActive(calculator));
    QTRY_COMPARE(PlacementsOn(calculator), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
    auto* palette = calculator.findChild<QWidget*>(QStringLiteral("frmFunc"));
    QVERIFY(palette != nullptr && QTest::qWaitForWindowExposed(palette));
    QTRY_COMPARE(PlacementsOn(*palette), 0);
}

QTEST_MAIN(FramePlacementTest)
#include "frame_placement_test.moc"
