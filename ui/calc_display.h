#pragma once

#include <QLabel>
#include <QLineEdit>
#include <array>

#include "display_layout.h"
#include "display_model.h"

class QWidget;

namespace zentavo::ui {

// The display of the calculator window: its nine stack lines, the status and clock
// lines, the level labels and the frame lines. The widgets belong to the window.
class CalcDisplay {
  public:
    explicit CalcDisplay(QWidget& window);

    // Shows the engine's lines.
    void show(const DisplayModel& model);
    // Shows the clock line alone: it ticks on while a message box stands over the rest.
    void showClockLine(const DisplayModel& model);

    // The clock line in place of level 7 and its label, or the reverse.
    void showClock(bool show);

    QLineEdit& line(const DisplayLineSpec& spec) const;
    QLineEdit& stackLine(int index) const { return *stack_.at(index); }
    QLineEdit& topLine(int index) const { return *top_.at(index); }

  private:
    std::array<QLineEdit*, DisplayModel::kStackLines> stack_{};
    std::array<QLineEdit*, DisplayModel::kTopLines> top_{};
    std::array<QLabel*, DisplayModel::kVisibleLevels> labels_{};
};

}  // namespace zentavo::ui
