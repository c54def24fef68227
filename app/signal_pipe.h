#pragma once

#include <QSocketNotifier>
#include <functional>
#include <initializer_list>
#include <memory>

namespace zentavo::app {

// POSIX signals delivered on Qt's event loop. A signal handler may do next to nothing, so
// the handler only writes the signal's number into a pipe; a socket notifier on the pipe's
// other end hands each number to the program between two events.
class SignalPipe {
  public:
    // Makes the pipe and catches `numbers` from now on; false when the pipe cannot be made.
    // Meant for the start of the program, before anything can send it one of them, and
    // before the application object: a signal caught before a SignalPipe exists waits in
    // the pipe.
    static bool catchSignals(std::initializer_list<int> numbers);

    // Calls `received` with each signal caught, on the event loop of the application object,
    // which must exist by now. Only one SignalPipe is to exist at a time.
    explicit SignalPipe(std::function<void(int)> received);
    ~SignalPipe();
    SignalPipe(const SignalPipe&) = delete;
    SignalPipe& operator=(const SignalPipe&) = delete;

  private:
    void drain();

    std::function<void(int)> received_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace zentavo::app
