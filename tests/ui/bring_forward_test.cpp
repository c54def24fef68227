// A second start brings the running calculator forward, on an X server of its own (Xvfb)
// with a window manager (openbox) that minimises, restores and activates windows as a
// desktop does.
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include "x_desktop.h"

namespace {

using zentavo::testing::Atom;
using zentavo::testing::ManagedWindows;
using zentavo::testing::Property32;
using zentavo::testing::Root;
using zentavo::testing::SendClientMessage;
using zentavo::testing::XDesktop;

// ICCCM's WM_STATE values.
constexpr uint32_t kNormalState = 1;
constexpr uint32_t kIconicState = 3;

// What a taskbar or xdotool asks of the window manager to minimise a window (ICCCM 4.1.4).
void AskToMinimise(xcb_connection_t* x, xcb_window_t window) {
    SendClientMessage(x, Root(x),
                      XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                      window, Atom(x, "WM_CHANGE_STATE"), kIconicState);
}

}  // namespace

class BringForwardTest : public QObject {
    Q_OBJECT

  private slots:
    void secondStartBringsTheMinimisedCalculatorBack();
};

void BringForwardTest::secondStartBringsTheMinimisedCalculatorBack() {
    XDesktop desktop;
    QVERIFY2(desktop.ready(), "Xvfb or openbox did not start");
    xcb_connection_t* x = desktop.x();

    QProcess first;
    desktop.start(first, QStringLiteral(ZENTAVO_PROGRAM), {"-platform", "xcb"});
    QVERIFY(first.waitForStarted());
    const xcb_window_t window = desktop.shownWindow();
    QVERIFY(window != 0);
    const xcb_atom_t wmState = Atom(x, "WM_STATE");

    AskToMinimise(x, window);
    QTRY_COMPARE_WITH_TIMEOUT(Property32(x, window, wmState), kIconicState, 10000);

    QProcess second;
    QElapsedTimer clock;
    clock.start();
    desktop.start(second, QStringLiteral(ZENTAVO_PROGRAM), {"-platform", "xcb"});
    QVERIFY(second.waitForFinished(5000));
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);

    QTRY_COMPARE_WITH_TIMEOUT(Property32(x, window, wmState), kNormalState, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(Property32(x, Root(x), Atom(x, "_NET_ACTIVE_WINDOW")), window, 10000);
    QCOMPARE(ManagedWindows(x), QList<xcb_window_t>{window});

    first.terminate();
    QVERIFY(first.waitForFinished(10000));
    QCOMPARE(first.exitStatus(), QProcess::NormalExit);
}

QTEST_GUILESS_MAIN(BringForwardTest)
#include "bring_forward_test.moc"
