/*
 * Checks the conversion of twips to whole pixels, at 15 twips to the pixel. A table pins chosen
 * values, fractions and negatives included, and a sweep compares whole twips with an integer-only
 * reference. The last test takes the conversion through a rectangle and a point.
 */
#include <QTest>
#include <cstdlib>

#include "twips.h"

using zentavo::ui::Pixels;
using zentavo::ui::ToPixels;

namespace {

// Whole twips to the nearest pixel in whole numbers only, halves away from zero.
int ExactPixels(int twips) {
    // Adding half the divisor before the truncating division rounds to the nearest: 7 gives 29 /
    // 30 = 0, 8 gives 31 / 30 = 1.
    const int rounded = (2 * std::abs(twips) + 15) / 30;
    return twips < 0 ? -rounded : rounded;
}

}  // namespace

class TwipsTest : public QObject {
    Q_OBJECT

  private slots:
    void pixelsRoundToTheNearest_data();
    void pixelsRoundToTheNearest();
    void wholeTwipsRoundAsInExactArithmetic();
    void designShapesTurnIntoPixels();
};

void TwipsTest::pixelsRoundToTheNearest_data() {
    QTest::addColumn<float>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("0") << 0.0f << 0;
    QTest::newRow("7") << 7.0f << 0;
    QTest::newRow("8") << 8.0f << 1;
    QTest::newRow("22") << 22.0f << 1;
    QTest::newRow("23") << 23.0f << 2;
    QTest::newRow("-7") << -7.0f << 0;
    QTest::newRow("-8") << -8.0f << -1;
    // Fifteen is odd, so only fractional twips can land on a half; the whole-number sweep never
    // meets this case.
    QTest::newRow("half up") << 7.5f << 1;
    QTest::newRow("half down") << -7.5f << -1;
    QTest::newRow("just below a half") << 7.49f << 0;
    QTest::newRow("a width of the window") << 3870.0f << 258;
    QTest::newRow("590") << 590.0f << 39;
    QTest::newRow("2535") << 2535.0f << 169;
}

void TwipsTest::pixelsRoundToTheNearest() {
    QFETCH(float, twips);
    QTEST(Pixels(twips), "pixels");
}

// The design's lengths and every whole number of twips a screen can hold, and well beyond.
void TwipsTest::wholeTwipsRoundAsInExactArithmetic() {
    // 15,728,640 stays below 2^24, so a float holds each whole number of the sweep exactly.
    constexpr int kLimit = 15 << 20;
    for (int twips = -kLimit + 1; twips < kLimit; ++twips) {
        if (Pixels(static_cast<float>(twips)) != ExactPixels(twips)) {
            QFAIL(qPrintable(QStringLiteral("%1 twips").arg(twips)));
        }
    }
}

void TwipsTest::designShapesTurnIntoPixels() {
    // The last two are width and height, not far edges: 615 / 15 = 41, 375 / 15 = 25.
    QCOMPARE(ToPixels(zentavo::ui::TwipsRect{135, 2535, 615, 375}), QRect(9, 169, 41, 25));
    QCOMPARE(ToPixels(zentavo::ui::TwipsPoint{360, 2280}), QPoint(24, 152));
}

QTEST_APPLESS_MAIN(TwipsTest)
#include "twips_test.moc"
