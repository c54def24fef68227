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

// The ratio kept for a frame flush against the screen's right (bottom) edge, whose far
// margin is 0. The quotient grows without bound in size as a frame nears that edge; this one
// is so large that 1 + ratio is the ratio itself in single precision, so that it brings the
// frame back flush against the edge on a screen of any size (to well within a pixel), and
// small enough that its product with a screen's extent never overflows. Its text is "1e+30".
inline constexpr float kFlushRatio = 1e30f;

// The margin ratios of a frame: left margin over right margin, top margin over bottom
// margin; kFlushRatio where the far margin is 0. Nothing for a quotient beyond single
// precision.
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
