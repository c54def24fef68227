/*
 * Starts, moves and closes calculator windows and compares what they show with what the settings
 * store holds. The table-driven tests call Store before the window is built, show the window, then
 * check its controls, flags, frame or saved values. Others let one window go and build another, so
 * that the second starts from what the first stored. The placement is stored as two ratios, left
 * margin over right and top margin over bottom, and the helpers turn such ratios back into pixels
 * to compare with the frame.
 */
#include <QLabel>
#include <QTest>

#include "calculator_window.h"
#include "conversions.h"
#include "display_layout.h"
#include "set_top_most.h"
#include "stored_values.h"
#include "twips.h"
#include "ui_fixture.h"
#include "window_probe.h"

using zentavo::ui::CalculatorWindow;
using namespace zentavo::testing;

namespace {

// Where the outer frame of `window` lies for the margin ratios a and b, in whole pixels
// of the primary screen.
QPoint PlacedAt(const QWidget& window, float a, float b) {
    const QSize frame = window.frameGeometry().size();
    // The ratio a is the left margin over the right, so the left margin is a / (1 + a) of the free
    // width. With 1000 free pixels, 0.25 gives 200 on the left and 800 on the right, and 3 gives
    // 750 and 250. A ratio of -1 would divide by zero, so no "ratios" row passes it.
    const float left = a * float(Screen().width() - frame.width()) / (1 + a);
    const float top = b * float(Screen().height() - frame.height()) / (1 + b);
    return Screen().topLeft() + QPoint(qRound(left), qRound(top));
}

// Allows for rounding to whole pixels: one pixel off in x or in y passes, one in each does not,
// because the two distances are added.
bool Near(QPoint a, QPoint b) {
    return (a - b).manhattanLength() <= 1;
}

}  // namespace

class LifecycleTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test runs this pair around each data row, not just around each test function, so the
    // fixture begins and ends anew for every row of a table.
    void init() { fixture_.begin(); }
    void cleanup() { fixture_.end(); }

    void loadingAppliesTheStoredValues_data();
    void loadingAppliesTheStoredValues();
    void loadingPlacesTheWindow_data();
    void loadingPlacesTheWindow();
    void closingSavesThePlacement_data();
    void closingSavesThePlacement();
    void rightEdgeOnTheScreenEdgeComesBackThere();
    void placementComesBackWhereItWasLeft();
    void angleModeIsStoredForTheNextStart();
    void setTopMostKeepsTheWindowShownInPlace();

  private:
    UiFixture fixture_;
};

void LifecycleTest::loadingAppliesTheStoredValues_data() {
    QTest::addColumn<Stored>("stored");
    QTest::addColumn<bool>("clock");
    QTest::addColumn<bool>("topMost");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("angleKey");
    // The angle key is captioned with the mode it would switch to, so radians go with "Dec" and
    // degrees with "Rad". In degrees the status is blanks, as many as "  RAD" has characters.
    const QString radians = QStringLiteral("  RAD");
    const QString degrees = QStringLiteral("     ");
    QTest::newRow("nothing stored") << Stored{} << false << false << radians << "Dec";
    QTest::newRow("clock 1") << Stored{{"clock", "1"}} << true << false << radians << "Dec";
    QTest::newRow("clock True") << Stored{{"clock", "True"}} << true << false << radians << "Dec";
    QTest::newRow("clock 0") << Stored{{"clock", "0"}} << false << false << radians << "Dec";
    QTest::newRow("clock unreadable")
        << Stored{{"clock", "often"}} << false << false << radians << "Dec";
    QTest::newRow("OnTop 1") << Stored{{"OnTop", "1"}} << false << true << radians << "Dec";
    // A number other than 0 counts as on, whatever its sign, while text that cannot be read, as in
    // the "yes" row below, counts as nothing stored.
    QTest::newRow("OnTop -3") << Stored{{"OnTop", "-3"}} << false << true << radians << "Dec";
    QTest::newRow("OnTop 0") << Stored{{"OnTop", "0"}} << false << false << radians << "Dec";
    QTest::newRow("OnTop unreadable")
        << Stored{{"OnTop", "yes"}} << false << false << radians << "Dec";
    QTest::newRow("Decimal True") << Stored{{"Decimal", "True"}} << false << false << degrees
                                  << "Rad";
    QTest::newRow("Decimal False")
        << Stored{{"Decimal", "False"}} << false << false << radians << "Dec";
    QTest::newRow("Decimal unreadable")
        << Stored{{"Decimal", "degrees"}} << false << false << radians << "Dec";
    QTest::newRow("all at once") << Stored{{"clock", "1"}, {"OnTop", "1"}, {"Decimal", "True"}}
                                 << true << true << degrees << "Rad";
}

