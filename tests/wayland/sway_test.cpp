// The calculator on a real Wayland compositor, a headless sway: natively, and on a Wayland
// session whose DISPLAY names no X server, where it goes on from X11 to Wayland. The window
// appears, a close leaves the stored placement as it was, and a second start brings the
// first forward after another window has taken the focus.
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QTest>
#include <csignal>

#include "sway_session.h"
#include "wayland_token.h"

using zentavo::testing::SwaySession;

namespace {

const QString kAppId = QStringLiteral("com.brovane.Zentavo");
const QString kOtherAppId = QStringLiteral("bare_qt_window");

// How the calculator finds the compositor: "native" chooses Wayland, "dead DISPLAY" is a
// Wayland session whose X11 display is gone.
QStringList PlatformVariables(const QString& how) {
    if (how == "native") {
        return {"QT_QPA_PLATFORM=wayland"};
    }
    return {"DISPLAY=:77", "XDG_SESSION_TYPE=wayland"};
}

const char* const kStoredPlacement = "[General]\nLeft=0.75\nTop=0.5\nPosition=True\n";

}  // namespace

class SwayTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void windowAppearsAndKeepsThePlacement_data();
    void windowAppearsAndKeepsThePlacement();
    void secondStartBringsTheFirstForward_data();
    void secondStartBringsTheFirstForward();

  private:
    bool startCalculator(const QString& how);
    bool waitForWindow(const QString& appId, bool focused);
    // Runs a second start to its end, which comes at once.
    bool secondStart(const QStringList& variables);

    std::unique_ptr<SwaySession> sway_;
    QProcess calculator_;
    QProcess other_;
};

void SwayTest::initTestCase() {
    sway_ = std::make_unique<SwaySession>(
        QStringList{QStringLiteral(ZENTAVO_PROGRAM), QStringLiteral(OTHER_WINDOW_PROGRAM)});
    if (!sway_->whyNotRunning().isEmpty()) {
        QSKIP(qPrintable(sway_->whyNotRunning()));
    }
}

void SwayTest::cleanupTestCase() {
    sway_.reset();
}

void SwayTest::init() {
    sway_->putFile(sway_->settingsFile(), kStoredPlacement);
}

void SwayTest::cleanup() {
    for (QProcess* process : {&calculator_, &other_}) {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished();
        }
    }
    QTRY_VERIFY(!sway_->window(kAppId) && !sway_->window(kOtherAppId));
}

bool SwayTest::startCalculator(const QString& how) {
    sway_->setUp(calculator_, "zentavo", {}, PlatformVariables(how));
    calculator_.start();
    return calculator_.waitForStarted() && waitForWindow(kAppId, true);
}

bool SwayTest::waitForWindow(const QString& appId, bool focused) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        if (const auto window = sway_->window(appId);
            window && (!focused || window->value("focused").toBool())) {
            return true;
        }
        QTest::qWait(50);
    }
    return false;
}

void SwayTest::windowAppearsAndKeepsThePlacement_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("close");  // SIGTERM, or Ctrl+Q typed by wtype
    for (const char* how : {"native", "dead DISPLAY"}) {
        QTest::addRow("%s, SIGTERM", how) << how << "SIGTERM";
        QTest::addRow("%s, Ctrl+Q", how) << how << "Ctrl+Q";
    }
}

// Qt's Wayland platform reports no window position: a close that saved it would put the
// calculator in the corner at the next X11 session.
void SwayTest::windowAppearsAndKeepsThePlacement() {
    QFETCH(QString, how);
    QFETCH(QString, close);
    QVERIFY2(startCalculator(how), calculator_.readAllStandardError().constData());
    if (close == "SIGTERM") {
        calculator_.terminate();
    } else {
        // wtype's keyboard is new to the seat each time: keys that come before the calculator
        // has taken up the keyboard are lost, and typed again.
        for (int tries = 0; tries < 5 && calculator_.state() == QProcess::Running; ++tries) {
            sway_->run("wtype", {"-M", "ctrl", "q", "-m", "ctrl"});
            calculator_.waitForFinished(1000);
        }
    }
    QVERIFY(calculator_.state() == QProcess::NotRunning || calculator_.waitForFinished(10000));
    // No word about the X11 display that is gone: the calculator is where it should be.
    const QByteArray said = calculator_.readAllStandardError();
    QVERIFY2(calculator_.exitStatus() == QProcess::NormalExit, said.constData());
    QCOMPARE(calculator_.exitCode(), 0);
    QCOMPARE(said, QByteArray());
    QFile settings(sway_->settingsFile());
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QCOMPARE(settings.readAll(), QByteArray(kStoredPlacement));
    QVERIFY(!QFileInfo::exists(sway_->runtimeDir() + "/zentavo.lock"));
}

