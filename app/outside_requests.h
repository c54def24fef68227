#pragma once

#include <QGuiApplication>
#include <QWidget>

#include "calculator_window.h"
#include "signal_pipe.h"
#include "window_gone.h"

namespace zentavo::app {

// The signals the calculator answers; caught from the start of the program on. False when
// they cannot be: SIGTERM, SIGHUP and SIGINT then end it as they do any program.
bool CatchOutsideRequests();

// Answers, for as long as it lives, what the world outside asks of the running calculator.
// SIGTERM, SIGHUP, SIGINT (Ctrl+C in the terminal that started it) and the desktop's request
// to save before the session ends close the window as its close box does, by the window's
// own closing rules (the placement is saved unless the user chose a fixed start), after which
// the program ends as usual, with status 0 and its lock let go. A window destroyed by another
// program ends it the same way, the placement taken from where the window last was. (A
// second start's request to come forward comes over the forward channel,
// forward_listener.h.)
class OutsideRequests {
  public:
    OutsideRequests(QGuiApplication& app, ui::CalculatorWindow& window);

  private:
    SignalPipe pipe_;
    WindowGoneWatch windowGone_;
};

}  // namespace zentavo::app