void LifecycleTest::loadingAppliesTheStoredValues() {
    QFETCH(Stored, stored);
    QFETCH(bool, clock);
    Store(stored);
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    // The clock line and txtStack(7) with its label exclude each other: with the clock on, the
    // first shows and the other two are hidden.
    QCOMPARE(Line(window, "txtTop(1)").isVisible(), clock);
    QCOMPARE(Line(window, "txtStack(7)").isVisible(), !clock);
    QCOMPARE(window.findChild<QLabel*>("Label1(6)")->isVisible(), !clock);
    // QTEST compares with the column of that name in the current row, so these three columns need
    // no QFETCH.
    QTEST(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint), "topMost");
    QTEST(Status(window), "status");
    QTEST(Key(window, "cmdFunc(0)").text(), "angleKey");
    QCOMPARE(window.engine().armedLayer(), zentavo::Layer::Base);
    // Loading reads and does not write.
    QCOMPARE(Read("Left"), std::nullopt);
    // The stored text must still be there as it was written, even "degrees": a value that cannot
    // be read is passed over, not replaced in the store by the default.
    QCOMPARE(Read("Decimal"),
             stored.contains("Decimal") ? std::optional(stored["Decimal"]) : std::nullopt);
}

void LifecycleTest::loadingPlacesTheWindow_data() {
    QTest::addColumn<Stored>("stored");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing stored") << Stored{} << "corner";
    QTest::newRow("zero ratios") << Stored{{"Left", "0"}, {"Top", "0"}} << "corner";
    QTest::newRow("centred") << Stored{{"Left", "1"}, {"Top", "1"}} << "ratios 1 1";
    QTest::newRow("a quarter and three")
        << Stored{{"Left", "0.25"}, {"Top", "3"}} << "ratios 0.25 3";
    QTest::newRow("unreadable is zero") << Stored{{"Left", "east"}, {"Top", "1"}} << "ratios 0 1";
    // Here 1 + a is zero and the formula gives no position, so the window keeps its design left;
    // the top is still placed from its own ratio.
    QTest::newRow("ratio -1 keeps the design left")
        << Stored{{"Left", "-1"}, {"Top", "0"}} << "design left";
    // Ratios near -1 send the formula far off the screen: -0.99 / 0.01 is -99 times the free
    // width, and -1.02 / -0.02 in the next row is 51 times the free height. Both windows must end
    // up in the corner.
    QTest::newRow("far off to the left") << Stored{{"Left", "-0.99"}, {"Top", "0"}} << "corner";
    QTest::newRow("far below") << Stored{{"Left", "0"}, {"Top", "-1.02"}} << "corner";
}

void LifecycleTest::loadingPlacesTheWindow() {
    QFETCH(Stored, stored);
    QFETCH(QString, expected);
    Store(stored);
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    // The "corner" rows keep this value. "design left" changes only x, and "ratios" rows carry
    // their two numbers as the second and third words.
    QPoint at = Screen().topLeft();
    if (expected.startsWith("ratios")) {
        const QStringList ratios = expected.split(' ');
        at = PlacedAt(window, ratios[1].toFloat(), ratios[2].toFloat());
    } else if (expected == "design left") {
        at.setX(Screen().left() + zentavo::ui::Pixels(zentavo::ui::kDesignPosition.x));
    }
    QVERIFY2(Near(window.frameGeometry().topLeft(), at),
             qPrintable(QStringLiteral("at %1,%2, expected %3,%4")
                            .arg(window.frameGeometry().x())
                            .arg(window.frameGeometry().y())
                            .arg(at.x())
                            .arg(at.y())));
}

void LifecycleTest::closingSavesThePlacement_data() {
    QTest::addColumn<Stored>("stored");
    QTest::addColumn<bool>("byOff");
    QTest::addColumn<bool>("saves");
    QTest::newRow("Position missing, close box") << Stored{} << false << true;
    QTest::newRow("Position missing, OFF") << Stored{} << true << true;
    QTest::newRow("Position True") << Stored{{"Position", "True"}} << false << true;
    QTest::newRow("Position unreadable") << Stored{{"Position", "maybe"}} << true << true;
    QTest::newRow("Position False, close box") << Stored{{"Position", "False"}} << false << false;
    QTest::newRow("Position False, OFF") << Stored{{"Position", "False"}} << true << false;
}

