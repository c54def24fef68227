#include "outside_requests.h"

#include <QCoreApplication>
#include <csignal>

namespace zentavo::app {

bool CatchOutsideRequests() {
    return SignalPipe::catchSignals({SIGTERM, SIGHUP, SIGINT});
}

OutsideRequests::OutsideRequests(QGuiApplication& app, ui::CalculatorWindow& window)
    : pipe_([&window](int) { window.close(); }),
      // Nothing is left to close, and closing a window that is gone would only draw errors
      // from the X server.
      windowGone_(window, [&window] {
          window.saveWhatACloseSaves();
          QCoreApplication::quit();
      }) {
    // At logout the desktop may end the program without a close; this is the moment to save.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window,
                     [&window] { window.close(); });
}

}  // namespace zentavo::app
