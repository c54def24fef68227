#pragma once

#include <array>

#include "control_design.h"

namespace zentavo::ui {

// The Options dialog as designed: the size of its client area and its controls. The option
// buttons and Set Now lie in the frame, the other controls on the dialog itself.
struct OptionsDesign {
    int widthTwips;
    int heightTwips;
    ControlDesign onTopBox;
    ControlDesign clockBox;
    ControlDesign frame;
    std::array<ControlDesign, 2> startPositionButtons;
    ControlDesign setNowButton;
    ControlDesign okButton;
    ControlDesign cancelButton;
};

extern const OptionsDesign kOptionsDesign;

}  // namespace zentavo::ui
