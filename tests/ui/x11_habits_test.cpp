// The desktop habits on a real X server (a private Xvfb), typed through the X server by
// xdotool: the decimal keys, the copy and paste keys with the real clipboard, the middle
// button with the primary selection, F1 and Ctrl+Q. What a screen reader hears is checked
// over AT-SPI by scripts/screen-reader-check.sh.
#include <QApplication>
#include <QClipboard>
#include <QProcess>
#include <QTest>

#include "calculator_window.h"
#include "help_viewer.h"
#include "stored_values.h"
#include "ui_fixture.h"
#include "window_probe.h"

using zentavo::ui::CalculatorWindow;
using namespace zentavo::testing;

namespace {

// Presses keys through the X server, as the keyboard does.
bool Xdotool(const QStringList& arguments) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    const bool done = xdotool.waitForFinished(10000) && xdotool.exitCode() == 0;
    // The X server has the events; Qt reads them when its event loop runs.
    QTest::qWait(100);
    return done;
}

bool Keys(const QStringList& keys) {
    return Xdotool(QStringList{"key", "--delay", "30"} + keys);
}

bool ClickAt(const QWidget& control, int button) {
    const QPoint at = control.mapToGlobal(control.rect().center());
    return Xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()),
                    "click", QString::number(button)});
}

}  // namespace

class X11HabitsTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { fixture_.begin(); }
    void cleanup() { fixture_.end(); }

    void decimalKeys_data();
    void decimalKeys();
    void copyAndPasteThroughTheClipboard();
    void middleButtonPastesThePrimarySelection();
    void f1OpensTheHelpAndCtrlQCloses();

  private:
    UiFixture fixture_;
};

void X11HabitsTest::decimalKeys_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("entry");
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    // The keypad's decimal key as the server's layout has it; a layout whose key sends ","
    // (KP_Separator) is covered under the offscreen platform, since setxkbmap leaves Xvfb's
    // keyboard map as it is.
    QTest::newRow("keypad, English numbers")
        << english << QStringList{"KP_1", "KP_Decimal", "KP_5"} << "1.5";
    QTest::newRow("keypad, German numbers")
        << german << QStringList{"KP_1", "KP_Decimal", "KP_5"} << "1.5";
    QTest::newRow("comma, German numbers") << german << QStringList{"1", "comma", "5"} << "1.5";
    QTest::newRow("comma, English numbers") << english << QStringList{"1", "comma", "5"} << "15";
}

void X11HabitsTest::decimalKeys() {
    QFETCH(QLocale, locale);
    QFETCH(QStringList, keys);
    QLocale::setDefault(locale);
    CalculatorWindow window;
    QVERIFY(ShowActive(window));
    QVERIFY(Keys(keys));
    QFETCH(QString, entry);
    QTRY_COMPARE(Entry(window), entry);
}

void X11HabitsTest::copyAndPasteThroughTheClipboard() {
    CalculatorWindow window;
    QVERIFY(ShowActive(window));
    QVERIFY(Keys({"2", "Return", "3", "plus", "ctrl+c"}));
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("5"));
    QGuiApplication::clipboard()->setText(QStringLiteral("\u22122,5e3"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QVERIFY(Keys({"shift+Insert"}));
    QTRY_COMPARE(Entry(window), QStringLiteral("-2.5E3"));
    QGuiApplication::clipboard()->setText(QStringLiteral("zwei"));
    const std::optional<SeenBox> box = fixture_.expectBox([] { Keys({"ctrl+v"}); });
    QVERIFY(box.has_value());
    QCOMPARE(box->caption, QStringLiteral("Zentavo - Paste Error"));
    QCOMPARE(Entry(window), QStringLiteral("-2.5E3"));
    QCOMPARE(Level(window, 1), QStringLiteral("5"));
}

void X11HabitsTest::middleButtonPastesThePrimarySelection() {
    QVERIFY(QGuiApplication::clipboard()->supportsSelection());
    CalculatorWindow window;
    QVERIFY(ShowActive(window));
    QGuiApplication::clipboard()->setText(QStringLiteral("  42.5\n"), QClipboard::Selection);
    QGuiApplication::clipboard()->setText(QStringLiteral("7"), QClipboard::Clipboard);
    QVERIFY(ClickAt(Line(window, "txtStack(3)"), 2));
    QTRY_COMPARE(Entry(window), QStringLiteral("42.5"));
}

void X11HabitsTest::f1OpensTheHelpAndCtrlQCloses() {
    CalculatorWindow window;
    QVERIFY(ShowActive(window));
    QVERIFY(Keys({"F1"}));
    QTRY_VERIFY(window.findChild<zentavo::ui::HelpViewer*>() != nullptr);
    auto* viewer = window.findChild<zentavo::ui::HelpViewer*>();
    QTRY_VERIFY(viewer->isActiveWindow());
    QVERIFY(Keys({"Escape"}));
    QTRY_VERIFY(!viewer->isVisible());
    QVERIFY(ShowActive(window));
    QVERIFY(Keys({"ctrl+q"}));
    QTRY_VERIFY(!window.isVisible());
    QVERIFY(Read("Left").has_value() && Read("Top").has_value());
}

QTEST_MAIN(X11HabitsTest)
#include "x11_habits_test.moc"
