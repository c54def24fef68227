// How the running calculator ends when the world around it goes, on an X server of its own
// (Xvfb) under a window manager (openbox): the X server ending, its window destroyed by
// another program, a signal while a paste waits for a clipboard owner that never answers.
// Each ends it as a close does: the placement saved by the close's rule, from the place the
// window last had, and the lock let go. Killed (SIGKILL), it runs no close at all: the session
// it kept as it changed comes back with the next start's Ctrl+Z.
#include <signal.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryFile>
#include <QTest>

#include "calc_engine.h"
#include "conversions.h"
#include "kept_session.h"
#include "silent_ports.h"
#include "x_desktop.h"

using zentavo::testing::Atom;
using zentavo::testing::FrameOf;
using zentavo::testing::Owned;
using zentavo::testing::XDesktop;

namespace {

// What a user's drag, or xdotool windowmove, asks of the window manager.
void MoveWindow(xcb_connection_t* x, xcb_window_t window, QPoint to) {
    const uint32_t place[] = {static_cast<uint32_t>(to.x()), static_cast<uint32_t>(to.y())};
    xcb_configure_window(x, window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
    xcb_flush(x);
}

// The margin ratio that a close stores for a frame edge at `offset` of an `extent` on a
// screen `screen` wide or high, as the store writes it.
QString Ratio(int offset, int extent, int screen) {
    const float ratio = float(offset) / float(screen - extent - offset);
    return QString::fromStdString(zentavo::settings::SingleText(ratio));
}

void PutSettings(const QString& path, const QByteArray& contents) {
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(contents), contents.size());
}

// The calculator as the window manager shows it, started with `stored` in its settings file.
xcb_window_t StartCalculator(const XDesktop& desktop, QProcess& calculator,
                             const QByteArray& stored = {}) {
    if (!stored.isEmpty()) {
        PutSettings(desktop.settingsFile(), stored);
    }
    desktop.start(calculator, QStringLiteral(ZENTAVO_PROGRAM), {"-platform", "xcb"});
    return calculator.waitForStarted() ? desktop.shownWindow() : 0;
}

bool OwnsClipboard(xcb_connection_t* x) {
    const auto reply = Owned(xcb_get_selection_owner_reply(
        x, xcb_get_selection_owner(x, Atom(x, "CLIPBOARD")), nullptr));
    return reply && reply->owner != XCB_NONE;
}

// Types xdotool's keys into the calculator's window, activated first.
bool TypeInto(const XDesktop& desktop, xcb_window_t window, const QStringList& keys) {
    QProcess xdotool;
    desktop.start(xdotool, QStringLiteral("xdotool"),
                  QStringList{"windowactivate", "--sync", QString::number(window), "key"} + keys);
    return xdotool.waitForFinished(10000) && xdotool.exitCode() == 0;
}

// The stack and the entry line kept; the tape kept beside them is the tape journeys' to check.
std::optional<zentavo::Session> Kept(const XDesktop& desktop) {
    auto kept = zentavo::settings::SessionFile(desktop.stateFile()).read();
    if (kept) {
        kept->tape.clear();
    }
    return kept;
}

// What the engine holds after `commands`.
zentavo::Session SessionAfter(const std::vector<zentavo::Command>& commands) {
    zentavo::SilentMessages messages;
    zentavo::NoStoredSettings settings;
    zentavo::CalcEngine engine(messages, settings);
    for (const zentavo::Command command : commands) {
        engine.run(command);
    }
    return engine.session();
}

}  // namespace

class EndingsTest : public QObject {
    Q_OBJECT

  private slots:
    void endsAsOnAClose_data();
    void endsAsOnAClose();
    void signalWhileAPasteWaits();
    void killedCalculatorComesBack();
};

void EndingsTest::endsAsOnAClose_data() {
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("placementSaved");
    const QByteArray fixedStart("[General]\nPosition=False\n");
    // Qt's X11 platform ends the program with status 1 when its X server goes.
    QTest::newRow("X server gone") << "X server gone" << QByteArray() << 1 << true;
    QTest::newRow("X server gone, start always at the same place")
        << "X server gone" << fixedStart << 1 << false;
    QTest::newRow("window destroyed") << "window destroyed" << QByteArray() << 0 << true;
    QTest::newRow("window destroyed, start always at the same place")
        << "window destroyed" << fixedStart << 0 << false;
}

