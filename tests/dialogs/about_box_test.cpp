/*
 * Holds the About box to the figures of kAboutDesign and to places written here in twips, which
 * are turned to pixels before they are compared. Tests of looks build an AboutBox directly over
 * the fixture's store; tests of opening and closing hand whileOpen() one callback that opens the
 * box and one that acts on it, then check the ModalRun that comes back. In the tests that look at
 * one control at a time, the data row's tag is the object name by which the control is found.
 */
#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "calculator_window.h"
#include "dialogs/about_box.h"
#include "dialogs/about_design.h"
#include "fonts.h"
#include "key_faces.h"
#include "stored_values.h"
#include "twips.h"
#include "ui_fixture.h"
#include "window_probe.h"

using zentavo::ui::AboutBox;
using zentavo::ui::CalculatorWindow;
using zentavo::ui::ControlDesign;
using zentavo::ui::kAboutDesign;
using zentavo::ui::kTwipsPerPixel;
using zentavo::ui::Pixels;
using zentavo::ui::ToPixels;
using zentavo::ui::TwipsPoint;
using zentavo::ui::TwipsRect;
using namespace zentavo::testing;

namespace {

// Where the box's outer frame goes: across the middle of the screen, with a third of the
// free height above it; in twips, single precision, then to whole pixels.
// Where the box's outer frame goes: across the middle of the screen and a third of the way
// down. Until it is shown the frame is as large as the design's client area.
QPoint ExpectedCorner(QSize frame = {}) {
    // A default QSize is invalid, which picks the design's client size; a frame that was measured
    // is in pixels and is scaled to twips first, so that both cases go through the same sums.
    const float width =
        frame.isValid() ? float(frame.width()) * kTwipsPerPixel : float(kAboutDesign.widthTwips);
    const float height =
        frame.isValid() ? float(frame.height()) * kTwipsPerPixel : float(kAboutDesign.heightTwips);
    const float screenWidth = float(Screen().width()) * kTwipsPerPixel;
    const float screenHeight = float(Screen().height()) * kTwipsPerPixel;
    const float left = (screenWidth - width) / 2;
    // Only a third of the free height goes above the box: on a screen 1200 pixels high a frame of
    // 300 leaves 900 free, so it starts at 300 with 600 below it.
    const float top = (screenHeight - height) / 3;
    // The sums give distances within the screen, so its own corner, which need not be (0, 0), is
    // added last.
    return Screen().topLeft() + QPoint(Pixels(left), Pixels(top));
}

// How many pixels of the picture have about the colour `colour`.
int PixelsOf(const QImage& image, QColor colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Each channel may be up to 39 off, so that smoothed edges count: for (0, 128, 0) a
            // green of 160 passes and one of 170 does not. Mostly transparent pixels are left out,
            // whatever their colour.
            if (qAbs(pixel.red() - colour.red()) < 40 &&
                qAbs(pixel.green() - colour.green()) < 40 &&
                qAbs(pixel.blue() - colour.blue()) < 40 && pixel.alpha() > 200) {
                ++count;
            }
        }
    }
    return count;
}

QImage Picture(const AboutBox& box) {
    // QImages of different formats compare as unequal even when they look alike, so the picture is
    // brought to the format that the icon is given in windowFollowsTheDesign().
    return Find<QLabel>(box, "Image1").pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

// Qt Test runs the private slots in the order they are declared and feeds each row of a _data slot
// to the slot of the same name without that ending.
class AboutBoxTest : public QObject {
    Q_OBJECT

  private slots:
    // Called before each test function, and again for each data row, as cleanup() is after it, so
    // that no two rows share one begin().
    void init() { fixture_.begin(); }
    void cleanup() { fixture_.end(); }

    void windowFollowsTheDesign();
    void controlsFollowTheDesign_data();
    void controlsFollowTheDesign();
    void fontsFollowTheDesign();
    void textBoxesAreLockedAndGrey_data();
    void textBoxesAreLockedAndGrey();
    void lineIsBlack();
    void pictureShowsTheCalculator();
    void tabOrderFollowsTheDesign();
    void topMostRule_data();
    void topMostRule();
    void placedOnTheScreen_data();
    void placedOnTheScreen();
    void opensModalAndClosesWithOk_data();
    void opensModalAndClosesWithOk();
    void escapeLeavesItOpen();
    void closesWithTheCalculator();
    void aboutKeyOpensIt();

  private:
    UiFixture fixture_;
};

void AboutBoxTest::windowFollowsTheDesign() {
    const AboutBox box(nullptr, fixture_.store());
    QCOMPARE(box.windowTitle(), "About Zentavo");
    QCOMPARE(box.size(), QSize(Pixels(kAboutDesign.widthTwips), Pixels(kAboutDesign.heightTwips)));
    // Equal minimum and maximum sizes are what keep the user from resizing the box.
    QCOMPARE(box.minimumSize(), box.size());
    QCOMPARE(box.maximumSize(), box.size());
    const Qt::WindowFlags flags = box.windowFlags();
    // This hint makes Qt take the title bar's parts from the flags as given, without adding its
    // defaults; the box then has a title and none of the buttons tested below.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    QCOMPARE(box.palette().color(box.backgroundRole()), kDialogGrey);
    QCOMPARE(box.windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32),
             Picture(box));
}

