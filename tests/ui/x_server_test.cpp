// The private X servers of the tests keep their state when their last client leaves: one
// that reset then would fail a client connecting during the reset.
#include <QProcess>
#include <QTest>

#include "x_server.h"

class XServerTest : public QObject {
    Q_OBJECT

  private slots:
    void keepsItsStateWhenTheLastClientLeaves();
};

void XServerTest::keepsItsStateWhenTheLastClientLeaves() {
    zentavo::testing::XServer server;
    QVERIFY2(!server.display().isEmpty(), "Xvfb did not start");
    QProcess probe;
    probe.setProcessEnvironment(server.environment());
    probe.start(ZENTAVO_X_STATE_PROBE, QStringList());
    QVERIFY(probe.waitForFinished(30000));
    QVERIFY2(probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0,
             probe.readAllStandardError().constData());
}

QTEST_GUILESS_MAIN(XServerTest)
#include "x_server_test.moc"
