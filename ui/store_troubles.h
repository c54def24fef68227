#pragma once

#include <set>

#include "ports.h"
#include "store_failures.h"

namespace zentavo::ui {

// Says that a file the calculator keeps cannot be written, once a run for each file: on
// standard error with the path and the reason, and, when the window is there to show it, in a
// message box that names the folder to mend. What the box says is settings' (store_failures.h).
class StoreTroubles {
  public:
    // Boxes go to `boxes`, whose owner shows them.
    explicit StoreTroubles(MessageSink& boxes) : boxes_(boxes) {}

    enum class Where { ErrorAndWindow, ErrorOnly };
    void report(settings::KeptFile file, const settings::StoreProblem& problem,
                Where where = Where::ErrorAndWindow);

  private:
    MessageSink& boxes_;
    std::set<settings::KeptFile> said_;
};

}  // namespace zentavo::ui