void EndingsTest::endsAsOnAClose() {
    QFETCH(QString, ending);
    QFETCH(QByteArray, stored);
    XDesktop desktop;
    QVERIFY2(desktop.ready(), "Xvfb or openbox did not start");
    xcb_connection_t* x = desktop.x();
    QProcess calculator;
    const xcb_window_t window = StartCalculator(desktop, calculator, stored);
    QVERIFY(window != 0);
    QVERIFY(QFileInfo::exists(desktop.lockFile()));

    // Moved since it was shown, so that only a calculator that kept up with its place
    // saves the right one.
    const QRect shown = FrameOf(x, window);
    MoveWindow(x, window, shown.topLeft() + QPoint(150, 100));
    QTRY_VERIFY_WITH_TIMEOUT(FrameOf(x, window).topLeft() != shown.topLeft(), 10000);
    // Time for the calculator to take in the move.
    QTest::qWait(1000);
    const QRect frame = FrameOf(x, window);

    if (ending == "X server gone") {
        desktop.stopServer();
    } else {
        // As xdotool windowclose does.
        xcb_destroy_window(x, window);
        xcb_flush(x);
    }
    QVERIFY(calculator.waitForFinished(10000));
    QCOMPARE(calculator.exitStatus(), QProcess::NormalExit);
    QTEST(calculator.exitCode(), "exitCode");
    QVERIFY(!QFileInfo::exists(desktop.lockFile()));

    const QSettings settings(desktop.settingsFile(), QSettings::IniFormat);
    QFETCH(bool, placementSaved);
    if (!placementSaved) {
        QVERIFY(!settings.contains("Left") && !settings.contains("Top"));
        return;
    }
    QCOMPARE(settings.value("Left").toString(), Ratio(frame.x(), frame.width(), 1024));
    QCOMPARE(settings.value("Top").toString(), Ratio(frame.y(), frame.height(), 768));
}

// A paste waits for the owner of the clipboard without holding up the program: a SIGTERM
// meanwhile closes it at once, long before the paste would give up.
void EndingsTest::signalWhileAPasteWaits() {
    XDesktop desktop;
    QVERIFY2(desktop.ready(), "Xvfb or openbox did not start");
    QProcess calculator;
    const xcb_window_t window = StartCalculator(desktop, calculator);
    QVERIFY(window != 0);

    QTemporaryFile text;
    QVERIFY(text.open() && text.write("42") == 2 && text.flush());
    QProcess owner;
    desktop.start(owner, QStringLiteral("xclip"),
                  {"-quiet", "-selection", "clipboard", "-i", text.fileName()});
    QTRY_VERIFY_WITH_TIMEOUT(OwnsClipboard(desktop.x()), 10000);
    ::kill(static_cast<pid_t>(owner.processId()), SIGSTOP);
    QProcess xdotool;
    desktop.start(xdotool, QStringLiteral("xdotool"),
                  {"windowactivate", "--sync", QString::number(window), "key", "ctrl+v"});
    QVERIFY(xdotool.waitForFinished(10000) && xdotool.exitCode() == 0);
    QTest::qWait(500);

    ::kill(static_cast<pid_t>(calculator.processId()), SIGTERM);
    const bool ended = calculator.waitForFinished(4000);
    ::kill(static_cast<pid_t>(owner.processId()), SIGCONT);
    owner.kill();
    owner.waitForFinished();
    QVERIFY(ended);
    QCOMPARE(calculator.exitStatus(), QProcess::NormalExit);
    QCOMPARE(calculator.exitCode(), 0);
    QVERIFY(!QFileInfo::exists(desktop.lockFile()));
    const QSettings settings(desktop.settingsFile(), QSettings::IniFormat);
    QVERIFY(settings.contains("Left") && settings.contains("Top"));
}

// Typed into, given the time to keep it, and killed: the next start's Ctrl+Z brings the stack
// and the entry line back, and a key goes on from there.
void EndingsTest::killedCalculatorComesBack() {
    using zentavo::Op;
    XDesktop desktop;
    QVERIFY2(desktop.ready(), "Xvfb or openbox did not start");
    QProcess calculator;
    xcb_window_t window = StartCalculator(desktop, calculator);
    QVERIFY(window != 0);
    QVERIFY(TypeInto(desktop, window, {"1", "Return", "2", "Return", "3"}));
    const std::vector<zentavo::Command> typed = {
        {Op::Digit, 1}, {Op::Enter}, {Op::Digit, 2}, {Op::Enter}, {Op::Digit, 3}};
    QTRY_COMPARE_WITH_TIMEOUT(Kept(desktop), std::optional(SessionAfter(typed)), 15000);
    QCOMPARE(::kill(static_cast<pid_t>(calculator.processId()), SIGKILL), 0);
    QVERIFY(calculator.waitForFinished(10000));

    window = StartCalculator(desktop, calculator);
    QVERIFY(window != 0);
    QVERIFY(TypeInto(desktop, window, {"ctrl+z", "plus"}));
    std::vector<zentavo::Command> added = typed;
    added.push_back({Op::Add});
    QTRY_COMPARE_WITH_TIMEOUT(Kept(desktop), std::optional(SessionAfter(added)), 15000);
    ::kill(static_cast<pid_t>(calculator.processId()), SIGTERM);
    QVERIFY(calculator.waitForFinished(10000));
}

QTEST_GUILESS_MAIN(EndingsTest)
#include "endings_test.moc"
