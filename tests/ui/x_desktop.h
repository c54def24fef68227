#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "x_server.h"

namespace zentavo::testing {

// The openbox window manager on the X server that `environment`'s DISPLAY names, with a
// configuration folder of its own, until it goes.
class WindowManager {
  public:
    explicit WindowManager(QProcessEnvironment environment);
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // It manages windows on the server.
    bool ready() const { return ready_; }

  private:
    QTemporaryDir config_;
    QProcess process_;
    bool ready_ = false;
};

// A desktop of a test's own: an X server (Xvfb) with the openbox window manager on it, and
// settings, state and runtime folders for the calculators that the test starts there.
class XDesktop {
  public:
    XDesktop();
    ~XDesktop();
    XDesktop(const XDesktop&) = delete;
    XDesktop& operator=(const XDesktop&) = delete;

    // The X server runs and the window manager manages windows on it.
    bool ready() const { return windowManager_ && windowManager_->ready(); }
    // The test's own connection to the X server.
    xcb_connection_t* x() const { return x_.get(); }
    // The X server's display name, ":N".
    QString display() const { return env_.value(QStringLiteral("DISPLAY")); }

    // Starts `program` on this desktop, with this desktop's folders and the variables of
    // `extra` besides.
    void start(QProcess& process, const QString& program, const QStringList& arguments,
               const QProcessEnvironment& extra = {}) const;
    // The same, without starting it.
    void setUp(QProcess& process, const QString& program, const QStringList& arguments,
               const QProcessEnvironment& extra = {}) const;
    // The one window that the window manager manages, once it is shown; 0 when there is
    // none within 10 s.
    xcb_window_t shownWindow() const;

    // The calculators' settings file, session file and lock file.
    QString settingsFile() const;
    QString stateFile() const;
    QString lockFile() const;

    // The X server ends, as when it crashes or is killed.
    void stopServer();

  private:
    XServer server_;
    Connection x_;
    QProcessEnvironment env_;
    QTemporaryDir config_;
    QTemporaryDir runtime_;
    QTemporaryDir state_;
    std::unique_ptr<WindowManager> windowManager_;
};

// The outer frame around a managed window (its title bar and border included), in the root
// window's pixels, as the X server has it.
QRect FrameOf(xcb_connection_t* x, xcb_window_t window);

}  // namespace zentavo::testing
