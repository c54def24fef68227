#pragma once

#include <QPoint>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <vector>

#include "key_catalogue.h"
#include "platform_abilities.h"

namespace zentavo::ui {

// The functions palette (frmFunc): a column of the catalogue's palette keys, built when first
// opened. A click on a key is told by `pressed`; the calculator runs it as it runs its own
// keys. It stands in a tool window of its own beside the calculator; where the platform
// cannot keep a tool window beside the calculator, it stands inside the calculator's window,
// at its right edge, and the window grows by its width while it shows. The calculator's close
// closes it, the palette being one of its windows or a part of its window.
class FunctionsPalette : public QWidget {
    Q_OBJECT

  public:
    FunctionsPalette(QWidget& calculator, const PlatformAbilities& abilities);

    struct Key {
        const catalogue::KeyRow* row;
        QPushButton* button;
    };
    const std::vector<Key>& keys() const { return keys_; }

    // Whether it stands in a window of its own.
    bool besideTheCalculator() const { return beside_; }

    // Shows the palette, or brings it forward where it is shown; in a window of its own, it
    // keeps above other windows when the calculator does.
    void open();

    // Keeps above other windows, or stops, as the calculator does now.
    void followOnTop();

  signals:
    void pressed(const zentavo::catalogue::KeyRow& key);
    // The right button on the palette, at that place of the screen.
    void menuRequested(QPoint globalPosition);
    void closed();

  protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void placeBesideCalculator();

    QWidget& calculator_;
    const bool beside_;
    const bool placesWindows_;
    const int calculatorWidth_;  // without the palette inside
    bool placedOnce_ = false;    // and framed: from then on its frame is known
    QPointer<QWidget> focusBefore_;
    std::vector<Key> keys_;
};

}  // namespace zentavo::ui
