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
    ControlDesign cmdOK;
    std::array<ControlDesign, 2> Text1;
    ControlDesign Label1;
    faces::Font Label1Font;
    ControlDesign Label4;
    ControlDesign Image1;
    LineDesign Line1;
};

extern const AboutDesign kAboutDesign;

}  // namespace zentavo::ui