void LifecycleTest::closingSavesThePlacement() {
    QFETCH(Stored, stored);
    QFETCH(bool, byOff);
    QFETCH(bool, saves);
    Store(stored);
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    const QPoint at = Screen().topLeft() + QPoint(90, 40);
    window.move(at);
    // A window system may carry out a move later, so the test waits for the frame to arrive;
    // closing sooner could save the ratios of the old place.
    QTRY_COMPARE(window.frameGeometry().topLeft(), at);
    const QSize frame = window.frameGeometry().size();
    if (byOff) {
        Click(window, {"cmdExit"});
    } else {
        window.close();
    }
    // Both ways of closing must have hidden the window by the time the call returns, so there is
    // no waiting here.
    QVERIFY(!window.isVisible());
    if (!saves) {
        QCOMPARE(Read("Left"), std::nullopt);
        QCOMPARE(Read("Top"), std::nullopt);
        return;
    }
    const auto left = zentavo::settings::AsSingle(Read("Left").value_or("").toStdString());
    const auto top = zentavo::settings::AsSingle(Read("Top").value_or("").toStdString());
    QVERIFY(left && top);
    // The inverse of PlacedAt, left margin over right. On a screen 1280 wide with a frame of 280,
    // this is 90 / (1280 - 280 - 90) = 90 / 910, about 0.099.
    QCOMPARE(*left, 90.0f / float(Screen().width() - frame.width() - 90));
    QCOMPARE(*top, 40.0f / float(Screen().height() - frame.height() - 40));
}

// A window flush against the right edge of the screen, with no right margin to divide by,
// comes back there; the earlier "Left" is not what counts.
void LifecycleTest::rightEdgeOnTheScreenEdgeComesBackThere() {
    // Were these ratios still used at the second start, the window would stand at a third of the
    // free width (0.5 / 1.5), well away from the edge.
    Store({{"Left", "0.5"}, {"Top", "0.5"}});
    QPoint at;
    {
        CalculatorWindow window(fixture_.kept());
        QVERIFY(ShowActive(window));
        // QRect::right() is the last pixel inside, hence the + 1: on a screen from 0 to 999 a
        // frame of 250 goes to 750 and leaves no right margin.
        at = QPoint(Screen().right() + 1 - window.frameGeometry().width(), Screen().top());
        window.move(at);
        QTRY_COMPARE(window.frameGeometry().topLeft(), at);
        window.close();
    }
    // A huge ratio stands in for the division by zero. In single precision 1 + 1e30 equals 1e30,
    // so the formula gives the whole free width as the left margin, which is the right edge again.
    QCOMPARE(Read("Left"), std::optional<QString>("1e+30"));
    QCOMPARE(Read("Top"), std::optional<QString>("0"));
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    QTRY_COMPARE(window.frameGeometry().topLeft(), at);
}

// Closing and starting again brings the window back to the same place, however large
// the frame that the platform draws around it.
void LifecycleTest::placementComesBackWhereItWasLeft() {
    const QPoint at = Screen().topLeft() + QPoint(123, 77);
    {
        CalculatorWindow window(fixture_.kept());
        QVERIFY(ShowActive(window));
        window.move(at);
        QTRY_COMPARE(window.frameGeometry().topLeft(), at);
        window.close();
    }
    // Each start closes and saves again, so a small error in saving or placing would add up. A
    // drift of one pixel a start already fails at the second, two pixels from the fixed position.
    for (int start = 0; start < 3; ++start) {
        CalculatorWindow window(fixture_.kept());
        QVERIFY(ShowActive(window));
        QVERIFY2(Near(window.frameGeometry().topLeft(), at),
                 qPrintable(QStringLiteral("start %1 at %2,%3")
                                .arg(start)
                                .arg(window.frameGeometry().x())
                                .arg(window.frameGeometry().y())));
        window.close();
    }
}

void LifecycleTest::angleModeIsStoredForTheNextStart() {
    {
        CalculatorWindow window(fixture_.kept());
        Click(window, {"cmdFunc(0)"});
        // Read while the first window still exists and before any close: the key itself stores the
        // mode.
        QCOMPARE(Read("Decimal"), std::optional<QString>("True"));
    }
    CalculatorWindow window(fixture_.kept());
    QCOMPARE(Status(window), QStringLiteral("     "));
    QCOMPARE(Key(window, "cmdFunc(0)").text(), QStringLiteral("Rad"));
}

void LifecycleTest::setTopMostKeepsTheWindowShownInPlace() {
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    const QPoint at = window.frameGeometry().topLeft() + QPoint(30, 20);
    window.move(at);
    QTRY_COMPARE(window.frameGeometry().topLeft(), at);
    // The list has both changes and a repeated true, so a call that changes nothing is covered as
    // well. Qt hides a window when its flags are set, so each round checks that it is shown again,
    // in the same place.
    for (const bool topMost : {true, false, true, true, false}) {
        zentavo::ui::SetTopMost(window, topMost);
        QCOMPARE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint), topMost);
        QVERIFY(window.isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.frameGeometry().topLeft(), at);
    }
    // Setting the flag must leave the other window flags alone; the minimize button stands for
    // them here.
    QCOMPARE(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint), true);
}

QTEST_MAIN(LifecycleTest)
#include "lifecycle_test.moc"
