/*
 * Turns a frame's position into the ratio of its near margin to its far one on each axis, and back
 * into an offset that splits a screen's free space in that ratio.
 */
#include "placement.h"

#include <cmath>

namespace zentavo::settings {
namespace {

// Each step is a single-precision operation in this order, so that saving and restoring
// give the same numbers wherever they run.

std::optional<float> MarginRatio(float offset, float extent, float screenExtent) {
    const float farMargin = screenExtent - (extent + offset);
    // The frame ends exactly at the far edge, so the division below would be by zero.
    if (farMargin == 0) {
        return kFlushRatio;
    }
    const float ratio = offset / farMargin;
    if (!std::isfinite(ratio)) {
        return std::nullopt;
    }
    return ratio;
}

float PlacedOffset(float offset, float extent, float screenExtent, float ratio) {
    // Zero for a ratio of -1, as when the extent equals the screen's and the margins cancel out.
    const float divisor = 1 + ratio;
    if (divisor == 0) {
        return offset;
    }
    // Offset 300, extent 400, screen 1000 give ratio 1; on a screen of 2000, 1 * 1600 / 2 = 800.
    const float placed = ratio * (screenExtent - extent) / divisor;
    return std::isfinite(placed) ? placed : offset;
}

}  // namespace

MarginRatios PlacementRatios(const FrameTwips& frame, const ScreenTwips& screen) {
    return {MarginRatio(frame.left, frame.width, screen.width),
            MarginRatio(frame.top, frame.height, screen.height)};
}

FrameTwips PlacedFrame(const FrameTwips& frame, const ScreenTwips& screen,
                       const MarginRatios& ratios) {
    FrameTwips placed = frame;
    // A missing ratio counts as 0, which puts the frame at offset 0.
    placed.left =
        PlacedOffset(frame.left, frame.width, screen.width, ratios.horizontal.value_or(0));
    placed.top = PlacedOffset(frame.top, frame.height, screen.height, ratios.vertical.value_or(0));
    return placed;
}

}  // namespace zentavo::settings
