#pragma once

#include <QPushButton>
#include <vector>

#include "key_catalogue.h"
#include "tool_window.h"

namespace zentavo::ui {

// The functions palette (frmFunc): a column of the catalogue's palette keys, one of the
// calculator's tools. A click on a key is told by `pressed`; the calculator runs it as it runs
// its own keys.
class FunctionsPalette : public ToolWindow {
    Q_OBJECT

  public:
    FunctionsPalette(QWidget& calculator, const PlatformAbilities& abilities);

    struct Key {
        const catalogue::KeyRow* row;
        QPushButton* button;
    };
    const std::vector<Key>& keys() const { return keys_; }

  signals:
    void pressed(const zentavo::catalogue::KeyRow& key);

  private:
    std::vector<Key> keys_;
};

}  // namespace zentavo::ui
