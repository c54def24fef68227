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

// The window's place is kept as the ratio of its two margins on each axis rather than as
// coordinates, so that on a screen of another size it keeps its place relative to the
// screen's edges.

// The margin ratios of a frame: left margin over right margin, top margin over bottom
// margin. Nothing for a ratio whose division fails: its divisor (right or bottom margin) is
// 0, or the quotient is beyond single precision.
struct MarginRatios {
    std::optional<float> horizontal;
    std::optional<float> vertical;
};

MarginRatios PlacementRatios(const FrameTwips& frame, const ScreenTwips& screen);

// The frame moved to the stored ratios: a missing ratio counts as 0, which puts that edge
// against the screen's left (top) edge. An edge whose division fails (ratio -1, or a result
// beyond single precision) stays where `frame` has it.
FrameTwips PlacedFrame(const FrameTwips& frame, const ScreenTwips& screen,
                       const MarginRatios& ratios);

}  // namespace zentavo::settings
