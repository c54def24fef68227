#pragma once

#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include "platform_abilities.h"

namespace zentavo::ui {

// A window of the calculator's tools, the functions palette and the tape: built when first
// opened, it stands in a tool window of its own beside the calculator where the calculator
// stacks its own windows, keeping above other windows when the calculator does. Where the
// platform cannot keep a tool window beside the calculator, it stands inside the calculator's
// window, at its right edge, and the window grows by its width while it shows. Tools open
// together stand side by side: beside the frames of the calculator and of the tools already
// there, or inside the window one after the other, in the order they were opened. The
// calculator's close closes them, each being one of its windows or a part of its window.
class ToolWindow : public QWidget {
    Q_OBJECT

  public:
    // A tool of `size`, its client area's, made for `calculator`, which is as wide as it is
    // now with the tools that show inside it.
    ToolWindow(QWidget& calculator, const PlatformAbilities& abilities, QSize size);

    // Whether it stands in a window of its own.
    bool besideTheCalculator() const { return beside_; }

    // Shows the tool, or brings it forward where it is shown.
    void open();

    // Keeps above other windows, or stops, as the calculator does now.
    void followOnTop();

  signals:
    // The right button on the tool, at that place of the screen.
    void menuRequested(QPoint globalPosition);
    void closed();

  protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void placeBesideCalculator();
    void arrangeInside();

    QWidget& calculator_;
    const bool beside_;
    const bool placesWindows_;
    const int calculatorWidth_;  // without the tools inside
    bool placedOnce_ = false;    // and framed: from then on its frame is known
    QPointer<QWidget> focusBefore_;
};

}  // namespace zentavo::ui
