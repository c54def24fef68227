#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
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

// The lines of standard error in which the calculator reports arguments.
QStringList ArgumentReports(const QByteArray& err) {
    return QString::fromUtf8(err).split(u'\n').filter(QRegularExpression("^zentavo: "));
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
    void helpAndVersionNeedNoDisplayNorLock_data();
    void helpAndVersionNeedNoDisplayNorLock();
    void otherArgumentsAreReportedAndIgnored_data();
    void otherArgumentsAreReportedAndIgnored();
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

void StartupTest::helpAndVersionNeedNoDisplayNorLock_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("out");  // all of it, or its first line for the usage
    const QString version = QStringLiteral("zentavo " ZENTAVO_VERSION "\n");
    const QString usage = QStringLiteral("Usage: zentavo [--help | --version] [Qt options]\n");
    QTest::newRow("--version") << QStringList{"--version"} << version;
    QTest::newRow("--help") << QStringList{"--help"} << usage;
    QTest::newRow("-h") << QStringList{"-h"} << usage;
    QTest::newRow("after Qt's options") << QStringList{"-platform", "xcb", "--version"} << version;
    QTest::newRow("after an unknown argument") << QStringList{"extra", "--help"} << usage;
    QTest::newRow("the first of the two") << QStringList{"--version", "-h"} << version;
}

void StartupTest::helpAndVersionNeedNoDisplayNorLock() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, out);
    QTemporaryDir config;
    QTemporaryDir runtime;
    // Another calculator holds the lock, and there is no display to be had.
    const auto held = zentavo::app::ClaimSoleInstance(runtime.filePath("zentavo.lock"));
    QVERIFY(held && held->isLocked());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"}) {
        env.remove(name);
    }
    env.insert("XDG_CONFIG_HOME", config.path());
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    QProcess asking;
    asking.setProcessEnvironment(env);
    asking.start(QStringLiteral(ZENTAVO_PROGRAM), arguments);
    QVERIFY(asking.waitForFinished(5000));
    QCOMPARE(asking.exitStatus(), QProcess::NormalExit);
    QCOMPARE(asking.exitCode(), 0);
    const QString printed = QString::fromUtf8(asking.readAllStandardOutput());
    QCOMPARE(printed.left(printed.indexOf(u'\n') + 1), out);
    if (out.startsWith(QStringLiteral("zentavo "))) {
        QCOMPARE(printed, out);
    }
    QCOMPARE(asking.readAllStandardError(), QByteArray());
    QCOMPARE(Contents(config.path()), QStringList());
}

void StartupTest::otherArgumentsAreReportedAndIgnored_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("ignored");
    QTest::newRow("one") << QStringList{"--frobnicate"} << QStringList{"--frobnicate"};
    QTest::newRow("several, in order")
        << QStringList{"notes.txt", "-x", "--", "-"} << QStringList{"notes.txt", "-x", "--", "-"};
    QTest::newRow("among Qt's own")
        << QStringList{"-style",   "Fusion",        "stray", "-platform", "offscreen",
                       "-reverse", "-qwindowtitle", "Other", "--last"}
        << QStringList{"stray", "--last"};
    QTest::newRow("Qt's own with two dashes")
        << QStringList{"--style", "Fusion", "--platform", "offscreen", "-q"} << QStringList{"-q"};
}

void StartupTest::otherArgumentsAreReportedAndIgnored() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, ignored);
    QTemporaryDir config;
    QTemporaryDir runtime;
    Calculator calculator(config.path(), runtime.path());
    calculator.process().setArguments(arguments);
    calculator.process().start();
    QVERIFY(calculator.process().waitForStarted());

    QStringList expected;
    for (const QString& argument : ignored) {
        expected << QStringLiteral("zentavo: ignoring argument '%1'").arg(argument);
    }
    QByteArray err;
    QElapsedTimer clock;
    clock.start();
    while (ArgumentReports(err).size() < expected.size() && clock.elapsed() < 5000) {
        QTest::qWait(25);
        err += calculator.process().readAllStandardError();
    }
    QCOMPARE(ArgumentReports(err), expected);

    // The calculator started as usual, and runs on.
    QVERIFY(WaitForLock(runtime.filePath("zentavo.lock"), calculator.process().processId()));
    QVERIFY(!calculator.process().waitForFinished(300));
}

QTEST_GUILESS_MAIN(StartupTest)
#include "startup_test.moc"
