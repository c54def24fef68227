#pragma once

#include <QString>
#include <functional>

namespace zentavo::app {

// Watches the making of the application object, which is when Qt opens its platform. When no
// platform on Qt's list can start, Qt ends the program through qFatal: an abort, a core file,
// and a message that blames the installation. While a PlatformStart lives, Qt's messages are
// held back; should Qt give up, `giveUp` runs (to let the lock go), the one line of
// NoPlatformMessage(tried) goes to standard error and the program ends with status 1. Once a
// platform has started, the messages held back are passed on, but for those about the
// platforms that failed before it (a stale DISPLAY on a Wayland session is no fault).
class PlatformStart {
  public:
    PlatformStart(QString tried, std::function<void()> giveUp);
    ~PlatformStart();
    PlatformStart(const PlatformStart&) = delete;
    PlatformStart& operator=(const PlatformStart&) = delete;
};

}  // namespace zentavo::app