void SwayTest::secondStartBringsTheFirstForward_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("token");       // none, a launcher's, invalid or used
    QTest::addColumn<QString>("activation");  // sway's focus_on_window_activation
    for (const char* how : {"native", "dead DISPLAY"}) {
        QTest::addRow("%s, no token", how) << how << "none"
                                           << "urgent";
        QTest::addRow("%s, a launcher's token", how) << how << "a launcher's"
                                                     << "urgent";
        QTest::addRow("%s, a launcher's token, sway focuses", how) << how << "a launcher's"
                                                                   << "focus";
        QTest::addRow("%s, no token, sway focuses", how) << how << "none"
                                                         << "focus";
        QTest::addRow("%s, an invalid token", how) << how << "invalid"
                                                   << "urgent";
        QTest::addRow("%s, an invalid token, sway focuses", how) << how << "invalid"
                                                                 << "focus";
        QTest::addRow("%s, a token used before, sway focuses", how) << how << "used"
                                                                    << "focus";
    }
}

// Sway, as it comes, marks a window that asks for the focus as urgent; told to, it focuses
// it. A token that sway does not know (made up, or used up by an activation before) earns
// nothing: the calculator is then marked urgent, as with no token. The first start is the
// one that answers: the second ends at once.
void SwayTest::secondStartBringsTheFirstForward() {
    QFETCH(QString, how);
    QFETCH(QString, token);
    QFETCH(QString, activation);
    sway_->swaymsg({"focus_on_window_activation", activation});
    QVERIFY(startCalculator(how));
    sway_->setUp(other_, QFileInfo(OTHER_WINDOW_PROGRAM).fileName(), {},
                 {"QT_QPA_PLATFORM=wayland"});
    other_.start();
    QVERIFY(waitForWindow(kOtherAppId, true));
    QVERIFY(!sway_->window(kAppId)->value("focused").toBool());

    QStringList variables = PlatformVariables(how);
    if (token == "invalid") {
        variables << "XDG_ACTIVATION_TOKEN=not-a-token-of-this-compositor";
    } else if (token != "none") {
        // What a launcher asks the compositor for, on a connection of its own.
        qputenv("WAYLAND_DISPLAY", QFile::encodeName(sway_->waylandDisplay()));
        const QString launcherToken = zentavo::app::RequestActivationToken("launcher");
        qunsetenv("WAYLAND_DISPLAY");
        QVERIFY(!launcherToken.isEmpty());
        variables << "XDG_ACTIVATION_TOKEN=" + launcherToken;
    }
    if (token == "used") {
        QVERIFY(secondStart(variables));
        QVERIFY(waitForWindow(kAppId, true));
        sway_->swaymsg({"[app_id=" + kOtherAppId + "]", "focus"});
        QVERIFY(waitForWindow(kOtherAppId, true));
        const QJsonObject calculator = sway_->window(kAppId).value_or(QJsonObject());
        QVERIFY(!calculator.value("focused").toBool() && !calculator.value("urgent").toBool());
    }
    QVERIFY(secondStart(variables));

    const bool focused = activation == "focus" && (token == "none" || token == "a launcher's");
    const auto forward = [this, focused] {
        const QJsonObject window = sway_->window(kAppId).value_or(QJsonObject());
        return focused ? window.value("focused").toBool()
                       : window.value("urgent").toBool() || window.value("focused").toBool();
    };
    QTRY_VERIFY_WITH_TIMEOUT(forward(), 5000);
    QCOMPARE(calculator_.state(), QProcess::Running);
}

bool SwayTest::secondStart(const QStringList& variables) {
    QProcess second;
    sway_->setUp(second, "zentavo", {}, variables);
    QElapsedTimer clock;
    clock.start();
    second.start();
    const bool ended = second.waitForFinished(5000);
    [&] {
        QVERIFY(ended);
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
    }();
    return !QTest::currentTestFailed();
}

QTEST_GUILESS_MAIN(SwayTest)
#include "sway_test.moc"
