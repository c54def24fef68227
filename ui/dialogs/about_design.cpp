#include "about_design.h"

namespace zentavo::ui {

// The web and e-mail addresses are placeholders of the project's own, in the top-level
// domain reserved for testing; short enough to fit their boxes in the default font.
const AboutDesign kAboutDesign{
    .widthTwips = 4575,
    .heightTwips = 4770,
    .okButton = {"cmdOK", "&OK", {480, 4200, 1335, 375}},
    .addresses = {{
        {"Text1(0)", "info@zentavo.test", {360, 1800, 1815, 285}},
        {"Text1(1)", "https://zentavo.test", {360, 1440, 2655, 285}},
    }},
    .productName = {"Label1", "Zentavo", {1320, 120, 2535, 615}},
    .productNameFont = catalogue::kTitleFont,
    .version = {"Label4", "Version " ZENTAVO_VERSION, {1320, 600, 2415, 255}},
    .picture = {"Image1", "", {360, 240, 480, 480}},
    .rule = {"Line1", {360, 2280}, {4200, 2280}},
};

}  // namespace zentavo::ui
