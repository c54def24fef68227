#pragma once

#include <QWidget>

#include "key_catalogue.h"

namespace zentavo::ui {

// The functions palette (frmFunc): a tool window of the calculator's with a column of the
// catalogue's palette keys, built when first opened. A click on a key is told by `pressed`;
// the calculator runs it as it runs its own keys. Escape closes the palette, and so does the
// calculator's close, the palette being one of its windows.
class FunctionsPalette : public QWidget {
    Q_OBJECT

  public:
    // `placesWindows`: whether the platform lets a program place its windows.
    FunctionsPalette(QWidget& calculator, bool placesWindows);

    // Shows the palette beside the calculator, or brings it forward where it is shown; it
    // keeps above other windows when the calculator does.
    void open();

    // Keeps above other windows, or stops, as the calculator does now.
    void followOnTop();

  signals:
    void pressed(const zentavo::catalogue::KeyRow& key);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void placeBesideCalculator();

    QWidget& calculator_;
    const bool placesWindows_;
    bool placedOnce_ = false;  // and framed: from then on its frame is known
};

}  // namespace zentavo::ui
