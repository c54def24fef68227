#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>

#include "kept_session.h"

namespace zentavo::ui {

// Keeps the calculator's session in its file as it changes, so that an end that runs no close
// (SIGKILL, a crash, a power cut, the end of a Wayland session) loses at most the last two
// seconds: a change starts a timer, unless one runs already, and when it runs out the session
// is written, whole, if it differs from what the file was last given. A close writes it at
// once the same way. The file keeps the calculator as it last held something: an emptied
// calculator (CLR, the last value dropped) is not written over it, so that the next start can
// still bring back what was cleared, and an empty calculator closed leaves the file as it is.
// The engine knows nothing of this: a key costs it nothing more.
class SessionKeeper : public QObject {
    Q_OBJECT

  public:
    // The session as it is now, and whom to tell when the timer's write cannot keep it.
    using Current = std::function<Session()>;
    using Failed = std::function<void(const settings::StoreProblem& problem)>;

    SessionKeeper(QObject& parent, settings::SessionFile file, Current current, Failed failed);

    // The longest a change waits to be written.
    static constexpr int kDelayMs = 2000;

    // Something may have changed: the session is written within kDelayMs.
    void changed();
    // Writes the session now if it changed since it was last written (a close); what kept it
    // from the file, if anything did.
    std::optional<settings::StoreProblem> keepNow();
    // The session the file kept when the calculator started; read from the file once.
    std::optional<Session> keptBefore();

  private:
    settings::SessionFile file_;
    Current current_;
    Failed failed_;
    QTimer timer_;
    std::optional<Session> lastKept_;  // what the file holds, as far as this run knows
    bool read_ = false;
};

}  // namespace zentavo::ui
