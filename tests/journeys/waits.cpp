/*
 * Runs pending Qt events between checks so the awaited state can come about, testing `done` before
 * the deadline, even at zero.
 */
#include "waits.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace zentavo::journeys {

bool WaitFor(const std::function<bool()>& done, int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents();
        QThread::msleep(50);
    }
    return true;
}

}  // namespace zentavo::journeys
