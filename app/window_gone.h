#pragma once

#include <QAbstractNativeEventFilter>
#include <QWidget>
#include <functional>

namespace zentavo::app {

// Tells when another program destroys a window's X11 window (xdotool windowclose, a taskbar
// that goes wrong): the widget lives on, but nothing of it can be seen or reached any more,
// and the program would run on without a window. `gone` is called on the event loop, after
// the event. The program's own remaking of the window (a change of its stays-on-top flag
// makes a new X11 window) is no end. Nothing happens on other platforms.
class WindowGoneWatch : public QAbstractNativeEventFilter {
  public:
    WindowGoneWatch(QWidget& window, std::function<void()> gone);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    WId presentWindowId() const;

    QWidget& window_;
    std::function<void()> gone_;
};

}  // namespace zentavo::app
