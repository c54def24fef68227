#include "about_design.h"

namespace zentavo::ui {

// The web and e-mail addresses are placeholders of the project's own, in the top-level
// domain reserved for testing; short enough to fit their boxes in the default font.
const AboutDesign kAboutDesign{
    .widthTwips = 4575,
    .heightTwips = 4770,
    .cmdOK = {"cmdOK", "&OK", {480, 4200, 1335, 375}},
    .Text1 = {{
        {"Text1(0)", "info@zentavo.test", {360, 1800, 1815, 285}},
        {"Text1(1)", "https://zentavo.test", {360, 1440, 2655, 285}},
    }},
    .Label1 = {"Label1", "Zentavo", {1320, 120, 2535, 615}},
    .Label1Font = faces::kTitleFont,
    .Label4 = {"Label4", "Version " ZENTAVO_VERSION, {1320, 600, 2415, 255}},
    .Image1 = {"Image1", "", {360, 240, 480, 480}},
    .Line1 = {"Line1", {360, 2280}, {4200, 2280}},
};

}  // namespace zentavo::ui