// The design's controls, their texts and their places in twips.
void AboutBoxTest::controlsFollowTheDesign_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("place");

    // Takes twips as the design gives them, and stores the pixels that geometry() is compared
    // with, relative to the box.
    const auto row = [](const char* name, const char* kind, const QString& text, TwipsRect twips) {
        QTest::newRow(name) << kind << text << ToPixels(twips);
    };
    row("Image1", "QLabel", "", {360, 240, 480, 480});
    row("Label1", "QLabel", "Zentavo", {1320, 120, 2535, 615});
    row("Label4", "QLabel", "Version " ZENTAVO_VERSION, {1320, 600, 2415, 255});
    row("Text1(1)", "QLineEdit", "https://zentavo.test", {360, 1440, 2655, 285});
    row("Text1(0)", "QLineEdit", "info@zentavo.test", {360, 1800, 1815, 285});
    // A line one pixel high from (360, 2280) that ends before its end point at x 4200.
    const QPoint from = ToPixels(TwipsPoint{360, 2280});
    // Written out because the height is one pixel and not a number of twips. The width is the
    // distance between two converted points, not a converted length, so the rounding is done at
    // each end.
    QTest::newRow("Line1") << "QFrame" << QString()
                           << QRect(from,
                                    QSize(ToPixels(TwipsPoint{4200, 2280}).x() - from.x(), 1));
    row("cmdOK", "QPushButton", "&OK", {480, 4200, 1335, 375});
}

void AboutBoxTest::controlsFollowTheDesign() {
    const AboutBox box(nullptr, fixture_.store());
    const QWidget& control = Find<QWidget>(box, QTest::currentDataTag());
    // The class name must match exactly, so a control of a derived class with its own Q_OBJECT
    // fails here.
    QTEST(QString::fromLatin1(control.metaObject()->className()), "kind");
    // QFrame has no "text" property; the invalid QVariant it yields reads as an empty string,
    // which is what the row for Line1 expects.
    QTEST(control.property("text").toString(), "text");
    QTEST(control.geometry(), "place");
    QCOMPARE(control.parentWidget(), &box);
    QVERIFY(!control.autoFillBackground());
}

// Whatever the size of the desktop's font, the box keeps the design's.
void AboutBoxTest::fontsFollowTheDesign() {
    const QFont desktop = QApplication::font();
    QFont large = desktop;
    large.setPointSizeF(11);
    // The large font must be in force while both windows are built. It is taken back before the
    // first check, since a failing QCOMPARE returns at once and would leave it set for the tests
    // that follow.
    QApplication::setFont(large);
    CalculatorWindow calc(fixture_.kept());
    const AboutBox box(&calc, fixture_.store());
    QApplication::setFont(desktop);
    const QFont design = zentavo::ui::ToQFont(zentavo::catalogue::kDialogFont);
    QCOMPARE(box.font(), design);
    const QFont label1 = Find<QLabel>(box, "Label1").font();
    QCOMPARE(label1.pointSizeF(), kAboutDesign.productNameFont.points);
    QCOMPARE(label1.bold(), kAboutDesign.productNameFont.bold);
    QCOMPARE(label1.styleHint(), QFont::SansSerif);
    for (const QString& name : QStringList{"Label4", "Text1(0)", "Text1(1)", "cmdOK"}) {
        QVERIFY2(Find<QWidget>(box, name).font() == design, qPrintable(name));
    }
}

void AboutBoxTest::textBoxesAreLockedAndGrey_data() {
    QTest::addColumn<QString>("text");
    for (const ControlDesign& design : kAboutDesign.addresses) {
        // The expected text is the design's own caption, so the row shows both that it was filled
        // in and that typing did not change it.
        QTest::newRow(design.name) << QString::fromUtf8(design.caption);
    }
}

