#pragma once

#include <functional>

namespace zentavo::app {

// Duties that must be done however the program ends, also when something calls exit() past
// main: Qt's X11 platform does so when the connection to the X server breaks, and main's
// objects, the lock among them, are then never destroyed. The duties run from an exit
// handler, once, unless main has come back first, when this object goes.
//
// Exit handlers run in the reverse order of their registration, mixed with the destructors
// of static objects: the Qt objects that the duties use must have been made before this
// object (the settings store's are made when the window first reads its settings).
class ExitDuties {
  public:
    explicit ExitDuties(std::function<void()> duties);
    ~ExitDuties();
    ExitDuties(const ExitDuties&) = delete;
    ExitDuties& operator=(const ExitDuties&) = delete;

  private:
    std::function<void()> duties_;
};

}  // namespace zentavo::app
