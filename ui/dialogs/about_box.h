#pragma once

#include "fixed_dialog.h"
#include "settings_store.h"

namespace zentavo::ui {

// The About box: the product's name, version, web address and e-mail address. Its only
// action is OK, which closes it.
class AboutBox : public FixedDialog {
    Q_OBJECT

  public:
    // Loads the box, but does not show it; its stacking follows the preferences in `store`.
    explicit AboutBox(QWidget* parent = nullptr,
                      const settings::Store& store = settings::TheUserStore());

  private:
    void load(const settings::Store& store);
    void placeOnScreen();
};

// Opens a new About box, modal over the calculator, and destroys it once it is closed. The
// calculator closes it when it closes itself.
void ShowAboutBox(QWidget& calculator, const settings::Store& store = settings::TheUserStore());

}  // namespace zentavo::ui
