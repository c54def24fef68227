#pragma once

#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>

class QObject;

namespace zentavo::ui {

// The one answer of a read of a selection's text: given once, from the event loop in
// `context`'s thread and only while `context` lives, never from inside the call that found
// the text (what the text sets off may open a modal box); `context`, not the read, receives
// the call, so that it may end the read.
class SelectionAnswer {
  public:
    SelectionAnswer(QObject& context, std::function<void(QString)> done);

    // `giveUp` runs once `patience` has passed without an answer.
    void waitAtMost(std::chrono::milliseconds patience, const std::function<void()>& giveUp);
    void stopWaiting() { deadline_.stop(); }

    // Gives `text` as the answer, the first time only; says whether it was given.
    bool give(const QString& text);
    bool given() const { return given_; }

  private:
    QTimer deadline_;
    QObject& context_;
    std::function<void(QString)> done_;
    bool given_ = false;
};

}  // namespace zentavo::ui
