// A second start brings the running calculator forward, on an X server of its own (Xvfb)
// with a window manager (openbox) that minimises, restores and activates windows as a
// desktop does.
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "x_server.h"

namespace {

using zentavo::testing::Atom;
using zentavo::testing::Connection;
using zentavo::testing::Owned;
using zentavo::testing::Root;
using zentavo::testing::SendClientMessage;
using zentavo::testing::XServer;

// ICCCM's WM_STATE values.
constexpr uint32_t kNormalState = 1;
constexpr uint32_t kIconicState = 3;

// The first 32-bit item of a window's property, if it has one.
std::optional<uint32_t> Property32(xcb_connection_t* x, xcb_window_t window, xcb_atom_t name) {
    const auto reply = Owned(xcb_get_property_reply(
        x, xcb_get_property(x, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 64), nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4) {
        return std::nullopt;
    }
    return *static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
}

// The window manager's list of the windows it manages.
QList<xcb_window_t> ManagedWindows(xcb_connection_t* x) {
    const auto reply = Owned(xcb_get_property_reply(
        x, xcb_get_property(x, 0, Root(x), Atom(x, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 0, 1024),
        nullptr));
    QList<xcb_window_t> windows;
    if (reply && reply->format == 32) {
        const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
        for (int i = 0; i < xcb_get_property_value_length(reply.get()) / 4; ++i) {
            windows.append(ids[i]);
        }
    }
    return windows;
}

// What a taskbar or xdotool asks of the window manager to minimise a window (ICCCM 4.1.4).
void AskToMinimise(xcb_connection_t* x, xcb_window_t window) {
    SendClientMessage(x, Root(x),
                      XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                      window, Atom(x, "WM_CHANGE_STATE"), kIconicState);
}

// The X server's time now, as a launcher puts it in a startup id: the time of a property
// change on a window of our own.
uint32_t ServerTime(xcb_connection_t* x) {
    const xcb_window_t window = xcb_generate_id(x);
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(x, XCB_COPY_FROM_PARENT, window, Root(x), 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
    xcb_change_property(x, XCB_PROP_MODE_APPEND, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0,
                        nullptr);
    xcb_flush(x);
    uint32_t time = 0;
    while (time == 0) {
        const auto event = Owned(xcb_wait_for_event(x));
        if (!event) {
            break;
        }
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            time = reinterpret_cast<const xcb_property_notify_event_t*>(event.get())->time;
        }
    }
    xcb_destroy_window(x, window);
    return time;
}

}  // namespace

class BringForwardTest : public QObject {
    Q_OBJECT

  private slots:
    void secondStartBringsTheMinimisedCalculatorBack_data();
    void secondStartBringsTheMinimisedCalculatorBack();
};

// From a terminal, with no token; from a launcher, with the startup id whose time the
// calculator asks to be activated at (_NET_ACTIVE_WINDOW).
void BringForwardTest::secondStartBringsTheMinimisedCalculatorBack_data() {
    QTest::addColumn<bool>("startupId");
    QTest::newRow("no startup id") << false;
    QTest::newRow("a launcher's startup id") << true;
}

void BringForwardTest::secondStartBringsTheMinimisedCalculatorBack() {
    QFETCH(bool, startupId);
    XServer server;
    const QString display = server.display();
    QVERIFY2(!display.isEmpty(), "Xvfb did not start");
    const Connection x(xcb_connect(display.toLatin1().constData(), nullptr));
    QVERIFY(xcb_connection_has_error(x.get()) == 0);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"}) {
        env.remove(name);
    }
    env.insert("DISPLAY", display);
    QTemporaryDir config;
    QTemporaryDir runtime;
    QTemporaryDir windowManagerConfig;
    env.insert("XDG_CONFIG_HOME", config.path());
    env.insert("XDG_RUNTIME_DIR", runtime.path());

    QProcess windowManager;
    QProcessEnvironment windowManagerEnv = env;
    windowManagerEnv.insert("XDG_CONFIG_HOME", windowManagerConfig.path());
    windowManager.setProcessEnvironment(windowManagerEnv);
    windowManager.start(QStringLiteral("openbox"), {});
    QVERIFY2(windowManager.waitForStarted(), "openbox did not start");
    QTRY_VERIFY_WITH_TIMEOUT(
        Property32(x.get(), Root(x.get()), Atom(x.get(), "_NET_SUPPORTING_WM_CHECK")), 10000);

    QProcess first;
    first.setProcessEnvironment(env);
    first.start(QStringLiteral(ZENTAVO_PROGRAM), {"-platform", "xcb"});
    QVERIFY(first.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(ManagedWindows(x.get()).size() == 1, 10000);
    const xcb_window_t window = ManagedWindows(x.get()).front();
    const xcb_atom_t wmState = Atom(x.get(), "WM_STATE");
    QTRY_COMPARE_WITH_TIMEOUT(Property32(x.get(), window, wmState), kNormalState, 10000);

    AskToMinimise(x.get(), window);
    QTRY_COMPARE_WITH_TIMEOUT(Property32(x.get(), window, wmState), kIconicState, 10000);

    QProcess second;
    if (startupId) {
        env.insert("DESKTOP_STARTUP_ID",
                   QStringLiteral("launcher-42-host-zentavo-0_TIME%1").arg(ServerTime(x.get())));
    }
    second.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    second.start(QStringLiteral(ZENTAVO_PROGRAM), {"-platform", "xcb"});
    QVERIFY(second.waitForFinished(5000));
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);

    QTRY_COMPARE_WITH_TIMEOUT(Property32(x.get(), window, wmState), kNormalState, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(
        Property32(x.get(), Root(x.get()), Atom(x.get(), "_NET_ACTIVE_WINDOW")), window, 10000);
    QCOMPARE(ManagedWindows(x.get()), QList<xcb_window_t>{window});

    first.terminate();
    QVERIFY(first.waitForFinished(10000));
    QCOMPARE(first.exitStatus(), QProcess::NormalExit);
    windowManager.terminate();
    windowManager.waitForFinished();
}

QTEST_GUILESS_MAIN(BringForwardTest)
#include "bring_forward_test.moc"
