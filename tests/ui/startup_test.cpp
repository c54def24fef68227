#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "instance_lock.h"
#include "platform_choice.h"

namespace {

// A calculator program started with its own configuration and runtime folders.
class Calculator {
  public:
    Calculator(const QString& configDir, const QString& runtimeDir) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", configDir);
        env.insert("XDG_RUNTIME_DIR", runtimeDir);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        process_.setProcessEnvironment(env);
        process_.setProgram(QStringLiteral(ZENTAVO_PROGRAM));
    }
    ~Calculator() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }
    QProcess& process() { return process_; }

  private:
    QProcess process_;
};

bool WaitForLock(const QString& lockFile, qint64 pid) {
    for (int tries = 0; tries < 200; ++tries) {
        QFile file(lockFile);
        if (file.open(QIODevice::ReadOnly) && file.readLine().trimmed().toLongLong() == pid) {
            return true;
        }
        QTest::qWait(25);
    }
    return false;
}

QStringList Contents(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT

  private slots:
    void secondStartEndsAtOnce();
    void lockOfACrashedRunDoesNotBlock();
    void noLockToBeHadDoesNotBlock();
    void waylandSessionsRunOnX11_data();
    void waylandSessionsRunOnX11();
};

void StartupTest::secondStartEndsAtOnce() {
    QTemporaryDir config;
    QTemporaryDir runtime;
    const QString lockFile = runtime.filePath("zentavo.lock");
    Calculator first(config.path(), runtime.path());
    first.process().start();
    QVERIFY(first.process().waitForStarted());
    QVERIFY(WaitForLock(lockFile, first.process().processId()));
    const QStringList configBefore = Contents(config.path());

    Calculator second(config.path(), runtime.path());
    QElapsedTimer clock;
    clock.start();
    second.process().start();
    QVERIFY(second.process().waitForFinished(5000));
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(second.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.process().exitCode(), 0);
    QCOMPARE(Contents(config.path()), configBefore);

    // The first one runs on, and still holds the lock.
    QTest::qWait(100);
    QCOMPARE(first.process().state(), QProcess::Running);
    QVERIFY(WaitForLock(lockFile, first.process().processId()));
}

void StartupTest::lockOfACrashedRunDoesNotBlock() {
    QTemporaryDir config;
    QTemporaryDir runtime;
    const QString lockFile = runtime.filePath("zentavo.lock");
    {
        Calculator crashed(config.path(), runtime.path());
        crashed.process().start();
        QVERIFY(crashed.process().waitForStarted());
        QVERIFY(WaitForLock(lockFile, crashed.process().processId()));
        crashed.process().kill();
        QVERIFY(crashed.process().waitForFinished());
    }
    QVERIFY(QFile::exists(lockFile));

    Calculator next(config.path(), runtime.path());
    next.process().start();
    QVERIFY(next.process().waitForStarted());
    QVERIFY(WaitForLock(lockFile, next.process().processId()));
    QVERIFY(!next.process().waitForFinished(300));
}

void StartupTest::noLockToBeHadDoesNotBlock() {
    QTemporaryDir runtime;
    const QString held = runtime.filePath("zentavo.lock");
    const auto first = zentavo::app::ClaimSoleInstance(held);
    QVERIFY(first && first->isLocked());
    QVERIFY(!zentavo::app::ClaimSoleInstance(held));

    // A runtime folder that is gone: the calculator runs, unlocked.
    const auto unlocked = zentavo::app::ClaimSoleInstance(runtime.filePath("gone/zentavo.lock"));
    QVERIFY(unlocked);
    QVERIFY(!unlocked->isLocked());
}

void StartupTest::waylandSessionsRunOnX11_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<QString>("sessionType");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("platform");
    QTest::newRow("Wayland with XWayland") << ""
                                           << "wayland-0"
                                           << "wayland"
                                           << ":0"
                                           << "xcb";
    QTest::newRow("Wayland session type only") << ""
                                               << ""
                                               << "wayland"
                                               << ":1"
                                               << "xcb";
    QTest::newRow("Wayland without X11") << ""
                                         << "wayland-0"
                                         << "wayland"
                                         << ""
                                         << "";
    QTest::newRow("the user's choice stands") << "wayland"
                                              << "wayland-0"
                                              << "wayland"
                                              << ":0"
                                              << "wayland";
    QTest::newRow("X11 session") << ""
                                 << ""
                                 << "x11"
                                 << ":0"
                                 << "";
}

void StartupTest::waylandSessionsRunOnX11() {
    QFETCH(QString, chosen);
    QFETCH(QString, waylandDisplay);
    QFETCH(QString, sessionType);
    QFETCH(QString, display);
    const QList<const char*> names{"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE",
                                   "DISPLAY"};
    QList<QByteArray> saved;
    for (const char* name : names) {
        saved << qgetenv(name);
    }
    const QStringList values{chosen, waylandDisplay, sessionType, display};
    for (qsizetype i = 0; i < names.size(); ++i) {
        qputenv(names[i], values[i].toLocal8Bit());
    }
    zentavo::app::PreferX11OnWayland();
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    for (qsizetype i = 0; i < names.size(); ++i) {
        qputenv(names[i], saved[i]);
    }
    QTEST(platform, "platform");
}

QTEST_GUILESS_MAIN(StartupTest)
#include "startup_test.moc"
