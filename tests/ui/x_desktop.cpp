/*
 * Sets up a desktop that lasts as long as one object: an X server, then openbox on it, and an
 * environment that leads programs to both. The constructor goes in that order and returns early
 * when a step fails, which leaves no window manager and so keeps ready() false. Programs get the
 * environment through setUp(), which start() uses too. Waits poll the X server's properties while
 * Qt's event loop runs.
 */
#include "x_desktop.h"

#include <QElapsedTimer>
#include <QRect>
#include <QTest>
#include <functional>

namespace zentavo::testing {
namespace {

// ICCCM's WM_STATE for a window that is shown.
constexpr uint32_t kNormalState = 1;

// The condition is tested before the clock, so it runs at least once, and a result that comes late
// still counts as long as no test failed after the limit.
bool WaitUntil(const std::function<bool()>& done, int milliseconds = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > milliseconds) {
            return false;
        }
        QTest::qWait(25);
    }
    return true;
}

}  // namespace

WindowManager::WindowManager(QProcessEnvironment environment) {
    const Connection x(xcb_connect(environment.value("DISPLAY").toLatin1().constData(), nullptr));
    if (xcb_connection_has_error(x.get()) != 0) {
        return;
    }
    // Openbox names itself (_NET_SUPPORTING_WM_CHECK) before it frames windows, and works out
    // the desktop's work area after. One that went before leaves both on the root window.
    for (const char* mark : {"_NET_SUPPORTING_WM_CHECK", "_NET_WORKAREA"}) {
        xcb_delete_property(x.get(), Root(x.get()), Atom(x.get(), mark));
    }
    // xcb only queues requests. Left in the queue, the last delete would go out with the first
    // poll below and could wipe the mark that the new openbox had just set.
    xcb_flush(x.get());
    environment.insert("XDG_CONFIG_HOME", config_.path());
    process_.setProcessEnvironment(environment);
    process_.start(QStringLiteral("openbox"), {});
    ready_ =
        process_.waitForStarted() && WaitUntil([&x] {
            return Property32(x.get(), Root(x.get()), Atom(x.get(), "_NET_WORKAREA")).has_value();
        });
}

WindowManager::~WindowManager() {
    process_.terminate();
    process_.waitForFinished();
}

XDesktop::XDesktop() : env_(QProcessEnvironment::systemEnvironment()) {
    const QString display = server_.display();
    if (display.isEmpty()) {
        return;
    }
    x_.reset(xcb_connect(display.toLatin1().constData(), nullptr));
    if (xcb_connection_has_error(x_.get()) != 0) {
        return;
    }
    // Inherited from the session that runs the tests, these could send a program to another
    // display system or hand it a startup token that is not its own.
    for (const char* name : {"WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM",
                             "DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN"}) {
        env_.remove(name);
    }
    env_.insert("DISPLAY", display);
    env_.insert("XDG_CONFIG_HOME", config_.path());
    env_.insert("XDG_RUNTIME_DIR", runtime_.path());
    env_.insert("XDG_STATE_HOME", state_.path());
    // Comes last because the window manager takes the environment as it stands here, DISPLAY
    // included.
    windowManager_ = std::make_unique<WindowManager>(env_);
}

// Members go in reverse order of declaration: openbox ends first, while its server still runs,
// then the test's connection closes, then the server ends.
XDesktop::~XDesktop() = default;

void XDesktop::start(QProcess& process, const QString& program, const QStringList& arguments,
                     const QProcessEnvironment& extra) const {
    setUp(process, program, arguments, extra);
    process.start();
}

void XDesktop::setUp(QProcess& process, const QString& program, const QStringList& arguments,
                     const QProcessEnvironment& extra) const {
    QProcessEnvironment env = env_;
    // Inserted over the copy, so a variable in both takes its value from extra.
    env.insert(extra);
    process.setProcessEnvironment(env);
    process.setProgram(program);
    process.setArguments(arguments);
}

xcb_window_t XDesktop::shownWindow() const {
    const xcb_atom_t wmState = Atom(x(), "WM_STATE");
    xcb_window_t window = 0;
    WaitUntil([&] {
        const QList<xcb_window_t> managed = ManagedWindows(x());
        // Several managed windows count as none, since the caller could not tell which was meant.
        window = managed.size() == 1 ? managed.front() : 0;
        return window != 0 && Property32(x(), window, wmState) == kNormalState;
    });
    return window;
}

QString XDesktop::settingsFile() const {
    return config_.filePath(QStringLiteral("Brovane/Zentavo.conf"));
}

QString XDesktop::lockFile() const {
    return runtime_.filePath(QStringLiteral("zentavo.lock"));
}

QString XDesktop::stateFile() const {
    return state_.filePath(QStringLiteral("Brovane/Zentavo.state"));
}

void XDesktop::stopServer() {
    server_.stop();
}

QRect FrameOf(xcb_connection_t* x, xcb_window_t window) {
    // The window manager's frame is the window's ancestor just below the root.
    xcb_window_t frame = window;
    // For a window 7 inside frame 5 on root 1, the first pass moves up to 5 and the second stops
    // there. A window directly on the root is its own frame.
    for (;;) {
        const auto tree = Owned(xcb_query_tree_reply(x, xcb_query_tree(x, frame), nullptr));
        if (!tree) {
            return {};
        }
        if (tree->parent == tree->root) {
            break;
        }
        frame = tree->parent;
    }
    const auto geometry = Owned(xcb_get_geometry_reply(x, xcb_get_geometry(x, frame), nullptr));
    if (!geometry) {
        return {};
    }
    // X gives the size without the border but the position with it: 400 wide with a border of 1
    // makes 402.
    const int border = 2 * geometry->border_width;
    return {geometry->x, geometry->y, geometry->width + border, geometry->height + border};
}

}  // namespace zentavo::testing
