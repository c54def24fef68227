#pragma once

#include "fixed_dialog.h"
#include "store.h"

namespace zentavo::ui {

// The About box: the product's name, version, web address and e-mail address. Its only
// action is OK, which closes it.
class AboutBox : public FixedDialog {
    Q_OBJECT

  public:
    // Loads the box, but does not show it; its stacking follows the preferences in `store`.
    AboutBox(QWidget* parent, const settings::Store& store);

  private:
    void load(const settings::Store& store);
    void placeOnScreen();
};

// Opens a new About box, modal over the calculator, and destroys it once it is closed. The
// calculator closes it when it closes itself.
void ShowAboutBox(QWidget& calculator, const settings::Store& store);

}  // namespace zentavo::ui
