#pragma once

#include <QGuiApplication>
#include <QWidget>

#include "signal_pipe.h"

namespace zentavo::app {

// The signals the calculator answers; caught from the start of the program on. False when
// they cannot be: SIGTERM and SIGHUP then end it as they do any program.
bool CatchOutsideRequests();

// Answers, for as long as it lives, what the world outside asks of the running calculator.
// SIGTERM, SIGHUP and the desktop's request to save before the session ends close the
// window as its close box does, by the window's own closing rules (the placement is saved
// unless the user chose a fixed start), after which the program ends as usual, with status
// 0 and its lock let go. (A second start's request to come forward comes over the forward
// channel, forward_listener.h.)
class OutsideRequests {
  public:
    OutsideRequests(QGuiApplication& app, QWidget& window);

  private:
    SignalPipe pipe_;
};

}  // namespace zentavo::app
