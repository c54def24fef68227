#pragma once

#include <array>

#include "control_design.h"
#include "fonts.h"
#include "twips.h"

namespace zentavo::ui {

// A line drawn on a dialog, from one point to another, in twips.
struct LineDesign {
    const char* name;
    TwipsPoint from;
    TwipsPoint to;
};

// The About box as designed: the size of its client area and its controls, all on the box
// itself. The picture is a label without a caption.
struct AboutDesign {
    int widthTwips;
    int heightTwips;
    ControlDesign okButton;
    std::array<ControlDesign, 2> addresses;
    ControlDesign productName;
    catalogue::Font productNameFont;
    ControlDesign version;
    ControlDesign picture;
    LineDesign rule;
};

extern const AboutDesign kAboutDesign;

}  // namespace zentavo::ui
