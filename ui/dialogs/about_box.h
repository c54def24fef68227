#pragma once

#include "fixed_dialog.h"

namespace zentavo::ui {

// The About box: the product's name, version, web address and e-mail address. Its only
// action is OK, which closes it.
class AboutBox : public FixedDialog {
    Q_OBJECT

  public:
    // Loads the box, but does not show it.
    explicit AboutBox(QWidget* parent = nullptr);

  private:
    void load();
    void placeOnScreen();
};

// Opens a new About box, modal over the calculator, and destroys it once it is closed. The
// calculator closes it when it closes itself.
void ShowAboutBox(QWidget& calculator);

}  // namespace zentavo::ui
