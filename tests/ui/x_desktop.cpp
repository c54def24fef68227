#include "x_desktop.h"

#include <QElapsedTimer>
#include <QRect>
#include <QTest>
#include <functional>

namespace zentavo::testing {
namespace {

// ICCCM's WM_STATE for a window that is shown.
constexpr uint32_t kNormalState = 1;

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

XDesktop::XDesktop() : env_(QProcessEnvironment::systemEnvironment()) {
    const QString display = server_.display();
    if (display.isEmpty()) {
        return;
    }
    x_.reset(xcb_connect(display.toLatin1().constData(), nullptr));
    if (xcb_connection_has_error(x_.get()) != 0) {
        return;
    }
    for (const char* name : {"WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM",
                             "DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN"}) {
        env_.remove(name);
    }
    env_.insert("DISPLAY", display);
    env_.insert("XDG_CONFIG_HOME", config_.path());
    env_.insert("XDG_RUNTIME_DIR", runtime_.path());
    QProcessEnvironment windowManagerEnv = env_;
    windowManagerEnv.insert("XDG_CONFIG_HOME", windowManagerConfig_.path());
    windowManager_.setProcessEnvironment(windowManagerEnv);
    windowManager_.start(QStringLiteral("openbox"), {});
    // Openbox names itself before it has looked at the windows already there, and lists the
    // windows it manages only after: a window that maps between the two was seen left
    // unmanaged, never shown.
    ready_ = windowManager_.waitForStarted() && WaitUntil([this] {
                 const auto list = Owned(xcb_get_property_reply(
                     x(),
                     xcb_get_property(x(), 0, Root(x()), Atom(x(), "_NET_CLIENT_LIST"),
                                      XCB_GET_PROPERTY_TYPE_ANY, 0, 0),
                     nullptr));
                 return list && list->type != XCB_ATOM_NONE;
             });
}

XDesktop::~XDesktop() {
    windowManager_.terminate();
    windowManager_.waitForFinished();
}

void XDesktop::start(QProcess& process, const QString& program, const QStringList& arguments,
                     const QProcessEnvironment& extra) const {
    QProcessEnvironment env = env_;
    env.insert(extra);
    process.setProcessEnvironment(env);
    process.start(program, arguments);
}

xcb_window_t XDesktop::shownWindow() const {
    const xcb_atom_t wmState = Atom(x(), "WM_STATE");
    xcb_window_t window = 0;
    WaitUntil([&] {
        const QList<xcb_window_t> managed = ManagedWindows(x());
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

void XDesktop::stopServer() {
    server_.stop();
}

QRect FrameOf(xcb_connection_t* x, xcb_window_t window) {
    // The window manager's frame is the window's ancestor just below the root.
    xcb_window_t frame = window;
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
    const int border = 2 * geometry->border_width;
    return {geometry->x, geometry->y, geometry->width + border, geometry->height + border};
}

}  // namespace zentavo::testing
