// A second start brings the running calculator forward, on an X server of its own (Xvfb)
// with a window manager (openbox) that minimises, restores and activates windows as a
// desktop does, and the launcher's startup sequence ends, whichever start it launched.
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QTest>
#include <optional>

#include "x_desktop.h"

namespace {

using zentavo::testing::Atom;
using zentavo::testing::ManagedWindows;
using zentavo::testing::Owned;
using zentavo::testing::Property32;
using zentavo::testing::Root;
using zentavo::testing::SendClientMessage;
using zentavo::testing::StartupMessages;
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

// A startup-notification message as a launcher reads it: "TYPE: KEY=VALUE ...", a value
// quoted in double quotes where it holds blanks, a backslash escaping the character after it.
struct StartupMessage {
    QByteArray type;
    QMap<QByteArray, QByteArray> values;
};

std::optional<StartupMessage> Parse(const QByteArray& text) {
    const qsizetype colon = text.indexOf(": ");
    if (colon <= 0) {
        return std::nullopt;
    }
    StartupMessage message{text.left(colon), {}};
    QByteArray key;
    QByteArray value;
    bool inValue = false;
    bool quoted = false;
    bool escaped = false;
    const auto end = [&] {
        if (!key.isEmpty()) {
            message.values.insert(key, value);
        }
        key.clear();
        value.clear();
        inValue = false;
    };
    for (const char c : text.mid(colon + 2)) {
        if (!inValue) {
            if (c == '=') {
                inValue = true;
            } else if (c != ' ') {
                key += c;
            }
        } else if (escaped) {
            value += c;
            escaped = false;
        } else if (c == '\\') {
            escaped = true;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ' ' && !quoted) {
            end();
        } else {
            value += c;
        }
    }
    if (quoted || escaped) {
        return std::nullopt;
    }
    end();
    return message;
}

// The ids that "remove" messages have ended.
QList<QByteArray> Removed(StartupMessages& messages) {
    QList<QByteArray> ids;
    for (const QByteArray& text : messages.received()) {
        if (const auto message = Parse(text); message && message->type == "remove") {
            ids << message->values.value("ID");
        }
    }
    return ids;
}

}  // namespace

class BringForwardTest : public QObject {
    Q_OBJECT

  private slots:
    void secondStartBringsTheMinimisedCalculatorBack_data();
    void secondStartBringsTheMinimisedCalculatorBack();
    void theLaunchersStartupSequenceEnds_data();
    void theLaunchersStartupSequenceEnds();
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
    XDesktop desktop;
    QVERIFY2(desktop.ready(), "Xvfb or openbox did not start");
    xcb_connection_t* x = desktop.x();

    QProcess first;
    desktop.start(first, QStringLiteral(ZENTAVO_PROGRAM), {"-platform", "xcb"});
    QVERIFY(first.waitForStarted());
    const xcb_window_t window = desktop.shownWindow();
    QVERIFY2(window != 0, first.readAllStandardError().constData());
    const xcb_atom_t wmState = Atom(x, "WM_STATE");

    AskToMinimise(x, window);
    QTRY_COMPARE_WITH_TIMEOUT(Property32(x, window, wmState), kIconicState, 10000);

    QProcess second;
    QElapsedTimer clock;
    clock.start();
    QProcessEnvironment launcher;
    if (startupId) {
        launcher.insert("DESKTOP_STARTUP_ID",
                        QStringLiteral("launcher-42-host-zentavo-0_TIME%1").arg(ServerTime(x)));
    }
    desktop.start(second, QStringLiteral(ZENTAVO_PROGRAM), {"-platform", "xcb"}, launcher);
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

// A launcher shows a busy cursor from a launch until it hears "remove" for the launch's id: a
// first start's window sends it as it maps, a second start has the first send it.
void BringForwardTest::theLaunchersStartupSequenceEnds_data() {
    QTest::addColumn<bool>("second");           // the launched start is the second one
    QTest::addColumn<QByteArray>("startupId");  // "%1" for the X server's time now
    QTest::newRow("first start") << false << QByteArray("launcher-7-host-zentavo-0_TIME%1");
    QTest::newRow("second start") << true << QByteArray("launcher-8-host-zentavo-1_TIME%1");
    QTest::newRow("second start, an id without a time")
        << true << QByteArray("launcher-9-host-zentavo-2");
    QTest::newRow("second start, quotes and backslashes in the id")
        << true << QByteArray(R"(launcher-"10"-host\zentavo\"-3_TIME%1)");
}

void BringForwardTest::theLaunchersStartupSequenceEnds() {
    QFETCH(bool, second);
    QFETCH(QByteArray, startupId);
    XDesktop desktop;
    QVERIFY2(desktop.ready(), "Xvfb or openbox did not start");
    StartupMessages messages(desktop.display());
    startupId.replace("%1", QByteArray::number(ServerTime(desktop.x())));
    QProcessEnvironment launcher;
    launcher.insert("DESKTOP_STARTUP_ID", QString::fromLatin1(startupId));

    QProcess first;
    desktop.start(first, QStringLiteral(ZENTAVO_PROGRAM), {"-platform", "xcb"},
                  second ? QProcessEnvironment() : launcher);
    QVERIFY(first.waitForStarted());
    QVERIFY2(desktop.shownWindow() != 0, first.readAllStandardError().constData());
    if (second) {
        QProcess next;
        desktop.start(next, QStringLiteral(ZENTAVO_PROGRAM), {"-platform", "xcb"}, launcher);
        QVERIFY(next.waitForFinished(5000));
        QCOMPARE(next.exitCode(), 0);
    }
    QTRY_COMPARE_WITH_TIMEOUT(Removed(messages), QList<QByteArray>{startupId}, 10000);

    first.terminate();
    QVERIFY(first.waitForFinished(10000));
}

QTEST_GUILESS_MAIN(BringForwardTest)
#include "bring_forward_test.moc"