void AboutBoxTest::textBoxesAreLockedAndGrey() {
    AboutBox box(nullptr, fixture_.store());
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QLineEdit& text = Find<QLineEdit>(box, QTest::currentDataTag());
    QVERIFY(text.isReadOnly());
    QCOMPARE(text.palette().color(QPalette::Base), kDialogGrey);
    text.setFocus();
    QTest::keyClicks(&text, "x");
    QTest::keyClick(&text, Qt::Key_Backspace);
    QTEST(text.text(), "text");
    // QLineEdit puts the cursor behind a text it is given, so 0 shows that the box moved it to the
    // front, and that the keys above did not move it.
    QCOMPARE(text.cursorPosition(), 0);
}

void AboutBoxTest::lineIsBlack() {
    const AboutBox box(nullptr, fixture_.store());
    const auto& line = Find<QFrame>(box, "Line1");
    QCOMPARE(line.frameShape(), QFrame::HLine);
    QCOMPARE(line.frameShadow(), QFrame::Plain);
    QCOMPARE(line.lineWidth(), 1);
    // A Plain frame is drawn in the palette's WindowText colour, so this is the colour the line
    // has on the screen.
    QCOMPARE(line.palette().color(QPalette::WindowText), QColor(Qt::black));
}

void AboutBoxTest::pictureShowsTheCalculator() {
    const AboutBox box(nullptr, fixture_.store());
    const QPixmap pixmap = Find<QLabel>(box, "Image1").pixmap();
    QCOMPARE(pixmap.deviceIndependentSize(), QSizeF(32, 32));
    const QImage picture = Picture(box);
    // The counts are lower bounds, out of 1024 pixels when the device pixel ratio is 1, so small
    // changes in the drawing pass. The two greens are 127 apart and the tolerance is under 40, so
    // no pixel counts for both.
    QVERIFY(PixelsOf(picture, kDialogGrey) > 100);
    QVERIFY(PixelsOf(picture, QColor(0, 255, 255)) > 60);
    QVERIFY(PixelsOf(picture, QColor(0, 128, 0)) > 40);
    QVERIFY(PixelsOf(picture, QColor(0, 255, 0)) > 10);
}

void AboutBoxTest::tabOrderFollowsTheDesign() {
    AboutBox box(nullptr, fixture_.store());
    // The box has to be shown and exposed before its initial focus, where the tab chain is started
    // from, can be relied on.
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.focusWidget(), &Find<QWidget>(box, "cmdOK"));
    // The order is not that of the places: Text1(1) stands above Text1(0) but comes after it.
    QCOMPARE(TabChain(*box.focusWidget()), QStringList({"cmdOK", "Text1(0)", "Text1(1)"}));
    // The shortcut comes from the ampersand in the caption "&OK".
    QCOMPARE(Find<QPushButton>(box, "cmdOK").shortcut(), QKeySequence(Qt::ALT | Qt::Key_O));
}

void AboutBoxTest::topMostRule_data() {
    QTest::addColumn<Stored>("stored");
    QTest::addColumn<bool>("topMost");
    // Only a stored zero, however written, or "False" keeps the box from staying on top; a missing
    // or unreadable value counts as true, and so does any other number in these rows, such as -2.
    QTest::newRow("nothing stored") << Stored{} << true;
    QTest::newRow("0") << Stored{{"OnTop", "0"}} << false;
    QTest::newRow("0.0") << Stored{{"OnTop", "0.0"}} << false;
    QTest::newRow("False") << Stored{{"OnTop", "False"}} << false;
    QTest::newRow("1") << Stored{{"OnTop", "1"}} << true;
    QTest::newRow("-2") << Stored{{"OnTop", "-2"}} << true;
    QTest::newRow("True") << Stored{{"OnTop", "True"}} << true;
    QTest::newRow("not a number") << Stored{{"OnTop", "maybe"}} << true;
}

void AboutBoxTest::topMostRule() {
    QFETCH(Stored, stored);
    // Stored before the box is built, because the flag is read from a box that is never shown.
    Store(stored);
    const AboutBox box(nullptr, fixture_.store());
    QTEST(box.windowFlags().testFlag(Qt::WindowStaysOnTopHint), "topMost");
}

void AboutBoxTest::placedOnTheScreen_data() {
    QTest::addColumn<QPoint>("calculator");
    QTest::newRow("calculator at the left") << QPoint(0, 0);
    // Only 120 pixels from the right edge, so a box that was centred on the calculator and not on
    // the screen would fail.
    QTest::newRow("calculator at the right") << QPoint(Screen().width() - 120, 200);
}

void AboutBoxTest::placedOnTheScreen() {
    QFETCH(QPoint, calculator);
    CalculatorWindow calc(fixture_.kept());
    QVERIFY(ShowCalculatorAt(calc, Screen().topLeft() + calculator));
    AboutBox box(&calc, fixture_.store());
    QCOMPARE(box.pos(), ExpectedCorner());
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The window manager may add its frame and move the box after it is exposed, so both sides are
    // worked out again until they agree. With 900 pixels of screen height, a client area of 300
    // gives a top of 200, and a frame of 330 one of 190.
    QTRY_COMPARE(box.frameGeometry().topLeft(), ExpectedCorner(box.frameGeometry().size()));
}

