// What the running calculator answers from outside, in the process itself: the signals it
// catches come through the signal pipe, and the desktop's request to save before the session
// ends comes from the application's session manager.
#include <QSessionManager>
#include <QTest>
#include <csignal>

#include "calculator_window.h"
#include "outside_requests.h"
#include "stored_values.h"
#include "ui_fixture.h"
#include "window_probe.h"

using zentavo::ui::CalculatorWindow;
using namespace zentavo::testing;

// Each test gives a window to an OutsideRequests object, sends a request from within the process
// and checks that the window closed and stored its placement as a user's close would.
class OutsideRequestsTest : public QObject {
    Q_OBJECT

  private slots:
    // Done once, before any test raises a signal: uncaught, SIGTERM would end the test process
    // itself.
    void initTestCase() { QVERIFY(zentavo::app::CatchOutsideRequests()); }
    void init() { fixture_.begin(); }
    void cleanup() { fixture_.end(); }

    void endOfTheSessionClosesLikeTheCloseBox_data();
    void endOfTheSessionClosesLikeTheCloseBox();
    void terminationClosesLikeTheCloseBox();
    void terminationClosesTheOpenDialogToo();

  private:
    UiFixture fixture_;
};

void OutsideRequestsTest::endOfTheSessionClosesLikeTheCloseBox_data() {
    QTest::addColumn<Stored>("stored");
    QTest::addColumn<bool>("placementSaved");
    QTest::newRow("nothing stored") << Stored{} << true;
    QTest::newRow("Position True") << Stored{{"Position", "True"}} << true;
    QTest::newRow("Position False") << Stored{{"Position", "False"}} << false;
}

void OutsideRequestsTest::endOfTheSessionClosesLikeTheCloseBox() {
    QFETCH(Stored, stored);
    QFETCH(bool, placementSaved);
    Store(stored);
    CalculatorWindow calc(fixture_.kept());
    // Declared after the window, so it is destroyed first and does not outlive the window it was
    // given.
    const zentavo::app::OutsideRequests requests(*qApp, calc);
    calc.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calc));
    auto* manager = qApp->findChild<QSessionManager*>();
    QVERIFY(manager);
    emit qApp->commitDataRequest(*manager);
    // The signal is emitted directly, so the window must be closed when the emit returns; the
    // desktop may end the session right after.
    QVERIFY(!calc.isVisible());
    QCOMPARE(Read("Left").has_value() && Read("Top").has_value(), placementSaved);
}

void OutsideRequestsTest::terminationClosesLikeTheCloseBox() {
    CalculatorWindow calc(fixture_.kept());
    const zentavo::app::OutsideRequests requests(*qApp, calc);
    calc.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calc));
    std::raise(SIGTERM);
    // The signal reaches the window through the pipe and the event loop, so the test has to keep
    // events running until it closes.
    QTRY_VERIFY(!calc.isVisible());
    QVERIFY(Read("Left") && Read("Top"));
}

void OutsideRequestsTest::terminationClosesTheOpenDialogToo() {
    CalculatorWindow calc(fixture_.kept());
    const zentavo::app::OutsideRequests requests(*qApp, calc);
    calc.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calc));
    // The click does not return while the dialog is open, so the second function raises the signal
    // from inside the dialog's own event loop.
    const ModalRun run = fixture_.whileOpen([&] { Click(calc, {"cmdFunc(2)"}); },
                                            [&](QDialog& dialog) {
                                                std::raise(SIGTERM);
                                                QTRY_VERIFY(!dialog.isVisible());
                                            });
    QVERIFY(run.opened && !run.leftOpen);
    // No waiting here: once the click has returned, the same single signal must have closed the
    // calculator as well as the dialog.
    QVERIFY(!calc.isVisible());
    QVERIFY(Read("Left") && Read("Top"));
}

QTEST_MAIN(OutsideRequestsTest)
#include "outside_requests_test.moc"
