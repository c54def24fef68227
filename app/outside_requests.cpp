#include "outside_requests.h"

#include <csignal>

namespace zentavo::app {

bool CatchOutsideRequests() {
    return SignalPipe::catchSignals({SIGTERM, SIGHUP});
}

OutsideRequests::OutsideRequests(QGuiApplication& app, QWidget& window)
    : pipe_([&window](int) { window.close(); }) {
    // At logout the desktop may end the program without a close; this is the moment to save.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window,
                     [&window] { window.close(); });
}

}  // namespace zentavo::app
