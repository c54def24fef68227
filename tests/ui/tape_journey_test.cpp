// The tape on a desktop, the built calculator driven from outside as a user drives it: under
// openbox on a private X server, typed and read by xdotool and xclip. Ctrl+T opens the tape
// beside the calculator's frame, Ctrl+A and Ctrl+C there copy a value for each line, Home and
// Ctrl+C the first line's, Ctrl+Shift+C the keys; closed by Ctrl+Q and started again, the
// calculator brings the tape back with its first Ctrl+Z.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "session.h"
#include "x_desktop.h"

using zentavo::testing::FrameOf;
using zentavo::testing::XDesktop;

namespace {

// xdotool on the desktop; its standard output, or nothing when it failed.
std::optional<QByteArray> Xdotool(const XDesktop& desktop, const QStringList& arguments) {
    QProcess xdotool;
    desktop.start(xdotool, QStringLiteral("xdotool"), arguments);
    if (!xdotool.waitForFinished(10000) || xdotool.exitCode() != 0) {
        return std::nullopt;
    }
    return xdotool.readAllStandardOutput();
}

// Keys pressed on the focused window, as the keyboard presses them.
bool Keys(const XDesktop& desktop, const QStringList& keys) {
    return Xdotool(desktop, QStringList{"key", "--delay", "30"} + keys).has_value();
}

// The window of that name once it shows and has the keyboard, 0 when it has not within 10 s.
xcb_window_t Active(const XDesktop& desktop, const QString& name) {
    const auto found = Xdotool(
        desktop, {"search", "--sync", "--onlyvisible", "--name", QStringLiteral("^%1$").arg(name)});
    const xcb_window_t window = found ? found->split('\n').front().toUInt() : 0;
    const auto active = [&] {
        const auto focused = Xdotool(desktop, {"getactivewindow"});
        return focused && focused->trimmed().toUInt() == window;
    };
    return window != 0 && QTest::qWaitFor(active, 10000) ? window : 0;
}

QByteArray Clipboard(const XDesktop& desktop) {
    QProcess xclip;
    desktop.start(xclip, QStringLiteral("xclip"), {"-o", "-selection", "clipboard"});
    return xclip.waitForFinished(10000) ? xclip.readAllStandardOutput() : QByteArray();
}

// The clipboard holds `text` after the keys, within 10 s.
bool Copied(const XDesktop& desktop, const QStringList& keys, const QByteArray& text) {
    return Keys(desktop, keys) &&
           QTest::qWaitFor([&] { return Clipboard(desktop) == text; }, 10000);
}

}  // namespace

class TapeJourneyTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void tapeShowsTheStepsCopiesAndComesBackWithTheSession();

  private:
    xcb_window_t startCalculator(const XDesktop& desktop);

    QTemporaryDir state_;
    QProcess calculator_;
};

void TapeJourneyTest::initTestCase() {
    QVERIFY(state_.isValid());
}

xcb_window_t TapeJourneyTest::startCalculator(const XDesktop& desktop) {
    QProcessEnvironment state;
    state.insert("XDG_STATE_HOME", state_.path());
    desktop.start(calculator_, QStringLiteral(ZENTAVO_PROGRAM), {"-platform", "xcb"}, state);
    if (!calculator_.waitForStarted()) {
        return 0;
    }
    const xcb_window_t window = desktop.shownWindow();
    const bool active =
        window != 0 && Xdotool(desktop, {"windowactivate", "--sync", QString::number(window)});
    return active ? window : 0;
}

void TapeJourneyTest::tapeShowsTheStepsCopiesAndComesBackWithTheSession() {
    XDesktop desktop;
    QVERIFY2(desktop.ready(), "Xvfb or openbox did not start");
    const xcb_window_t calculator = startCalculator(desktop);
    QVERIFY(calculator != 0);
    QVERIFY(Keys(desktop, {"1", "2", "Return", "3", "plus", "4", "asterisk", "ctrl+t"}));
    const xcb_window_t tape = Active(desktop, "Tape");
    QVERIFY(tape != 0);
    QTRY_COMPARE_WITH_TIMEOUT(FrameOf(desktop.x(), tape).left(),
                              FrameOf(desktop.x(), calculator).right() + 1, 10000);
    QCOMPARE(FrameOf(desktop.x(), tape).top(), FrameOf(desktop.x(), calculator).top());
    // A value for each line, the first line's alone, the keys of every line.
    QVERIFY(Copied(desktop, {"ctrl+a", "ctrl+c"}, "12\n15\n60"));
    QVERIFY(Copied(desktop, {"Home", "ctrl+c"}, "12"));
    QVERIFY(Copied(desktop, {"ctrl+shift+c"}, "1 2 ENTER\n3 +\n4 *\n"));
    // Typed in the tape, keys act on the calculator and make lines of their own.
    QVERIFY(Copied(desktop, {"5", "minus", "ctrl+a", "ctrl+c"}, "12\n15\n60\n55"));

    QVERIFY(Keys(desktop, {"ctrl+q"}));
    QVERIFY(calculator_.waitForFinished(10000));
    QCOMPARE(calculator_.exitCode(), 0);
    QFile kept(state_.filePath("Brovane/Zentavo.state"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    const auto session = zentavo::ReadSession(kept.readAll().toStdString());
    QVERIFY(session.has_value());
    QCOMPARE(session->tape.size(), std::size_t{4});

    QVERIFY(startCalculator(desktop) != 0);
    QVERIFY(Keys(desktop, {"ctrl+t"}));
    QVERIFY(Active(desktop, "Tape") != 0);
    QVERIFY(Copied(desktop, {"ctrl+z", "ctrl+a", "ctrl+c"}, "12\n15\n60\n55"));
    QVERIFY(Copied(desktop, {"2", "slash", "ctrl+a", "ctrl+c"}, "12\n15\n60\n55\n27.5"));
    calculator_.terminate();
    QVERIFY(calculator_.waitForFinished(10000));
}

QTEST_GUILESS_MAIN(TapeJourneyTest)
#include "tape_journey_test.moc"
