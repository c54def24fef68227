#include "outside_requests.h"

#include <QCoreApplication>
#include <csignal>

#include "forward_request.h"

namespace zentavo::app {

bool CatchOutsideRequests() {
    if (SignalPipe::catchSignals({SIGTERM, SIGHUP, SIGINT, kComeForward})) {
        return true;
    }
    // Without the pipe, a second start's request to come forward must at least not end this
    // calculator, which is what its default action would do.
    std::signal(kComeForward, SIG_IGN);
    return false;
}

OutsideRequests::OutsideRequests(QGuiApplication& app, ui::CalculatorWindow& window)
    : pipe_([&window](int number) {
          if (number == kComeForward) {
              BringForward(window);
          } else {
              window.close();
          }
      }),
      // Nothing is left to close, and closing a window that is gone would only draw errors
      // from the X server.
      windowGone_(window, [&window] {
          window.saveLastPlacement();
          QCoreApplication::quit();
      }) {
    // At logout the desktop may end the program without a close; this is the moment to save.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window,
                     [&window] { window.close(); });
}

void BringForward(QWidget& window) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace zentavo::app
