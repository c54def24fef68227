#pragma once

#include <QString>
#include <deque>
#include <optional>

#include "calc_engine.h"
#include "tool_window.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace zentavo::ui {

// The tape (frmTape): every step of the session in the list lstTape, a line a row, its keys
// and level 1 after them, the oldest at the top and the newest kept in view; the lines that
// undo has taken back in grey. One of the calculator's tools, built when first opened.
class TapeWindow : public ToolWindow {
    Q_OBJECT

  public:
    TapeWindow(QWidget& calculator, const PlatformAbilities& abilities);

    QTreeWidget& list() const { return *list_; }

    // Shows the engine's tape as it is now: the rows of the lines that changed are written
    // anew, the others stay as they are.
    void showTape(const CalcEngine& engine);
    // What the last showTape() added for a screen reader to say: the line that a key has just
    // completed ("3 +, 5"), if it did.
    const std::optional<QString>& lineCompleted() const { return lineCompleted_; }

    // The values of the lines selected, one a line (the lines without one left out), while the
    // list has the keyboard focus; else nothing.
    QString selectedValues() const;

  private:
    void write(QTreeWidgetItem& row, const Tape& tape, const TapeLine& line) const;

    QTreeWidget* list_;
    std::deque<TapeLine> shown_;  // the line of each row
    std::optional<QString> lineCompleted_;
};

}  // namespace zentavo::ui
