/*
 * Holds the sizes, captions and object names from which the Options dialog builds its controls.
 */
#include "options_design.h"

namespace zentavo::ui {

// The dialog takes option button 0 as saving on exit, so their order matters. Set Now's 480, 1200
// counts from the frame's corner: 600, 2280 on the dialog.
const OptionsDesign kOptionsDesign{
    .widthTwips = 2295,
    .heightTwips = 3705,
    .onTopBox = {"chkOnTop", "Always On Top", {240, 120, 1695, 255}},
    .clockBox = {"chkClock", "Show Clock", {240, 480, 1455, 375}},
    .frame = {"frame", "Startup Position", {120, 1080, 2055, 1815}},
    .startPositionButtons = {{
        {"optbuttStartPos(0)", "Save on exit", {240, 360, 1575, 255}},
        {"optbuttStartPos(1)", "Always Same", {240, 840, 1575, 255}},
    }},
    .setNowButton = {"cmdSetNow", "Set Now", {480, 1200, 1095, 375}},
    .okButton = {"cmdOk", "OK", {120, 3120, 975, 495}},
    .cancelButton = {"Command3", "Cancel", {1200, 3120, 975, 495}},
};

}  // namespace zentavo::ui
