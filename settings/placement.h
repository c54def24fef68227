#pragma once

#include <optional>

namespace zentavo::settings {

// A window's outer frame and the screen's size, in twips, single precision.
struct FrameTwips {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

struct ScreenTwips {
    float width = 0;
    float height = 0;
};

// The margin ratios of a frame: left margin over right margin, top margin over bottom
// margin. Nothing for a ratio whose divisor (right or bottom margin) is 0.
struct MarginRatios {
    std::optional<float> horizontal;
    std::optional<float> vertical;
};

MarginRatios PlacementRatios(const FrameTwips& frame, const ScreenTwips& screen);

// The frame moved to the stored ratios: a missing ratio counts as 0; an edge whose
// division fails (ratio -1) stays where `frame` has it.
FrameTwips PlacedFrame(const FrameTwips& frame, const ScreenTwips& screen,
                       std::optional<float> horizontal, std::optional<float> vertical);

// Writes "Left" then "Top" for the frame; a ratio whose division fails is not written.
void SavePlacement(const FrameTwips& frame, const ScreenTwips& screen);

// Reads "Left" and "Top" and returns the frame moved to them.
FrameTwips RestorePlacement(const FrameTwips& frame, const ScreenTwips& screen);

}  // namespace zentavo::settings
