// The calculator on a real Wayland compositor, a headless sway: natively, and on a Wayland
// session whose DISPLAY names no X server, where it goes on from X11 to Wayland. The window
// appears, a close leaves the stored placement as it was, and a second start brings the
// first forward after another window has taken the focus. Natively, the functions palette
// stands inside the calculator's window, the menus open from the keyboard and their items
// work, and a modal dialog comes forward when the calculator takes the focus. What the
// calculator holds is read from the session it keeps when Ctrl+Q closes it.
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QTest>
#include <csignal>

#include "calc_engine.h"
#include "session.h"
#include "silent_ports.h"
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

int Width(const QJsonObject& window) {
    return window.value("rect").toObject().value("width").toInt();
}

// What the entry line shows after the first item of the constants menu.
QString FirstConstant() {
    zentavo::SilentMessages messages;
    zentavo::NoStoredSettings settings;
    zentavo::CalcEngine engine(messages, settings);
    engine.run({zentavo::Op::Constant, 0});
    return QString::fromStdString(engine.display().stack(0));
}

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
    void paletteStandsInsideTheWindow();
    void keyboardReachesMenusAndThePalette_data();
    void keyboardReachesMenusAndThePalette();
    void modalDialogComesForwardOverTheCalculator();

  private:
    bool startCalculator(const QString& how);
    bool waitForWindow(const QString& appId, bool focused);
    // Runs a second start to its end, which comes at once.
    bool secondStart(const QStringList& variables);
    // Types through the seat's keyboard, which stays: a menu that a key opens stays open for
    // the keys that follow.
    void type(const QStringList& keys);
    std::optional<zentavo::Session> closedSession();

    std::unique_ptr<SwaySession> sway_;
    QProcess calculator_;
    QProcess other_;
};

void SwayTest::initTestCase() {
    sway_ = std::make_unique<SwaySession>(QStringList{QStringLiteral(ZENTAVO_PROGRAM),
                                                      QStringLiteral(BARE_QT_WINDOW_PROGRAM),
                                                      QStringLiteral(VIRTUAL_KEYBOARD_PROGRAM)});
    if (!sway_->whyNotRunning().isEmpty()) {
        QSKIP(qPrintable(sway_->whyNotRunning()));
    }
}

void SwayTest::cleanupTestCase() {
    sway_.reset();
}

void SwayTest::init() {
    sway_->putFile(sway_->settingsFile(), kStoredPlacement);
    QFile::remove(sway_->stateFile());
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

void SwayTest::type(const QStringList& keys) {
    QVERIFY(sway_->press(keys));
}

// Closes the calculator with Ctrl+Q; the session it kept.
std::optional<zentavo::Session> SwayTest::closedSession() {
    type({"ctrl+q"});
    if (calculator_.state() != QProcess::NotRunning && !calculator_.waitForFinished(10000)) {
        return std::nullopt;
    }
    QFile state(sway_->stateFile());
    if (!state.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return zentavo::ReadSession(state.readAll().toStdString());
}

void SwayTest::windowAppearsAndKeepsThePlacement_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("close");  // SIGTERM, or Ctrl+Q typed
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
        type({"ctrl+q"});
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
    sway_->setUp(other_, QFileInfo(BARE_QT_WINDOW_PROGRAM).fileName(), {},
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

// Sway would centre a tool window over the calculator: the palette is a part of the
// calculator's window, at its right edge, the window wider while it shows.
void SwayTest::paletteStandsInsideTheWindow() {
    QVERIFY(startCalculator("native"));
    const int alone = Width(*sway_->window(kAppId));
    type({"ctrl+f"});
    QTRY_VERIFY_WITH_TIMEOUT(Width(*sway_->window(kAppId)) > alone + 40, 5000);
    QCOMPARE(sway_->windows(kAppId).size(), 1);
    QVERIFY(sway_->window(kAppId)->value("focused").toBool());
    type({"Escape"});
    QTRY_COMPARE_WITH_TIMEOUT(Width(*sway_->window(kAppId)), alone, 5000);
    type({"ctrl+f"});
    QTRY_VERIFY_WITH_TIMEOUT(Width(*sway_->window(kAppId)) > alone + 40, 5000);
}

void SwayTest::keyboardReachesMenusAndThePalette_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QList<double>>("levels");
    // Shift+Tab from ENTER, the first control, goes back to the last.
    QTest::newRow("Shift+F10, Undo")
        << QStringList{"1", "2", "shift+F10", "u"} << "1" << QList<double>{};
    QTest::newRow("menu key, Redo")
        << QStringList{"3", "4", "ctrl+z", "Menu", "r"} << "34" << QList<double>{};
    QTest::newRow("Constants key, Space")
        << QStringList{"shift+Tab", "shift+Tab", "space", "Down", "Return"} << FirstConstant()
        << QList<double>{};
    QTest::newRow("a palette key, then typing at once")
        << QStringList{"5", "ctrl+f", "shift+Tab", "space", "2", "asterisk"} << ""
        << QList<double>{240};
}

// What only the keyboard reaches: the menu by Shift+F10 and the menu key, its items by their
// letters, the constants menu by Space on its key, and a palette key followed by typing.
void SwayTest::keyboardReachesMenusAndThePalette() {
    QFETCH(QStringList, keys);
    QVERIFY(startCalculator("native"));
    type(keys);
    const std::optional<zentavo::Session> closed = closedSession();
    QVERIFY(closed.has_value());
    QTEST(QString::fromStdString(closed->entry), "entry");
    QFETCH(QList<double>, levels);
    QCOMPARE(qsizetype(closed->count), levels.size());
    for (qsizetype level = 0; level < levels.size(); ++level) {
        QCOMPARE(closed->values.at(std::size_t(level)), levels[level]);
    }
}

// A click on the calculator focuses it and raises it over the Options dialog, which then
// comes forward again: the calculator takes no input while the dialog is open.
void SwayTest::modalDialogComesForwardOverTheCalculator() {
    QVERIFY(startCalculator("native"));
    type({"shift+Tab", "shift+Tab", "shift+Tab", "space"});
    const auto dialogOnTop = [this] {
        const QList<QJsonObject> windows = sway_->windows(kAppId);
        return windows.size() == 2 && windows.back().value("name").toString() == "Options" &&
               windows.back().value("focused").toBool();
    };
    QTRY_VERIFY_WITH_TIMEOUT(dialogOnTop(), 5000);
    // Sway has focused and raised the calculator once the command returns.
    sway_->swaymsg({"[title=\"^Zentavo$\"] focus"});
    QTRY_VERIFY_WITH_TIMEOUT(dialogOnTop(), 5000);
}

QTEST_GUILESS_MAIN(SwayTest)
#include "sway_test.moc"
