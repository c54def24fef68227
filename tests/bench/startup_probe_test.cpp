// The startup probe reports the wall time to the first map, the resident memory once the
// program has settled, and the CPU time until the map, for which it stops the program for a
// moment and lets it go on.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include "x_server.h"

class StartupProbeTest : public QObject {
    Q_OBJECT

  private slots:
    void reportsWallTimeMemoryAndCpuTimeToTheMap();
};

void StartupProbeTest::reportsWallTimeMemoryAndCpuTimeToTheMap() {
    zentavo::testing::XServer server;
    QVERIFY2(!server.display().isEmpty(), "Xvfb did not start");
    const QTemporaryDir config;
    QProcess probe;
    QProcessEnvironment environment = server.environment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("XDG_CONFIG_HOME", config.path());
    probe.setProcessEnvironment(environment);
    probe.start(ZENTAVO_STARTUP_PROBE, {"200", ZENTAVO_BARE_QT_WINDOW});
    // It ends only once the window, stopped at its map, has gone on and closed on SIGTERM.
    QVERIFY(probe.waitForFinished(60000));
    QCOMPARE(probe.exitCode(), 0);

    const QStringList figures = QString::fromLatin1(probe.readAllStandardOutput()).split(' ');
    QCOMPARE(figures.size(), 3);
    const double wallMs = figures[0].toDouble();
    const double residentKb = figures[1].toDouble();
    const double cpuMs = figures[2].toDouble();
    QVERIFY2(wallMs > 0 && residentKb > 0, qPrintable(figures.join(' ')));
    // A Qt window takes milliseconds of CPU time to start; its threads run side by side, but
    // not on more than a few cores at once.
    QVERIFY2(cpuMs > 1 && cpuMs < 8 * wallMs, qPrintable(figures.join(' ')));
}

QTEST_GUILESS_MAIN(StartupProbeTest)
#include "startup_probe_test.moc"
