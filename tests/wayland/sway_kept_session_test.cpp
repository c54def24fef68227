// The calculator's session outlives ends that run no close, on a headless sway: typed, then
// killed with SIGKILL, or left by the end of the Wayland session (swaymsg exit), it comes back
// with the first Ctrl+Z of the next start, as the user typed it.
#include <algorithm>
#include <csignal>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QProcess>
#include <QTest>
#include <memory>
#include <optional>

#include "calc_engine.h"
#include "key_tokens.h"
#include "session.h"
#include "silent_ports.h"
#include "sway_session.h"

using zentavo::testing::SwaySession;

namespace {

const QString kAppId = QStringLiteral("com.brovane.Zentavo");

std::optional<zentavo::Session> KeptIn(const QString& stateFile) {
    QFile state(stateFile);
    if (!state.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    auto kept = zentavo::ReadSession(state.readAll().toStdString());
    // The stack and the entry line; the tape kept beside them is the tape journeys' to check.
    if (kept) {
        kept->tape.clear();
    }
    return kept;
}

// What the calculator holds after the key player's tokens, as the engine plays them.
zentavo::Session SessionAfter(const QStringList& tokens) {
    zentavo::SilentMessages messages;
    zentavo::NoStoredSettings settings;
    zentavo::CalcEngine engine(messages, settings);
    for (const QString& token : tokens) {
        zentavo::keys::Play(engine, *zentavo::keys::ParseToken(token.toStdString()), messages);
    }
    return engine.session();
}

}  // namespace

class SwayKeptSessionTest : public QObject {
    Q_OBJECT

  private slots:
    void comesBackAfterAnEndWithoutAClose_data();
    void comesBackAfterAnEndWithoutAClose();
    void sessionNotKeptIsSaidOnce();

  private:
    bool startCalculator(const SwaySession& sway, QProcess& calculator);
};

bool SwayKeptSessionTest::startCalculator(const SwaySession& sway, QProcess& calculator) {
    sway.setUp(calculator, "zentavo", {}, {"QT_QPA_PLATFORM=wayland"});
    calculator.start();
    if (!calculator.waitForStarted()) {
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        if (const auto window = sway.window(kAppId); window && window->value("focused").toBool()) {
            return true;
        }
        QTest::qWait(50);
    }
    return false;
}

void SwayKeptSessionTest::comesBackAfterAnEndWithoutAClose_data() {
    QTest::addColumn<QString>("ending");
    QTest::newRow("SIGKILL") << "SIGKILL";
    QTest::newRow("end of the Wayland session") << "swaymsg exit";
}

void SwayKeptSessionTest::comesBackAfterAnEndWithoutAClose() {
    QFETCH(QString, ending);
    auto sway = std::make_unique<SwaySession>(QStringList{QStringLiteral(ZENTAVO_PROGRAM)});
    if (!sway->whyNotRunning().isEmpty()) {
        QSKIP(qPrintable(sway->whyNotRunning()));
    }
    QProcess calculator;
    QVERIFY(startCalculator(*sway, calculator));
    // wtype waits before it types, so that the calculator has taken up its keyboard.
    sway->run("wtype",
              {"-s", "800", "-k", "1", "-k", "Return", "-k", "2", "-k", "Return", "-k", "3"});
    const zentavo::Session typed = SessionAfter({"1", "ENTER", "2", "ENTER", "3"});
    QTRY_COMPARE_WITH_TIMEOUT(KeptIn(sway->stateFile()), std::optional(typed), 15000);

    if (ending == "SIGKILL") {
        QVERIFY(::kill(static_cast<pid_t>(calculator.processId()), SIGKILL) == 0);
        QVERIFY(calculator.waitForFinished(10000));
        QCOMPARE(calculator.exitStatus(), QProcess::CrashExit);
    } else {
        sway->swaymsg({"exit"});
        QVERIFY(calculator.waitForFinished(10000));
        // Qt's Wayland platform ends the program at once, running no close.
        QCOMPARE(calculator.exitCode(), 1);
        QFile state(sway->stateFile());
        QVERIFY(state.open(QIODevice::ReadOnly));
        const QByteArray kept = state.readAll();
        // The user's next session: a new compositor, the same files.
        sway = std::make_unique<SwaySession>(QStringList{QStringLiteral(ZENTAVO_PROGRAM)});
        QVERIFY2(sway->whyNotRunning().isEmpty(), qPrintable(sway->whyNotRunning()));
        sway->putFile(sway->stateFile(), kept);
    }

    QVERIFY(startCalculator(*sway, calculator));
    sway->run("wtype", {"-s", "800", "-M", "ctrl", "z", "-m", "ctrl", "-k", "plus"});
    const zentavo::Session added = SessionAfter({"1", "ENTER", "2", "ENTER", "3", "+"});
    QTRY_COMPARE_WITH_TIMEOUT(KeptIn(sway->stateFile()), std::optional(added), 15000);
    calculator.terminate();
    QVERIFY(calculator.waitForFinished(10000));
    QCOMPARE(calculator.exitCode(), 0);
}

// A state folder the calculator cannot make: the first write after a key says so on standard
// error and in a box over the calculator, which names the folder; no later write says it again.
void SwayKeptSessionTest::sessionNotKeptIsSaidOnce() {
    SwaySession sway(QStringList{QStringLiteral(ZENTAVO_PROGRAM)});
    if (!sway.whyNotRunning().isEmpty()) {
        QSKIP(qPrintable(sway.whyNotRunning()));
    }
    const QString folder = QFileInfo(sway.stateFile()).absolutePath();
    sway.putFile(folder, "a file where the folder should be");
    QProcess calculator;
    QVERIFY(startCalculator(sway, calculator));
    sway.run("wtype", {"-s", "800", "-k", "5"});
    const auto boxShown = [&] {
        const QList<QJsonObject> windows = sway.windows(kAppId);
        return std::any_of(windows.begin(), windows.end(), [](const QJsonObject& window) {
            return window.value("name").toString() == "Zentavo - Session Not Kept";
        });
    };
    QTRY_VERIFY_WITH_TIMEOUT(boxShown(), 15000);
    if (const QString shot = qEnvironmentVariable("ZENTAVO_SCREENSHOT"); !shot.isEmpty()) {
        sway.run("grim", {shot});
    }
    sway.run("wtype", {"-s", "800", "-k", "Return"});  // OK
    QTRY_VERIFY_WITH_TIMEOUT(!boxShown(), 10000);
    sway.run("wtype", {"-s", "800", "-k", "6"});
    QTest::qWait(4000);
    QVERIFY(!boxShown());
    calculator.terminate();
    QVERIFY(calculator.waitForFinished(10000));
    const QString errors = QString::fromLocal8Bit(calculator.readAllStandardError());
    const QString said =
        "zentavo: the session cannot be kept: " + folder + " cannot be made (Not a directory)\n";
    QCOMPARE(errors.count(said), 1);
}

QTEST_GUILESS_MAIN(SwayKeptSessionTest)
#include "sway_kept_session_test.moc"
