// The calculator's windows under a window manager (openbox on a private Xvfb), driven from
// outside as a user does: Always On Top changed in Options keeps the window it changes, a
// window parked against the right or bottom edge opens there again, and the fixed-size
// windows ask the window manager for no maximise button.
#include <QProcess>
#include <QSettings>
#include <QTest>

#include "dialogs/options_design.h"
#include "key_layout.h"
#include "x_desktop.h"

using zentavo::testing::Atom;
using zentavo::testing::FrameOf;
using zentavo::testing::ManagedWindows;
using zentavo::testing::Owned;
using zentavo::testing::Property32List;
using zentavo::testing::SendClientMessage;
using zentavo::testing::Title;
using zentavo::testing::XDesktop;
using zentavo::ui::ToPixels;
using zentavo::ui::TwipsRect;

namespace {

bool KeptAbove(xcb_connection_t* x, xcb_window_t window) {
    return Property32List(x, window, "_NET_WM_STATE").contains(Atom(x, "_NET_WM_STATE_ABOVE"));
}

// The managed window with this title, once it is there; 0 when there is none within 10 s.
xcb_window_t WindowTitled(xcb_connection_t* x, const QByteArray& title) {
    xcb_window_t found = 0;
    const bool shown = QTest::qWaitFor(
        [&] {
            for (const xcb_window_t window : ManagedWindows(x)) {
                if (Title(x, window) == title) {
                    found = window;
                }
            }
            return found != 0;
        },
        10000);
    return shown ? found : 0;
}

bool Xdotool(const XDesktop& desktop, const QStringList& arguments) {
    QProcess xdotool;
    desktop.start(xdotool, QStringLiteral("xdotool"), arguments);
    return xdotool.waitForFinished(10000) && xdotool.exitCode() == 0;
}

// A click in the middle of a control placed at `place` in the window's client area.
bool Click(const XDesktop& desktop, xcb_window_t window, const TwipsRect& place) {
    const QPoint at = ToPixels(place).center();
    return Xdotool(desktop, {"mousemove", "--window", QString::number(window),
                             QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

TwipsRect KeyPlace(std::string_view name) {
    for (const zentavo::ui::KeyPlace& key : zentavo::ui::KeyLayout()) {
        if (key.objectName == name) {
            return key.place;
        }
    }
    return {};
}

bool CentredOver(xcb_connection_t* x, xcb_window_t window, xcb_window_t under) {
    return (FrameOf(x, window).center() - FrameOf(x, under).center()).manhattanLength() <= 2;
}

// Options opened by the calculator's options key, once it stands centred over the calculator
// where it is clicked; 0 when it does not within 10 s.
xcb_window_t OpenOptions(const XDesktop& desktop, xcb_window_t calculator) {
    xcb_connection_t* x = desktop.x();
    if (!Click(desktop, calculator, KeyPlace("cmdFunc(2)"))) {
        return 0;
    }
    const xcb_window_t options = WindowTitled(x, "Options");
    const auto centred = [&] { return CentredOver(x, options, calculator); };
    return options != 0 && QTest::qWaitFor(centred, 10000) ? options : 0;
}

// "Always On Top" clicked in Options, then OK.
bool ToggleAlwaysOnTop(const XDesktop& desktop, xcb_window_t calculator) {
    const xcb_window_t options = OpenOptions(desktop, calculator);
    return options != 0 && Click(desktop, options, zentavo::ui::kOptionsDesign.onTopBox.place) &&
           Click(desktop, options, zentavo::ui::kOptionsDesign.okButton.place);
}

// What a user's drag asks of the window manager: the outer frame's top-left corner to `to`.
// The window manager may place the frame by the client's corner or by its own; the request
// is made again for the difference.
bool MoveFrame(xcb_connection_t* x, xcb_window_t window, QPoint to) {
    QPoint asked = to;
    for (int attempt = 0; attempt < 3 && FrameOf(x, window).topLeft() != to; ++attempt) {
        const QPoint before = FrameOf(x, window).topLeft();
        const uint32_t place[] = {static_cast<uint32_t>(asked.x()),
                                  static_cast<uint32_t>(asked.y())};
        xcb_configure_window(x, window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
        xcb_flush(x);
        if (!QTest::qWaitFor([&] { return FrameOf(x, window).topLeft() != before; }, 10000)) {
            break;
        }
        asked += to - FrameOf(x, window).topLeft();
    }
    return FrameOf(x, window).topLeft() == to;
}

QByteArray Clipboard(const XDesktop& desktop) {
    QProcess xclip;
    desktop.start(xclip, QStringLiteral("xclip"), {"-o", "-selection", "clipboard"});
    return xclip.waitForFinished(10000) ? xclip.readAllStandardOutput() : QByteArray();
}

// Types a digit into the calculator and copies the entry line, which is then `entry`, and
// waits for it on the clipboard: the calculator has then dealt with everything that the X
// server told it before the keys, and with what that led it to do.
bool RoundTrip(const XDesktop& desktop, xcb_window_t window, char digit, const QByteArray& entry) {
    return Xdotool(desktop, {"windowactivate", "--sync", QString::number(window), "type",
                             QString(QChar(digit))}) &&
           Xdotool(desktop, {"key", "ctrl+c"}) &&
           QTest::qWaitFor([&] { return Clipboard(desktop) == entry; }, 10000);
}

xcb_window_t StartCalculator(const XDesktop& desktop, QProcess& calculator) {
    desktop.start(calculator, QStringLiteral(ZENTAVO_PROGRAM), {"-platform", "xcb"});
    return calculator.waitForStarted() ? desktop.shownWindow() : 0;
}

}  // namespace

class X11WindowTest : public QObject {
    Q_OBJECT

  private slots:
    void alwaysOnTopKeepsTheWindow();
    void parkedAgainstTheFarEdgesOpensThere_data();
    void parkedAgainstTheFarEdgesOpensThere();
    void fixedSizeWindowsAskForNoMaximise();
};

// Set and cleared from Options, Always On Top changes the state of the very window the user
// has, and of the functions palette with it; the calculator runs on and takes the next click.
void X11WindowTest::alwaysOnTopKeepsTheWindow() {
    XDesktop desktop;
    QVERIFY2(desktop.ready(), "Xvfb or openbox did not start");
    xcb_connection_t* x = desktop.x();
    QProcess calculator;
    const xcb_window_t window = StartCalculator(desktop, calculator);
    QVERIFY(window != 0);
    QVERIFY(!KeptAbove(x, window));
    QVERIFY(
        Xdotool(desktop, {"windowactivate", "--sync", QString::number(window), "key", "ctrl+f"}));
    const xcb_window_t palette = WindowTitled(x, "Functions");
    QVERIFY(palette != 0);

    for (const bool above : {true, false}) {
        QVERIFY(ToggleAlwaysOnTop(desktop, window));
        QTRY_COMPARE_WITH_TIMEOUT(KeptAbove(x, window), above, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(KeptAbove(x, palette), above, 10000);
        QCOMPARE(calculator.state(), QProcess::Running);
        QCOMPARE(Title(x, window), QByteArray("Zentavo"));
    }
    // Still taking clicks: the options key opens Options once more.
    const xcb_window_t options = OpenOptions(desktop, window);
    QVERIFY(options != 0);
    QVERIFY(Click(desktop, options, zentavo::ui::kOptionsDesign.cancelButton.place));

    calculator.terminate();
    QVERIFY(calculator.waitForFinished(10000));
    QCOMPARE(calculator.exitCode(), 0);
    QCOMPARE(QSettings(desktop.settingsFile(), QSettings::IniFormat).value("OnTop").toString(),
             QStringLiteral("0"));
}

void X11WindowTest::parkedAgainstTheFarEdgesOpensThere_data() {
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("bottom");
    QTest::newRow("bottom-right corner") << true << true;
    QTest::newRow("right edge") << true << false;
    QTest::newRow("bottom edge") << false << true;
}

// Closed with its frame flush against the screen's right or bottom edge, where there is no
// margin to divide by, the calculator opens there again.
void X11WindowTest::parkedAgainstTheFarEdgesOpensThere() {
    QFETCH(bool, right);
    QFETCH(bool, bottom);
    XDesktop desktop;
    QVERIFY2(desktop.ready(), "Xvfb or openbox did not start");
    xcb_connection_t* x = desktop.x();
    QProcess calculator;
    xcb_window_t window = StartCalculator(desktop, calculator);
    QVERIFY(window != 0);
    // Done with placing itself once shown, the calculator is moved.
    QVERIFY(RoundTrip(desktop, window, '5', "5"));
    const QSize frame = FrameOf(x, window).size();
    const QPoint parked(right ? 1024 - frame.width() : 100, bottom ? 768 - frame.height() : 60);
    QVERIFY(MoveFrame(x, window, parked));
    // It has heard of the move, and closes by its close box.
    QVERIFY(RoundTrip(desktop, window, '6', "56"));
    QCOMPARE(FrameOf(x, window).topLeft(), parked);
    SendClientMessage(x, window, XCB_EVENT_MASK_NO_EVENT, window, Atom(x, "WM_PROTOCOLS"),
                      Atom(x, "WM_DELETE_WINDOW"), XCB_CURRENT_TIME);
    QVERIFY(calculator.waitForFinished(10000));
    QCOMPARE(calculator.exitCode(), 0);
    const QSettings stored(desktop.settingsFile(), QSettings::IniFormat);
    if (right) {
        QCOMPARE(stored.value("Left").toString(), QStringLiteral("1e+30"));
    }
    if (bottom) {
        QCOMPARE(stored.value("Top").toString(), QStringLiteral("1e+30"));
    }

    window = StartCalculator(desktop, calculator);
    QVERIFY(window != 0);
    QTRY_COMPARE_WITH_TIMEOUT(FrameOf(x, window), QRect(parked, frame), 10000);
    calculator.terminate();
    QVERIFY(calculator.waitForFinished(10000));
}

// The buttons each window asks the window manager for (_MOTIF_WM_HINTS: flags, functions,
// decorations): none asks for maximise, and Options not for minimise either. openbox draws
// its theme's buttons whatever a window asks; the window managers that read the hints draw
// these.
void X11WindowTest::fixedSizeWindowsAskForNoMaximise() {
    constexpr uint32_t kFunctionsGiven = 1;
    constexpr uint32_t kDecorationsGiven = 2;
    constexpr uint32_t kMinimiseFunction = 8;
    constexpr uint32_t kMaximiseFunction = 16;
    constexpr uint32_t kMinimiseDecoration = 32;
    constexpr uint32_t kMaximiseDecoration = 64;
    XDesktop desktop;
    QVERIFY2(desktop.ready(), "Xvfb or openbox did not start");
    xcb_connection_t* x = desktop.x();
    QProcess calculator;
    const xcb_window_t window = StartCalculator(desktop, calculator);
    QVERIFY(window != 0);
    QVERIFY(
        Xdotool(desktop, {"windowactivate", "--sync", QString::number(window), "key", "ctrl+f"}));
    const xcb_window_t palette = WindowTitled(x, "Functions");
    QVERIFY(palette != 0);
    const xcb_window_t options = OpenOptions(desktop, window);
    QVERIFY(options != 0);

    const struct {
        const char* name;
        xcb_window_t window;
        bool minimise;
    } asked[] = {
        {"calculator", window, true}, {"palette", palette, false}, {"Options", options, false}};
    for (const auto& [name, asking, minimise] : asked) {
        const QList<uint32_t> hints = Property32List(x, asking, "_MOTIF_WM_HINTS");
        QVERIFY2(hints.size() >= 3, name);
        QVERIFY2((hints[0] & (kFunctionsGiven | kDecorationsGiven)) ==
                     (kFunctionsGiven | kDecorationsGiven),
                 name);
        QVERIFY2((hints[1] & kMaximiseFunction) == 0, name);
        QVERIFY2((hints[2] & kMaximiseDecoration) == 0, name);
        QVERIFY2(((hints[1] & kMinimiseFunction) != 0) == minimise, name);
        QVERIFY2(((hints[2] & kMinimiseDecoration) != 0) == minimise, name);
    }
    QVERIFY(Click(desktop, options, zentavo::ui::kOptionsDesign.cancelButton.place));
    calculator.terminate();
    QVERIFY(calculator.waitForFinished(10000));
}

QTEST_GUILESS_MAIN(X11WindowTest)
#include "x11_window_test.moc"
