/*
 * Accepts the first text offered, ends the deadline with it, and hands the text to the callback
 * through a queued call.
 */
#include "selection_answer.h"

#include <QMetaObject>
#include <utility>

namespace zentavo::ui {

SelectionAnswer::SelectionAnswer(QObject& context, std::function<void(QString)> done)
    : context_(context), done_(std::move(done)) {
    deadline_.setSingleShot(true);
}

void SelectionAnswer::waitAtMost(std::chrono::milliseconds patience,
                                 const std::function<void()>& giveUp) {
    QObject::connect(&deadline_, &QTimer::timeout, giveUp);
    deadline_.start(patience);
}

bool SelectionAnswer::give(const QString& text) {
    if (given_) {
        return false;
    }
    given_ = true;
    stopWaiting();
    // The queued call holds its own copies of the callback and text, so it needs nothing of this
    // object when it runs.
    QMetaObject::invokeMethod(
        &context_, [done = done_, text] { done(text); }, Qt::QueuedConnection);
    return true;
}

}  // namespace zentavo::ui