void AboutBoxTest::opensModalAndClosesWithOk_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // Key 0 stands for a mouse click, as no key is pressed in that row.
    QTest::newRow("click") << 0 << 0;
    QTest::newRow("Space") << int(Qt::Key_Space) << 0;
    QTest::newRow("Enter") << int(Qt::Key_Return) << 0;
}

void AboutBoxTest::opensModalAndClosesWithOk() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    CalculatorWindow calc(fixture_.kept());
    QVERIFY(ShowCalculatorAt(calc, {40, 30}));
    // A QPointer turns null when its object is destroyed, so the check after the run tells a
    // deleted box from one that is merely hidden.
    QPointer<QDialog> opened;
    const ModalRun run = fixture_.whileOpen(
        [&] { zentavo::ui::ShowAboutBox(calc, fixture_.store()); },
        [&](QDialog& box) {
            opened = &box;
            // A failed check in here returns from this lambda only, before OK is pressed, and does
            // not end the test function.
            QVERIFY(qobject_cast<AboutBox*>(&box) != nullptr);
            QCOMPARE(box.windowModality(), Qt::ApplicationModal);
            QCOMPARE(box.parentWidget(), &calc);
            auto& ok = Find<QPushButton>(box, "cmdOK");
            QCOMPARE(box.focusWidget(), &ok);
            if (key == 0) {
                QTest::mouseClick(&ok, Qt::LeftButton);
            } else {
                QTest::keyClick(&ok, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            }
        });
    QVERIFY(run.opened && !run.leftOpen);
    QVERIFY(opened.isNull());
    // Opening, showing and closing the box must leave none of these settings in the store.
    for (const QString& name :
         QStringList{"OnTop", "clock", "Position", "Left", "Top", "Decimal"}) {
        QCOMPARE(Read(name), std::nullopt);
    }
}

void AboutBoxTest::escapeLeavesItOpen() {
    CalculatorWindow calc(fixture_.kept());
    QVERIFY(ShowCalculatorAt(calc, {40, 30}));
    const ModalRun run =
        fixture_.whileOpen([&] { zentavo::ui::ShowAboutBox(calc, fixture_.store()); },
                           [&](QDialog& box) {
                               // QDialog closes on Escape by default, and a key that a child
                               // ignores goes on to its parent, so the key is tried from a text
                               // box and from the button.
                               QTest::keyClick(&Find<QWidget>(box, "Text1(0)"), Qt::Key_Escape);
                               QTest::keyClick(&Find<QWidget>(box, "cmdOK"), Qt::Key_Escape);
                               QVERIFY(box.isVisible());
                               // The modal run still has to end, and OK is the way out that is
                               // left.
                               QTest::mouseClick(&Find<QPushButton>(box, "cmdOK"), Qt::LeftButton);
                           });
    QVERIFY(run.opened && !run.leftOpen);
}

void AboutBoxTest::closesWithTheCalculator() {
    CalculatorWindow calc(fixture_.kept());
    QVERIFY(ShowCalculatorAt(calc, {40, 30}));
    QPointer<QDialog> opened;
    const ModalRun run =
        fixture_.whileOpen([&] { zentavo::ui::ShowAboutBox(calc, fixture_.store()); },
                           [&](QDialog& box) {
                               opened = &box;
                               // Nothing is pressed in the box: closing its parent has to end the
                               // modal run and destroy the box as well.
                               calc.close();
                           });
    QVERIFY(run.opened && !run.leftOpen);
    QVERIFY(opened.isNull());
    QVERIFY(!calc.isVisible());
}

void AboutBoxTest::aboutKeyOpensIt() {
    CalculatorWindow calc(fixture_.kept());
    QVERIFY(ShowCalculatorAt(calc, {40, 30}));
    const ModalRun run = fixture_.whileOpen(
        [&] { QTest::mouseClick(&Find<QPushButton>(calc, "cmdFunc(1)"), Qt::LeftButton); },
        [&](QDialog& box) {
            QVERIFY(qobject_cast<AboutBox*>(&box) != nullptr);
            QTest::mouseClick(&Find<QPushButton>(box, "cmdOK"), Qt::LeftButton);
        });
    QVERIFY(run.opened && !run.leftOpen);
}

// Widgets need the QApplication that this macro creates. The include after it is needed because a
// class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(AboutBoxTest)
#include "about_box_test.moc"
