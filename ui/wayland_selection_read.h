#pragma once

#include <QByteArray>
#include <QSocketNotifier>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>

#include "selection_answer.h"

class QObject;

namespace zentavo::ui {

// One read of a Wayland selection's text from the pipe its owner writes it into, that never
// stops the program: the pipe is read as its bytes arrive, and only its first bytes.
class WaylandSelectionRead {
  public:
    // Reads `pipe`'s reading end, not blocking, which the read takes over and closes; -1 for
    // a selection with no text. `done` is called once, from the event loop in `context`'s
    // thread and only while `context` lives: with the first `maxBytes` bytes read as UTF-8,
    // once the owner has closed the pipe or that many have come; with nothing when there is
    // no text or the owner has not closed the pipe within `patience`.
    WaylandSelectionRead(int pipe, int maxBytes, std::chrono::milliseconds patience,
                         QObject& context, std::function<void(QString)> done);
    ~WaylandSelectionRead();
    WaylandSelectionRead(const WaylandSelectionRead&) = delete;
    WaylandSelectionRead& operator=(const WaylandSelectionRead&) = delete;

  private:
    void readSome();
    void finish(const QString& text);
    void letGo();

    int pipe_;
    int maxBytes_;
    QByteArray bytes_;
    std::unique_ptr<QSocketNotifier> readable_;
    SelectionAnswer answer_;
};

}  // namespace zentavo::ui
