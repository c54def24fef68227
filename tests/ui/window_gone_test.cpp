// The watch for a window destroyed from outside, on a real X server (a private Xvfb): another
// program destroying the window is its end, Qt making the window anew is not.
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QList>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "window_gone.h"
#include "x_server.h"

using zentavo::app::WindowGoneWatch;
using zentavo::testing::Owned;

namespace {

// The windows whose destruction the X server has told this program of, as the watch hears it.
class DestroyedWindows : public QAbstractNativeEventFilter {
  public:
    DestroyedWindows() { QCoreApplication::instance()->installNativeEventFilter(this); }

    bool contains(WId window) const { return destroyed_.contains(window); }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if (eventType == "xcb_generic_event_t" &&
            (event->response_type & ~0x80) == XCB_DESTROY_NOTIFY) {
            destroyed_.append(reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window);
        }
        return false;
    }

  private:
    QList<WId> destroyed_;
};

// What xdotool windowclose does, from a connection of its own. The request is waited for:
// a request still unread when its connection closes may never be carried out.
bool DestroyFromOutside(WId window) {
    xcb_connection_t* other = xcb_connect(nullptr, nullptr);
    const auto error = Owned(xcb_request_check(
        other, xcb_destroy_window_checked(other, static_cast<xcb_window_t>(window))));
    const bool done = xcb_connection_has_error(other) == 0 && !error;
    xcb_disconnect(other);
    return done;
}

}  // namespace

class WindowGoneTest : public QObject {
    Q_OBJECT

  private slots:
    void onlyAnOutsideDestroyEndsTheWindow_data();
    void onlyAnOutsideDestroyEndsTheWindow();
};

void WindowGoneTest::onlyAnOutsideDestroyEndsTheWindow_data() {
    QTest::addColumn<bool>("remade");
    QTest::addColumn<bool>("destroyedFromOutside");
    QTest::addColumn<int>("ends");
    QTest::newRow("made anew for a flag") << true << false << 0;
    QTest::newRow("destroyed from outside") << false << true << 1;
    QTest::newRow("made anew, then destroyed from outside") << true << true << 1;
}

void WindowGoneTest::onlyAnOutsideDestroyEndsTheWindow() {
    QFETCH(bool, remade);
    QFETCH(bool, destroyedFromOutside);
    QWidget window;
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    int ends = 0;
    const WindowGoneWatch watch(window, [&ends] { ++ends; });
    DestroyedWindows destroyed;

    if (remade) {
        const WId first = window.windowHandle()->winId();
        // Any change of the stays-on-top flag through QWidget: Qt's X11 platform destroys the
        // shown window and makes a new one.
        window.setWindowFlag(Qt::WindowStaysOnTopHint, true);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.windowHandle()->winId() != first);
        QTRY_VERIFY_WITH_TIMEOUT(destroyed.contains(first), 10000);
        // What the watch made of it has been delivered.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(ends, 0);
    }
    if (destroyedFromOutside) {
        const WId present = window.windowHandle()->winId();
        QVERIFY(DestroyFromOutside(present));
        QTRY_VERIFY_WITH_TIMEOUT(destroyed.contains(present), 10000);
        QCoreApplication::sendPostedEvents();
    }
    QTEST(ends, "ends");
}

QTEST_MAIN(WindowGoneTest)
#include "window_gone_test.moc"
